// One choice of the champion display: a champion, one of their skins, a dice skin or a card back.
#pragma once

#include "frame/strings/language_followers.h"

class Label;
class Sprite;
struct uChampTemplate;
struct uSkinTemplate;

/// The window behind the slots.
class IChampSlotManager {
public:
    virtual void PushedSelectChamp(int aiChampTID) = 0;
    virtual void PushedSelectSkin(int aiSkinTID) = 0;

protected:
    ~IChampSlotManager() = default;
};

class uChampDisplaySlot : public uGSKEY_Parent {
public:
    NESTED_ENUM(ButtonType, Champ, Skin, Dice, CardBack);
    /// `Lock` is not owned and not looked at; `Selected_Lock` is not owned and looked at.
    NESTED_ENUM(ButtonState, Default, Selected, Lock, Selected_Lock);

    static constexpr std::string_view kTemplate = "prefabUI/SlotUI/DisplaySlot";

    void SetManager(Ref<IChampSlotManager> aManager) { _mManager = std::move(aManager); }
    /// A champion or a champion's skin. Either row may be missing; a skin slot shows no name.
    void Initialize(ButtonType aType, const uChampTemplate* aChampData, const uSkinTemplate* aSkinData, bool abIsNew);
    /// A dice skin or a card back.
    void Initialize(ButtonType aType, const uSkinTemplate* aSkinData, bool abIsNew);
    void SetButtonState(ButtonState aState);

    void Onclick_OnButton();
    void Onclick_OffButton() { Onclick_OnButton(); }
    void OnChangeLanguage() override;

private:
    void ShowNew(bool abIsNew);
    void ShowNames(bool abShow);
    void SetNames(std::string_view astrText);
    /// The localised name of the champion, or of the skin, or nothing.
    std::string Name() const;

    Ref<SceneObject> _ObjNew, _ObjSelect, _ObjDefault, _ObjSelectLock, _ObjUnSelectLock, _ObjAwaitLock;
    Ref<Sprite> _SpriteChamp, _SpriteDiceSkin;
    Ref<Label> _LabelSelectName, _LabelDefaultName, _LabelLockName, _LabelSelectedLockName;

    const uChampTemplate* _mChampData = nullptr;
    const uSkinTemplate* _mSkinData = nullptr;
    bool _mIsNew = false;
    ButtonType _mType = ButtonType::Champ;
    Ref<IChampSlotManager> _mManager;

    FIELDS(_ObjNew, _ObjSelect, _ObjDefault, _ObjSelectLock, _ObjUnSelectLock, _ObjAwaitLock, _SpriteChamp,
           _SpriteDiceSkin, _LabelSelectName, _LabelDefaultName, _LabelLockName, _LabelSelectedLockName);
    HANDLERS(Onclick_OnButton, Onclick_OffButton);
};
