// The lobby panel in which the player builds the champion's decks, and upgrades, unlocks and crafts cards.
// Edits stay in a list of its own until the tab changes, the panel closes or the game is paused.
#pragma once

#include "lobby/deck/card_preview.h"
#include "lobby/deck/deck_card_slot.h"
#include "lobby/deck/exchange_panel.h"
#include "lobby/deck/reset_deck_popup.h"
#include "lobby/deck/search_panel.h"
#include "lobby/deck/upgrade_card_popup.h"

class ArrayBadge;
class uAccordionBTCtr;
class uAccordionTabMgr;
class uCardSlot;
class uChampDeck;
class uChampInfo;
class uPageUI;

class IDeckEditUIManager {
public:
    virtual void OpenChampSelect() = 0;
    virtual void SelectDeck(int aiDeckIndex) = 0;
    /// A deck was saved.
    virtual void UpdateDeck() = 0;
    /// Takes the balance less the cost, which is negative.
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void NotEnoughGem() = 0;
    virtual void UpdateUI() = 0;

protected:
    ~IDeckEditUIManager() = default;
};

class uDeckEditUI : public uDummyBaseUI,
                    public IDeckSlotMnager,
                    public PanelTouchManager,
                    public ResetDeckPopupManager,
                    public CardPreviewManager,
                    public UpgradeCardPopupManager {
public:
    NESTED_ENUM(E_MENU_TYPE, E_DECK_EDIT, E_CARD_EXCHANGE);
    /// Where a drag began.
    NESTED_ENUM(EDIT_POSITION, eNONE, eDECK, eBOOK);
    /// What the present touch has turned out to be. `eINFO` is a tap so far.
    NESTED_ENUM(EDIT_MODE, eNONE, ePAGE, eINFO, eDRAG);

    // The panel and its decks (deck_edit_ui.cpp)

    UITYPE UIType() const override { return UITYPE::DECK_EDIT; }
    void Initialize();
    void Init() override;
    void SetManager(Ref<IDeckEditUIManager> aManager) { mManager = std::move(aManager); }
    void Open() override;
    void Open(int aiChampID, int aiDeckIndex);
    /// Saves, without waiting for the answer.
    void Close() override;
    /// Saves what is pending, as a phone may end a paused game without a word.
    void OnPause(bool abPaused) override;
    void ClearPacketHandler();
    void UpdateUI();
    E_MENU_TYPE MenuType() const { return mMenuType; }

    void AttachCard(int aiCardTID);
    void DetachCard(int aiCardTID);
    void DetachCardSlot(int aiSlotIndex);
    void ConfirmResetDeck() override;

    int EditDeckCardCnt() const { return static_cast<int>(mEditDeckList.size()); }
    /// Turns off taps on the deck and swipes on the book.
    void DragOnly_Tutorial(bool abDragOnly) { bDragOnly = abDragOnly; }
    void ShowPreview_Tutorial(int aiCardTID) { ShowPreview(aiCardTID); }

    // The book and its filters (deck_book.cpp)

    /// Goes back to the first page.
    void SetCardEditType(E_CARD_EDIT aType);
    /// In the deck or, while crafting, the target.
    bool IsDeckCard(int aiCardTID) const;
    static bool IsIgnoreCard(int aiCardTID);
    bool ActiveFilter() const { return _mSearchPanel.ActiveFilter(); }
    void OnClick_Close_Filter() { _mSearchPanel.Close_Filter(); }

    // Dragging (deck_drag.cpp)

    void OnUpdate() override;
    void OnPressEvent() override;
    void OnDragEvent() override;
    void OnReleaseEvent() override;
    void PressDeckSlot(uDeckCardSlot& aSlot) override;
    void DragDeckSlot(uDeckCardSlot& aSlot) override;
    void DragOutDeckSlot(uDeckCardSlot& aSlot) override;
    void InfoDeckSlot(uDeckCardSlot& aSlot) override;
    void AutoDeck(uDeckCardSlot&) override {}
    void MouseReleaseCard() override;

    // Preview, upgrade, unlock and craft (deck_growth.cpp)

    void ShowPreview(int aiCardTID);
    void ClosePreview() override;
    void UpgradeCard(int aiCardTID) override;
    void PushedUpgrade(int aCardTID) override;
    void CloseUpgradePopup() override { HideSelectEffect(); }
    void UnLockSkill(int aiCardTID) override;
    /// Begins to craft that card.
    void ExchangeCard(int aiCardTID) override;
    void OnClick_Close_Exchange();

private:
    using Slots = std::vector<Ref<uCardSlot>>;

    /// The scale of a card in the book, and of one that is dragged.
    static constexpr float kBookScale = 0.75f, deckslotsize = 0.64f;

    void CreatePopups();
    void ShowDeckNames();
    Ref<uAccordionBTCtr> CurrentTab() const;
    void SetDeckCardList(int aiDeckIndex);
    void RemoveExceptionCard();
    void ShowEditList();
    void RefreshCardSlot();
    void SortDeckList();
    bool IsDeckFull() const { return EditDeckCardCnt() >= SearchPanel::kDeckSize; }
    /// What a save sends, taken when it is asked for.
    struct DeckSave {
        std::shared_ptr<uChampInfo> champ;
        std::shared_ptr<uChampDeck> deck;
        std::string name;
        std::vector<int> cards;
    };
    /// True when there was a change to send. One save is sent at a time: one asked for meanwhile is sent after it.
    bool SaveDeck();
    bool SendSave(const DeckSave& aSave);
    void Ack_BUILD_DECK(const std::string& astrJson);
    void OnSaveRefused();
    void EndSave();
    Routine CoChangeTab(int aiDeckIndex);
    void OnClick_Tab(int aiDeckIndex);
    void OnClick_DeckMenu(Ref<SceneObject> aTab);
    void OnClick_CloseDropMenu();
    void OnClick_ChangeName();
    void InputDeckName(std::string astrText);
    void OnClick_InitDeck();

    static Slots CreateCardSlots(Grid& aGrid, bool abTouchable);
    void SearchCardList(int aiChampTID);
    static void SortCardList(CardList& aCards);
    void SortExchangeList();
    void ShowCardPage(int aiPage);
    Routine CoSettlePage();
    void SettlePage();
    void SetPage(const Slots& aSlots, int aiPage, bool abCurrent);
    void StartDirection(int aiFromPage, int aiToPage);
    void ShowSliding(bool abSliding);
    void ShowSelectEffect(int aiCardTID, bool abFlag = true);
    void HideSelectEffect();
    void Highlight(std::optional<int> aiCardTID);
    void ShowBookTab(E_CARD_EDIT aType);
    void ShowMinions(bool abFiltered);
    void OnClick_OnMinion();
    void OnClick_OnSkill();
    void OnClick_Filter() { _mSearchPanel.Toggle_Filter(); }
    void Toggle_Filter(Ref<UICustomToggle> aToggle);
    void OnClick_Reset_Filter();
    void Input_Search_Text(std::string astrText);
    void OnClick_TextSearch();
    void Clear_Search_Text();

    void CreateDetailCard();
    void ActivePagePanel(bool abActive);
    void SelectBookCard();
    EDIT_MODE ReadBookTouch();
    EDIT_MODE DragBookCard();
    bool CanDragSelectedCard() const;
    void ShowDragCard(const uCardInfo& aCard, Vector3 aPosition);
    void ChangeDeckSlot(bool abOverDeck);
    void SelectSlot(const Ref<uDeckCardSlot>& aSlot);
    void ModifyCardDeck();
    void DropIntoDeck(int aiCardTID);
    void DropOnCraftPanel();

    std::optional<Vector3> PreviewPosition(int aiCardTID) const;
    void AskForMoney(const CardPrice& aPrice);
    void AfterUpgradeCardPage();
    void AfterUnlockSkill();
    void SetMenuType(E_MENU_TYPE aType);
    bool IsCrafting() const { return mMenuType == E_MENU_TYPE::E_CARD_EXCHANGE; }
    void OnClick_ExchangeCard();
    void OnClick_Exchange_ToolTip() { _mCraftPanel.ShowToolTip(); }
    void UpdateExchangeCardList();

    Ref<SceneObject> _mMainRoot;
    Ref<uAccordionTabMgr> _sTabMgr;
    std::vector<Ref<uAccordionBTCtr>> AccTabs;
    Ref<SceneObject> _mObjDropMenu, _ObjCardRoot, _ObjShadow;
    /// Takes the book's touches, and holds the drag card.
    Ref<SceneObject> RootCardList;
    OptionalRef<Collider> mPanelCollider;
    Ref<uPageUI> _mCardPageUI;
    /// The last two are seen only while a page slides.
    Ref<Grid> _mGridCardSlots, _mGridBeforeDirectionCards, _mGridAfterDirectionCards;
    float _mDirectionTime = 0;
    Ease _mEaseType = Ease::OutQuad;
    ExchangePanel _mCraftPanel;
    SearchPanel _mSearchPanel;

    Ref<IDeckEditUIManager> mManager;
    Ref<uResetDeckPopup> _mPopupInitDeck;
    Ref<uUpgradeCardPopup> _mUpgradePopup;
    Ref<uCardPreview> _mCardPreview;
    E_MENU_TYPE mMenuType = E_MENU_TYPE::E_DECK_EDIT;
    int _mUpgradCardTID = -1, _mUnLockCardTID = -1;

    std::shared_ptr<uChampInfo> mChampInfo;
    /// As stored. The answer to a save goes to the one that was sent, whatever is being edited by then.
    std::shared_ptr<uChampDeck> mCurrentChampDeck, mSentDeck;
    std::string mEditDeckName;
    /// In the order of the slots.
    std::vector<int> mEditDeckList;
    bool bSavingDeck = false;
    /// Asked for while a save was on its way; compared with the stored deck once that one is answered.
    std::optional<DeckSave> mNextSave;

    E_CARD_EDIT mCardEditType = E_CARD_EDIT::eCE_NONE, BeforeExchangeEditType = E_CARD_EDIT::eCE_MINION;
    CardList mSkillCardList, mMinionCardList, mAllCardList, mFilteredCardList;
    /// One of the above.
    const CardList* mCurrentCardList = &mSkillCardList;
    Slots _mCardSlotList, _mBeforeDirectionCards, _mAfterDirectionCards;
    std::shared_ptr<ArrayBadge> DeckMinionBadge;
    Tween BeforeTween, AfterTween;
    bool _mbEndDirection = true;

    uDeckPanelTouchEvent _mTouchEvent;
    EDIT_POSITION mEditPosition = EDIT_POSITION::eNONE;
    EDIT_MODE mEditMode = EDIT_MODE::eNONE;
    Ref<uCard> mDragCard, _mSelectCard;
    /// From the pointer to the drag card.
    Vector3 _mOffset = kZero;
    /// The slot whose card a drop would replace; negative for none.
    int mDeckSlotIndex = _DEFINE::siVoid_Value;
    Ref<Collider> _mCollDeckSlot;
    /// The drag card has shrunk to `deckslotsize`.
    bool mChangCard = false;
    Tween mShrinkTween;
    bool bDragOnly = false;

    FIELDS(_mMainRoot, _sTabMgr, AccTabs, _mObjDropMenu, _ObjCardRoot, _ObjShadow, RootCardList, _mCardPageUI,
           _mGridCardSlots, _mGridBeforeDirectionCards, _mGridAfterDirectionCards, _mDirectionTime, _mEaseType,
           mPanelCollider, _mCraftPanel, _mSearchPanel);
    HANDLERS(OnClick_DeckMenu, OnClick_CloseDropMenu, OnClick_ChangeName, InputDeckName, OnClick_InitDeck,
             OnClick_OnMinion, OnClick_OnSkill, OnClick_Filter, OnClick_Close_Filter, Toggle_Filter,
             OnClick_Reset_Filter, Input_Search_Text, OnClick_TextSearch, Clear_Search_Text, OnClick_ExchangeCard,
             OnClick_Close_Exchange, OnClick_Exchange_ToolTip);
};
