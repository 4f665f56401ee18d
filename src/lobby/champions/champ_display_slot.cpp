/*
 * Fills one reusable slot and reports a press on it to the manager. The two Initialize methods
 * choose between the champion picture and the product picture and store the row and type that
 * naming and pressing rely on later. SetButtonState is separate and has to be called for the frame
 * to match.
 */
#include "lobby/champions/champ_display_slot.h"

#include "data/tables/champion_tables.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uChampDisplaySlot);

void uChampDisplaySlot::Initialize(ButtonType aType, const uChampTemplate* aChampData, const uSkinTemplate* aSkinData,
                                   bool abIsNew) {
    _mType = aType;
    // The rows are kept as bare pointers and read again on a press or a language change, so they
    // must outlive their use here.
    _mChampData = aChampData;
    _mSkinData = aSkinData;
    ShowNew(abIsNew);
    _SpriteChamp->SetActive(true);
    _SpriteChamp->SetSpriteName(aSkinData ? aSkinData->ms_image_small : "");
    _SpriteChamp->SetNativeSize();
    _SpriteDiceSkin->SetActive(false);
    ShowNames(false);
    // Skin slots leave with their names hidden.
    if (aType == ButtonType::Skin) return;
    ShowNames(true);
    SetNames(Name());
}

void uChampDisplaySlot::Initialize(ButtonType aType, const uSkinTemplate* aSkinData, bool abIsNew) {
    _mType = aType;
    // Cleared because a slot may have held a champion before.
    _mChampData = nullptr;
    _mSkinData = aSkinData;
    ShowNew(abIsNew);
    _SpriteChamp->SetActive(false);
    _SpriteDiceSkin->SetActive(true);
    // SetProductImage leaves the sprite alone when it cannot load, so the old name is removed
    // first; otherwise a reused slot could show the previous picture.
    _SpriteDiceSkin->SetSpriteName("");
    if (aSkinData) uUIUtil::SetProductImage(_SpriteDiceSkin, uUIUtil::kProductAtlas, aSkinData->ms_image_small);
    _SpriteDiceSkin->SetNativeSize();
    ShowNames(true);
    SetNames(Name());
}

// Exactly one of these four objects is active for each state.
void uChampDisplaySlot::SetButtonState(ButtonState aState) {
    _ObjSelect->SetActive(aState == ButtonState::Selected);
    _ObjDefault->SetActive(aState == ButtonState::Default);
    _ObjUnSelectLock->SetActive(aState == ButtonState::Lock);
    _ObjSelectLock->SetActive(aState == ButtonState::Selected_Lock);
}

// A champion slot reports the champion's TID, the other types the skin's. A slot without the row
// it needs, or without a manager, ignores the press.
void uChampDisplaySlot::Onclick_OnButton() {
    if (!_mManager) return;
    if (_mType == ButtonType::Champ) {
        if (_mChampData) _mManager->PushedSelectChamp(_mChampData->miTID);
    } else if (_mSkinData) {
        _mManager->PushedSelectSkin(_mSkinData->mi_tid);
    }
}

void uChampDisplaySlot::OnChangeLanguage() {
    if (_mType != ButtonType::Skin) SetNames(Name());
}

void uChampDisplaySlot::ShowNew(bool abIsNew) {
    _mIsNew = abIsNew;
    _ObjNew->SetActive(abIsNew);
}

void uChampDisplaySlot::ShowNames(bool abShow) {
    for (const auto& label : {_LabelSelectName, _LabelDefaultName, _LabelLockName, _LabelSelectedLockName})
        label->SetActive(abShow);
}

void uChampDisplaySlot::SetNames(std::string_view astrText) {
    // All four labels get the same text, so a change of state needs no new naming.
    for (const auto& label : {_LabelSelectName, _LabelDefaultName, _LabelLockName, _LabelSelectedLockName})
        label->SetText(astrText);
}

// Depends on the type and the rows, which therefore have to be stored before SetNames(Name())
// runs.
std::string uChampDisplaySlot::Name() const {
    if (_mType == ButtonType::Champ) return _mChampData ? LocalText(_mChampData->mstrName) : "";
    return _mSkinData ? LocalText(_mSkinData->ms_skin_name_gskey) : "";
}
