// Lines up the children of its object in a centred row.
#pragma once

#include "platform/scene/component.h"

class uCenterAlign : public Component {
public:
    /// True asks for another pass, after this frame's updates.
    void SetRepositionNow(bool abReposition);

    void OnStart() override;
    void OnLateUpdate() override;

    float paddingX = 0;
    bool hideInactive = true;

    FIELDS(paddingX, hideInactive);

private:
    void Reposition();

    bool mReposition = false;
};
