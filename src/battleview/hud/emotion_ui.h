// Picks an emote to send, or mutes the opponent's. A chosen one shows only when the server echoes it.
#pragma once

#include "platform/scene/component.h"

class uEmotionUI : public Component {
public:
    /// The callback runs when the panel is left without a choice.
    void Initialize(Action aCallbackCancel);
    void Close() { SetActive(false); }

    void OnClick_Emotion(int aiEmotionID);
    void OnClick_Emotion1() { OnClick_Emotion(1); }
    void OnClick_Emotion2() { OnClick_Emotion(2); }
    void OnClick_Emotion3() { OnClick_Emotion(3); }
    void OnClick_Emotion4() { OnClick_Emotion(4); }
    void OnClick_Emotion5() { OnClick_Emotion(5); }
    void OnClick_Emotion6() { OnClick_Emotion(6); }
    void OnClick_Emotion7() { OnClick_Emotion(7); }
    void OnClick_Emotion8() { OnClick_Emotion(8); }
    void OnClick_Emotion9() { OnClick_Emotion(9); }
    void OnClick_Ban() { SetBan(true); }
    void OnClick_BanCancel() { SetBan(false); }
    void OnClick_Cancel();

    /// What makes way for the battle log.
    Ref<SceneObject> _TransLeft;

private:
    void SetBan(bool abBan);
    void ShowBan();

    Ref<SceneObject> _ObjBan, _ObjBanCancel;
    Action mCallbackCancel;

    FIELDS(_TransLeft, _ObjBan, _ObjBanCancel);
    HANDLERS(OnClick_Emotion1, OnClick_Emotion2, OnClick_Emotion3, OnClick_Emotion4, OnClick_Emotion5, OnClick_Emotion6,
             OnClick_Emotion7, OnClick_Emotion8, OnClick_Emotion9, OnClick_Ban, OnClick_BanCancel, OnClick_Cancel);
};
