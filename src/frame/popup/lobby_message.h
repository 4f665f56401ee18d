// The toast: short texts that stand for a moment, then rise and fade, one at a time.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class Label;
class Panel;

class uLobbyMessage : public Component {
public:
    NESTED_ENUM(MessageTypes, NORMAL, ALRET, ERROR);

    struct MessageData {
        MessageTypes Type = MessageTypes::NORMAL;
        std::string Message;
    };

    /// Queues it behind those that are waiting.
    void ShowMessage(MessageTypes aType, std::string astrText);
    void UpdateMessage(const MessageData& aData) { UpdateMessage(aData.Type, aData.Message); }
    void UpdateMessage(MessageTypes aType, std::string_view astrText);
    void OnCompleteMessage();

    // For development.
    void ShowSample() { ShowSamples(MessageTypes::ALRET); }
    void ShowSample2() { ShowSamples(MessageTypes::NORMAL); }

    void OnCreate() override;

private:
    void ShowSamples(MessageTypes aType);

    Ref<Panel> _PanelAlert;
    Ref<SceneObject> _ObjAni;
    Ref<SceneObject> _ObjMessage, _ObjAlert, _ObjError;
    Ref<Label> _LabelMessageText, _LabelAlertText, _LabelErrorText;
    Vector3 _mAlretStartPos{0, 100, 0};
    Vector3 _mAlretLastPos{0, 250, 0};

    Tween tweenAlert, tweenAlert2;
    float mfMsgTime = 1;
    float mfMsgFadeOutTime = 0;
    /// The first is the one on screen.
    std::vector<MessageData> mMessageList;

    FIELDS(_PanelAlert, _ObjAni, _ObjMessage, _ObjAlert, _ObjError, _LabelMessageText, _LabelAlertText, _LabelErrorText,
           _mAlretStartPos, _mAlretLastPos);
    HANDLERS(ShowSample, ShowSample2);
};
