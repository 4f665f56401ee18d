/*
 * Fills the enlarged card and decides which bar, price and buttons go with it. ShowPreview drives
 * it: ShowCard draws the card, and ShowMinion or ShowSkill fills in the labels, binds the buttons
 * and returns a state. SetState or SetCraft then switches the widgets on or off by that state.
 * Clicks are passed to the manager with the card's TID. The craft button stands outside the
 * states, as OfferCraft alone switches it on.
 */
#include "lobby/deck/card_preview.h"

#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "battleview/cards/card_tool_tip_ui.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/constants_battle.h"
#include "frame/define.h"
#include "frame/log/debug.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/object_button.h"
#include "lobby/deck/card_growth.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/table.h"

REGISTER_COMPONENT(uCardPreview);

using enum uCardPreview::Button_States;

namespace {

constexpr Vector2 kToolTipOffset{540, 350};
// The card makes room for what stands below it.
constexpr float kMinionY = 110, kOwnedSkillY = 15, kLockedSkillY = 140;

// The spiral's radius grows by kIdleSpeed a second and its angle by kIdleFrequency radians a
// second. After 5 seconds the card is 1.5 units out and has turned 50 radians, about eight rounds.
constexpr float kIdleSeconds = 5, kIdleSpeed = 0.3f, kIdleFrequency = 10;
constexpr int kIdleLoops = 10000;

// Minion_Normal counts too, so the upgrade button and the bar also show while copies are still
// short.
bool IsUpgradable(uCardPreview::Button_States aState) {
    return aState == Minion_Normal || aState == Minion_Upgrade;
}

}  // namespace

void uCardPreview::Init() {
    _mCard = CreateInlaidCard(_transCardPos);
    SetActive(false);
    _mCardToolTip = InstantiateUnder<uCardToolTipUI>("prefabUI/SlotUI/prCardToolTipUI_0321", Object());
    _mCardToolTip->GetComponent<Panel>()->DestroyComponent();
}

void uCardPreview::Close() {
    // The idle tween loops thousands of times, so it has to be stopped here and not left to run
    // out on a closed preview.
    IdleTween.Kill();
    uBasePopup::Close();
}

int uCardPreview::CardTID() const {
    return _mCard->CardTemplate() ? _mCard->CardTemplate()->miTID : -1;
}

void uCardPreview::ShowPreview(const CardPtr& aCardInfo, Vector3 aPosition, bool abShowButtons) {
    // A null card skips ShowCard, so nothing is opened or redrawn. Skill_Normal then switches off
    // all that SetState handles.
    const Button_States state = aCardInfo ? ShowCard(*aCardInfo, aPosition) : Skill_Normal;
    // Either call must follow ShowCard, as OfferCraft may have switched on the craft button that
    // SetCraft hides again.
    abShowButtons ? SetState(state) : SetCraft(state);
    _TableButton->Reposition();
}

uCardPreview::Button_States uCardPreview::ShowCard(const uCardInfo& aCard, Vector3 aPosition) {
    const uCardTemplate& row = *aCard.CardTemplate;
    Open();
    _ObjRootCard->SetLocalPosition(aPosition);
    _mCard->Initialize_Lobby(aCard);
    _mCard->UnusableGray();
    StartIdle();
    // Off before the card's type is looked at, because OfferCraft returns early for a card that
    // cannot be crafted and would leave the last card's button standing.
    _BtnCreate->SetActive(false);

    Button_States state = Skill_Normal;
    if (row.miCardType == E_CARD_TYPE::eCT_MINION) state = ShowMinion(aCard);
    if (row.miCardType == E_CARD_TYPE::eCT_SKILL) state = ShowSkill(aCard);

    _mCardToolTip->Close();
    // A card at x = -400 gets its keywords 540 to the right. One at x = 0 or beyond gets them 540
    // to the left.
    const float side = aPosition.x < 0 ? 1 : -1;
    if (row.miToolTipType > 0)
        _mCardToolTip->Open(_transCardPos, row.miToolTipType, side * kToolTipOffset.x, kToolTipOffset.y, 0);
    return state;
}

