// Puts the renderers under its object just in front of a widget, or just behind it, once.
#pragma once

#include "platform/scene/component.h"

class Renderer;
class Widget;

class RenderQueueModifier : public Component {
public:
    NESTED_ENUM(RenderType, FRONT, BACK);

    void OnStart() override;
    void OnFixedStep() override;

    OptionalRef<Widget> m_target;
    RenderType m_type = RenderType::FRONT;

    FIELDS(m_target, m_type);

private:
    std::vector<Ref<Renderer>> _renderers;
    int _lastQueue = 0;
};
