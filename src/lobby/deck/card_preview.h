// A card of the deck editor, enlarged, with its keywords and the ways to grow it.
#pragma once

#include "frame/popup/base_popup.h"
#include "lobby/deck/card_parts.h"

// Declares the enlarged card popup and the interface through which its owner carries out what the
// buttons ask for. The popup decides what to offer and the manager does the work, so the popup
// itself changes no card. SetManager has to come before any click, since the handlers use the
// manager directly.
class Label;
class ProgressBar;
class Table;
class uCardToolTipUI;
class uIconLabel;
class UIObjectButton;

class CardPreviewManager {
public:
    virtual void UnLockSkill(int aiCardTID) = 0;
    virtual void UpgradeCard(int aiCardTID) = 0;
    virtual void ExchangeCard(int aiCardTID) = 0;
    virtual void ClosePreview() = 0;

protected:
    // Protected and not virtual, so outside code cannot delete a manager through this interface.
    ~CardPreviewManager() = default;
};

class uCardPreview : public uBasePopup {
public:
    // Minion_Upgrade means that enough copies are at hand, whether or not the price can be paid.
    // Minion_Normal means that copies are short. Skill_Normal is an owned skill, and also stands
    // for no card.
    NESTED_ENUM(Button_States, Minion_NonExist, Minion_Normal, Minion_Upgrade, Minion_MaxLevel, Skill_NonExist,
                Skill_Normal);

    void SetManager(Ref<CardPreviewManager> aManager) { _mManager = std::move(aManager); }
    /// The keywords go to that side of the position which is nearer the middle.
    void ShowPreview(const CardPtr& aCardInfo, Vector3 aPosition, bool abShowButtons);
    void SetState(Button_States aState);
    /// The same without buttons.
    void SetCraft(Button_States aState);
    /// -1 while it shows none.
    int CardTID() const;
    Vector3 RootPosition() const { return _ObjRootCard->LocalPosition(); }

    void Init() override;
    void Close() override;
    bool OneTimePopup() const override { return false; }

private:
    Button_States ShowCard(const uCardInfo& aCard, Vector3 aPosition);
    Button_States ShowMinion(const uCardInfo& aCard);
    Button_States ShowSkill(const uCardInfo& aCard);
    void OfferUpgrade(const uCardInfo& aCard);
    void OfferCraft(const uCardInfo& aCard);
    void ShowCopies(Button_States aState);
    void StartIdle();

    void OnClick_Upgrade(int aiCardTID);
    void OnClick_Exchange(int aiCardTID);
    void OnClick_UnLockSkill(int aiCardTID) { _mManager->UnLockSkill(aiCardTID); }
    void OnClick_Close_Preview() { _mManager->ClosePreview(); }

    Ref<SceneObject> _ObjRootCard, _transCardPos;
    Ref<Table> _TableButton;
    Ref<SceneObject> _ObjNothingCardButton;
    Ref<ProgressBar> _SliderNomal;
    Ref<SceneObject> _ObjArrow;
    Ref<Label> _LabelMaxText, _LabelNomalSliderText;
    Ref<uIconLabel> _CreateIconLabel, _UpgradeIconLabel;
    Ref<UIObjectButton> _BtnUpgrade, _BtnCreate, _BtnBuySkill;

    Ref<CardPreviewManager> _mManager;
    Ref<uCardToolTipUI> _mCardToolTip;
    Tween IdleTween;
    // Made by Init under _transCardPos, so CardTID and ShowPreview need Init to have run.
    Ref<uCard> _mCard;

    // The card, the tooltip, the tween and the manager are left out, as code sets them.
    FIELDS(_ObjRootCard, _transCardPos, _TableButton, _ObjNothingCardButton, _SliderNomal, _ObjArrow, _LabelMaxText,
           _LabelNomalSliderText, _CreateIconLabel, _UpgradeIconLabel, _BtnUpgrade, _BtnCreate, _BtnBuySkill);
    // BindCardButton names handlers by string, so renaming one here means changing its string in
    // the source file too.
    HANDLERS(OnClick_Upgrade, OnClick_Exchange, OnClick_UnLockSkill, OnClick_Close_Preview);
};
