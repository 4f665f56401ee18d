// The shop building, which opens and closes.
#pragma once

#include "battleview/board/touch_object.h"
#include "platform/scene/component.h"

class ClipPlayer;

class uShopControl : public Component, public iTouchObject {
public:
    NESTED_ENUM(E_SHOP_ANI, eSA_NONE = -1, eSA_STAND_CLOSE = 0, eSA_OPEN, eSA_STAND_OPEN, eSA_CLOSE);

    /// Opening what is open, or closing what is closed, does nothing.
    void PlayShopAni(E_SHOP_ANI aShopAniType);

    int GetObjectIndex() const override { return -1; }
    E_OBJECT_TYPE GetObjectType() const override { return E_OBJECT_TYPE::eOT_SHOP; }
    void SetTouchSelect(bool) override {}

private:
    Routine CoAniEndCheck(float afLength, E_SHOP_ANI aNextAniType);

    Ref<ClipPlayer> _Ani;
    /// By `E_SHOP_ANI`.
    std::vector<std::string> _strAniNameArray;
    Ref<SceneObject> _TransShopEffect;
    E_SHOP_ANI mShopAniType = E_SHOP_ANI::eSA_NONE;

    FIELDS(_Ani, _strAniNameArray, _TransShopEffect);
};
