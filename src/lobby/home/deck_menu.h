// The battle panel's choice of deck: a button that unfolds into a list.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class Collider;
class Label;
class Sprite;
class Widget;
class uChampInfo;

/// Two bars move apart, while the start button between them fades into the menu.
class AnimationMenu : public Tracked {
public:
    static constexpr float mfOpenTime = 0.2f;

    void Open(float afTopY, float afBottomY) { Animate(afTopY, afBottomY, true); }
    void Close(float afTopY, float afBottomY) { Animate(afTopY, afBottomY, false); }
    bool IsMenuShown() const { return _MenuButtonRoot->IsActiveSelf(); }

protected:
    Ref<SceneObject> TopBar, BottomBar, _StartButton, _MenuButtonRoot;
    Ref<Collider> _StartCollider;

private:
    using Widgets = std::vector<Ref<Widget>>;

    void Animate(float afTopY, float afBottomY, bool abOpen);
    void Settle(bool abOpen);
    Tween Fade(const Widgets& aWidgets, float& afAlpha, float afTo);

    Widgets _StartWidgets, _MenuWidgets;
    float StartBtnAlpha = 1, MenuBtnAlpha = 0;
    Tween TopBarAni, BottomBarAni, FadeInOutStartBtn, FadeInOutMenuBtn;
};

struct DeckSlot {
    enum class SlotType { Noraml, Select, Disable };

    static constexpr Color NoramlColor = kWhite;
    static constexpr Color SelectColor = Color::FromBytes(39, 204, 197);
    static constexpr Color DisbaleColor = Color::FromBytes(135, 135, 135);

    void SetColor(SlotType aType);

    Ref<SceneObject> _ObjRoot;
    Ref<Label> _LabelName;
    Ref<Sprite> _SpriteArrow, _SpriteEnable, _SpriteDisable;
    FIELDS(_ObjRoot, _LabelName, _SpriteArrow, _SpriteEnable, _SpriteDisable);
};

class DeckAnimationMenu : public AnimationMenu {
public:
    /// Slots beyond the champion's decks are hidden.
    void UpdateDeckSlot(const uChampInfo& aChampion, int aiUseDeck);
    /// 0 for an object that is no slot.
    int IndexOf(const Ref<SceneObject>& aSlotObject) const;

    Ref<Label> _mChampName;
    /// What the closed menu shows.
    DeckSlot _mSelectSlot;
    std::vector<DeckSlot> _mDeckSlots;
    FIELDS(TopBar, BottomBar, _StartButton, _StartCollider, _MenuButtonRoot, _mChampName, _mSelectSlot, _mDeckSlots);
};
