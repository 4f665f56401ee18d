// A message box: a text, and OK, Cancel or both. `_MessagePopupUtil` makes one.
#pragma once

#include "frame/popup/base_popup.h"

class Label;

class uMessagePopup : public uBasePopup {
public:
    NESTED_ENUM(E_POPUP_TYPE, ePR_NONE, ePR_OK, ePR_CANCEL, ePR_OK_CANCEL);

    /// Opens it. The callback may be empty.
    void Initialize(std::string_view astrCaption, ResultCallback aCallback, E_POPUP_TYPE aType);

    void OnClick_Ok();
    /// A box that offers only OK answers OK.
    void OnClick_Cancel() override;

    bool UseBlur() const override { return bUseBlur; }
    bool OneTimePopup() const override { return true; }

    bool bUseBlur = true;

private:
    void Answer(E_POPUP_RESULT aResult);

    Ref<Label> _LabelCaption;
    Ref<SceneObject> _ObjOk;
    Ref<SceneObject> _ObjCacel;
    Ref<SceneObject> _ObjOk_Cancel;

    E_POPUP_TYPE mePopupType = E_POPUP_TYPE::ePR_NONE;

    FIELDS(bUseBlur, _LabelCaption, _ObjOk, _ObjCacel, _ObjOk_Cancel);
    HANDLERS(OnClick_Ok);
};

using E_POPUP_TYPE = uMessagePopup::E_POPUP_TYPE;
