// The panel on which decks are built.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class IDeckEditUIManager {
public:
    virtual void OpenChampSelect() = 0;
    virtual void SelectDeck(int aiDeckIndex) = 0;
    virtual void UpdateDeck() = 0;
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void NotEnoughGem() = 0;
    virtual void UpdateUI() = 0;

protected:
    ~IDeckEditUIManager() = default;
};

// TODO(#15): build it.
class uDeckEditUI : public uDummyBaseUI {
public:
    void SetManager(Ref<IDeckEditUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::DECK_EDIT; }
    NESTED_ENUM(E_MENU_TYPE, E_DECK_EDIT, E_CARD_EXCHANGE);
    void Initialize() {}
    void ClearPacketHandler() {}
    using uDummyBaseUI::Open;
    void Open(int /*aiChampIndex*/, int /*aiDeckIndex*/) { SetActive(true); }
    void UpdateUI() {}
    E_MENU_TYPE MenuType() const { return E_MENU_TYPE::E_DECK_EDIT; }
    bool ActiveFilter() const { return false; }
    void OnClick_Close_Exchange() {}
    void OnClick_Close_Filter() {}
    void ClosePreview() {}

    int EditDeckCardCnt() const { return 0; }
    void DragOnly_Tutorial(bool) {}
    void ShowPreview_Tutorial(int /*aiCardTID*/) {}

private:
    Ref<IDeckEditUIManager> mManager;
};
