// A switch made of an on object and an off object. A click only tells its owner, who decides whether it flips.
#pragma once

#include "platform/ui/handler_list.h"

/// The theme's `switch` element makes one.
class UICustomToggle : public Component {
public:
    bool Checked() const { return _mbCheck; }
    void Check(bool abOn);
    void Toggle() { Check(!_mbCheck); }

    HandlerList onClick;

private:
    void OnClick() { onClick(); }

    Ref<SceneObject> _ObjOn, _ObjOff;
    bool _mbCheck = false;

    FIELDS(_ObjOn, _ObjOff, _mbCheck, onClick);
    HANDLERS(OnClick, Toggle);
};
