// One of the ten places of the deck that is being edited.
#pragma once

#include "frame/strings/language_followers.h"
#include "lobby/deck/card_parts.h"
#include "lobby/deck/deck_touch.h"

class Panel;
class uDeckCardSlot;

class IDeckSlotMnager {
public:
    virtual void PressDeckSlot(uDeckCardSlot& aSlot) = 0;
    virtual void DragDeckSlot(uDeckCardSlot& aSlot) = 0;
    virtual void DragOutDeckSlot(uDeckCardSlot& aSlot) = 0;
    /// A tap.
    virtual void InfoDeckSlot(uDeckCardSlot& aSlot) = 0;
    virtual void AutoDeck(uDeckCardSlot& aSlot) = 0;
    virtual void MouseReleaseCard() = 0;

protected:
    ~IDeckSlotMnager() = default;
};

class uDeckCardSlot : public uGSKEY_Parent, public SlotTouchManager {
public:
    NESTED_ENUM(DeckSlotState, Blank, AutoDeck, Card);

    /// A press that lasts longer picks its card up, here and in the book.
    static constexpr float kLongPressSeconds = 0.15f;

    void SetManager(Ref<IDeckSlotMnager> aManager) { mManager = std::move(aManager); }
    void Initialize(CardPtr aCardInfo);
    /// Only the face, at level 1.
    void Initialize(int aiCardTID);
    void Clear();
    void SetSlotState(DeckSlotState aState);
    void SelectDeckSlot(bool abSelect);

    const CardPtr& CardInfo() const { return mCardInfo; }
    /// `_DEFINE::siVoid_Value` while it shows none.
    int CardTID() const;
    Ref<Panel> SlotPanel();
    const uDeckSlotTouchEvent& TouchEvent() const { return mTouchEvent; }

    void OnPressEvent() override { mManager->PressDeckSlot(*this); }
    void OnDragEvent() override;
    void OnDragOutEvent() override { mManager->DragOutDeckSlot(*this); }
    void OnReleaseEvent() override;

    void OnCreate() override;
    void OnChangeLanguage() override;

private:
    Ref<SceneObject> ObjAutoDeck, ObjBlank, ObjCard;

    CardPtr mCardInfo;
    Ref<uCard> _mCard;
    Ref<Panel> _mPanel;
    DeckSlotState _mState = DeckSlotState::Blank;
    Ref<IDeckSlotMnager> mManager;
    uDeckSlotTouchEvent mTouchEvent;
    bool _mbDrag = false;

    FIELDS(ObjAutoDeck, ObjBlank, ObjCard);
};
