/*
 * Fills in a message box, opens it and turns its buttons into one answer, closing the box before
 * the answer is given.
 */
#include "frame/popup/message_popup.h"

#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uMessagePopup);

void uMessagePopup::Initialize(std::string_view astrCaption, ResultCallback aCallback, E_POPUP_TYPE aType) {
    _LabelCaption->SetText(astrCaption);
    mCallback = std::move(aCallback);
    mePopupType = aType;
    Open();

    _ObjOk->SetActive(aType == E_POPUP_TYPE::ePR_OK);
    _ObjCacel->SetActive(aType == E_POPUP_TYPE::ePR_CANCEL);
    _ObjOk_Cancel->SetActive(aType == E_POPUP_TYPE::ePR_OK_CANCEL);
}

void uMessagePopup::OnClick_Ok() {
    Answer(E_POPUP_RESULT::ePR_OK);
}

void uMessagePopup::OnClick_Cancel() {
    // `AllClosePopup` also comes through here, so a box with only OK reports OK even when it is
    // closed that way.
    Answer(mePopupType == E_POPUP_TYPE::ePR_OK ? E_POPUP_RESULT::ePR_OK : E_POPUP_RESULT::ePR_CANCEL);
}

void uMessagePopup::Answer(E_POPUP_RESULT aResult) {
    Close();
    Callback(aResult);
}
