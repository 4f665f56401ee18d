// The options of a running match, with the way to give up.
#pragma once

#include "frame/popup/base_popup.h"

class Slider;

class uInGameOptionPopup : public uBasePopup {
public:
    /// The answer `ePR_OK` means that the player gives up.
    void Initialize(ResultCallback aCallback);
    bool OneTimePopup() const override { return true; }
    void SetAutoDice(bool abAuto);

    void OnClick_GiveUp();
    void OnClick_AutoDice();
    void OnChange_BGM(float afVolume);
    void OnChange_EFFECT(float afVolume);

private:
    Ref<SceneObject> _ObjAutoDice, _ObjManualDice;
    Ref<Slider> _SliderBGM, _SliderEffect;

    FIELDS(_ObjAutoDice, _ObjManualDice, _SliderBGM, _SliderEffect);
    HANDLERS(OnClick_GiveUp, OnClick_AutoDice, OnChange_BGM, OnChange_EFFECT);
};
