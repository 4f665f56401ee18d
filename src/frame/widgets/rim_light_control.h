// Sets the tint and the rim light of every lit model.
#pragma once

#include "platform/scene/component.h"

class RimLightControl : public Component {
public:
    void Refresh() const;

    void OnStart() override { Refresh(); }

    Color m_mainColor = kWhite;
    Color m_rimColor = kTransparent;
    float m_rimPower = 6.5f;
    float m_rimRate = 2;

    FIELDS(m_mainColor, m_rimColor, m_rimPower, m_rimRate);
};
