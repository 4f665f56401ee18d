/*
 * Unfolds and folds the deck list by moving two bars and cross-fading two groups of widgets, and
 * fills the list from a champion's decks. Opening and closing share one routine, which stops the
 * running tweens, starts four of equal length, and lets the end of the top bar's tween put objects
 * and collider in their final state. Filling the list does not depend on the animation.
 */
#include "lobby/home/deck_menu.h"

#include "account/records/champ_info.h"
#include "frame/define.h"
#include "frame/strings/local_text.h"
#include "platform/ui/anchor.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr float kNameMargin = 150;
/// By `SlotType`.
constexpr Color kSlotColors[] = {DeckSlot::NoramlColor, DeckSlot::SelectColor, DeckSlot::DisbaleColor};

}  // namespace

void AnimationMenu::Animate(float afTopY, float afBottomY, bool abOpen) {
    // Collected on the first run and then kept. Inactive widgets count too, since one of the two
    // groups is normally hidden.
    if (_StartWidgets.empty()) {
        _StartWidgets = _StartButton->GetComponentsInChildren<Widget>(Search::WithInactive);
        _MenuWidgets = _MenuButtonRoot->GetComponentsInChildren<Widget>(Search::WithInactive);
    }
    // An earlier run that is still going would pull at the same bars and alphas, and its end would
    // settle the menu the other way.
    for (const Tween& tween : {TopBarAni, BottomBarAni, FadeInOutStartBtn, FadeInOutMenuBtn}) tween.Kill();
    _StartCollider->SetEnabled(false);
    // Both groups must be active to cross-fade, so IsMenuShown stays true until a closing menu has
    // settled.
    _MenuButtonRoot->SetActive(true);
    _StartButton->SetActive(true);

    TopBarAni = Tween::MoveLocal(TopBar, {0, afTopY, 0}, mfOpenTime);
    TopBarAni.OnComplete({this, [this, abOpen] { Settle(abOpen); }});
    BottomBarAni = Tween::MoveLocal(BottomBar, {0, afBottomY, 0}, mfOpenTime);
    // The fade starts from the stored alpha. A menu closed when StartBtnAlpha is 0.5 goes from 0.5
    // to 1, without a jump.
    FadeInOutStartBtn = Fade(_StartWidgets, StartBtnAlpha, abOpen ? 0 : 1);
    FadeInOutMenuBtn = Fade(_MenuWidgets, MenuBtnAlpha, abOpen ? 1 : 0);
}

void AnimationMenu::Settle(bool abOpen) {
    _StartCollider->SetEnabled(!abOpen);
    _StartButton->SetActive(!abOpen);
    _MenuButtonRoot->SetActive(abOpen);
}

// Both references are to members, and the tween ends with this object.
Tween AnimationMenu::Fade(const Widgets& aWidgets, float& afAlpha, float afTo) {
    return Tween::Value(*this, afAlpha, afTo, mfOpenTime, [&aWidgets, &afAlpha](float value) {
        afAlpha = value;
        for (const auto& widget : aWidgets) widget->SetAlpha(value);
    });
}

void DeckSlot::SetColor(SlotType aType) {
    // The enum's value is the index, so both lists must keep the same order.
    const Color color = kSlotColors[static_cast<int>(aType)];
    _LabelName->SetColor(color);
    _SpriteArrow->SetColor(color);
    _SpriteEnable->SetActive(aType == SlotType::Select);
    _SpriteDisable->SetActive(aType != SlotType::Select);
    if (const auto anchor = _SpriteArrow->GetComponent<Anchor>()) anchor->Place();
}

void DeckAnimationMenu::UpdateDeckSlot(const uChampInfo& aChampion, int aiUseDeck) {
    using enum DeckSlot::SlotType;
    _mChampName->SetText(LocalText(aChampion.ChampTemplate->mstrName));
    float widest = 0;
    for (int i = 0; i < std::ssize(_mDeckSlots); ++i) {
        DeckSlot& slot = _mDeckSlots[i];
        const auto deck = aChampion.GetChampDeckByListIndex(i);
        slot._ObjRoot->SetActive(deck != nullptr);
        if (!deck) continue;

        const bool isInUse = deck->DeckIndex == aiUseDeck;
        // Too few cards outweighs being in use: such a deck is grey even when it is the chosen
        // one.
        const auto type = deck->GetDeckCardCount() < _DEFINE::siMaxDeckCard ? Disable : isInUse ? Select : Noraml;
        slot._LabelName->SetText(deck->DeckName);
        slot.SetColor(type);
        widest = std::max(widest, slot._LabelName->PrintedSize().x);
        if (!isInUse) continue;
        _mSelectSlot._LabelName->SetText(deck->DeckName);
        _mSelectSlot.SetColor(type);
    }
    // The closed menu is as wide as the longest name in the list needs, not just its own: 210
    // gives 360.
    _mSelectSlot._SpriteEnable->SetWidth(widest + kNameMargin);
}

int DeckAnimationMenu::IndexOf(const Ref<SceneObject>& aSlotObject) const {
    // The position found is the list index by which UpdateDeckSlot filled that slot.
    const auto found = std::ranges::find(_mDeckSlots, aSlotObject, &DeckSlot::_ObjRoot);
    return found == _mDeckSlots.end() ? 0 : static_cast<int>(found - _mDeckSlots.begin());
}