/// The card drifts outwards on a spiral, and back.
void uCardPreview::StartIdle() {
    // Moves the card within _transCardPos, while ShowMinion and ShowSkill set the height of
    // _transCardPos itself, so the two do not overwrite each other.
    const auto drift = [card = _mCard->Object()](float seconds) {
        const float angle = seconds * kIdleFrequency;
        card->SetLocalPosition(Vector3(std::cos(angle), std::sin(angle), 0) * (seconds * kIdleSpeed));
    };
    // The old tween goes first, or two spirals would set the position of the same card.
    IdleTween.Kill();
    IdleTween = Tween::Value(*_mCard, 0.f, kIdleSeconds, kIdleSeconds, drift).Loops(kIdleLoops, LoopMode::ThereAndBack);
}

uCardPreview::Button_States uCardPreview::ShowMinion(const uCardInfo& aCard) {
    _DEFINE::SetLocalPosY(_transCardPos, kMinionY);
    if (!aCard.IsExist()) return Minion_NonExist;
    // Comes before the test for the highest level, so a card that can grow no further may still be
    // offered for crafting.
    OfferCraft(aCard);

    const CardCopies copies(aCard);
    if (copies.isMaxLevel) {
        _LabelMaxText->SetText(ToText(copies.spare));
        return Minion_MaxLevel;
    }
    _SliderNomal->SetValue(copies.Fraction());
    _LabelNomalSliderText->SetText(copies.Text());
    OfferUpgrade(aCard);
    return copies.IsEnough() ? Minion_Upgrade : Minion_Normal;
}

void uCardPreview::OfferUpgrade(const uCardInfo& aCard) {
    BindCardButton(_BtnUpgrade->onClick, this, "OnClick_Upgrade", aCard.ID);
    // A missing price means that no row exists for the next level, and that is just logged.
    const auto price = CardPrice::OfUpgrade(aCard);
    price ? price->ShowOn(*_UpgradeIconLabel) : Debug::Log(Format(" Level is {0}", aCard.Level()));
}

void uCardPreview::OfferCraft(const uCardInfo& aCard) {
    if (!IsCraftable(aCard)) return;
    _BtnCreate->SetActive(true);
    // IsCraftable has already shown that the row is not null.
    CardPrice::OfCraft(*CraftRowOf(aCard)).ShowOn(*_CreateIconLabel);
    BindCardButton(_BtnCreate->onClick, this, "OnClick_Exchange", aCard.ID);
}

uCardPreview::Button_States uCardPreview::ShowSkill(const uCardInfo& aCard) {
    _DEFINE::SetLocalPosY(_transCardPos, aCard.IsExist() ? kOwnedSkillY : kLockedSkillY);
    // An owned skill has nothing to buy, so its button is neither priced nor bound.
    if (aCard.IsExist()) return Skill_Normal;
    const CardPrice price = CardPrice::OfSkillUnlock();
    _BtnBuySkill->SetText(ToText(price.amount));
    _BtnBuySkill->SetTextColor(price.TextColor());
    BindCardButton(_BtnBuySkill->onClick, this, "OnClick_UnLockSkill", aCard.ID);
    return Skill_NonExist;
}

void uCardPreview::ShowCopies(Button_States aState) {
    _LabelMaxText->SetActive(aState == Minion_MaxLevel);
    _SliderNomal->SetActive(IsUpgradable(aState));
    _LabelNomalSliderText->SetActive(IsUpgradable(aState));
    _ObjArrow->SetActive(aState == Minion_Upgrade);
}

void uCardPreview::SetState(Button_States aState) {
    ShowCopies(aState);
    _BtnUpgrade->SetActive(IsUpgradable(aState));
    _ObjNothingCardButton->SetActive(aState == Minion_NonExist);
    _BtnBuySkill->SetActive(aState == Skill_NonExist);
}

// Copies stay visible, but all three action buttons go, including the craft button that SetState
// leaves alone.
void uCardPreview::SetCraft(Button_States aState) {
    ShowCopies(aState);
    for (const auto& button : {_BtnUpgrade, _BtnCreate, _BtnBuySkill}) button->SetActive(false);
    _ObjNothingCardButton->SetActive(false);
}

void uCardPreview::OnClick_Upgrade(int aiCardTID) {
    Close();
    _mManager->UpgradeCard(aiCardTID);
}

void uCardPreview::OnClick_Exchange(int aiCardTID) {
    _mManager->ExchangeCard(aiCardTID);
    Close();
}
