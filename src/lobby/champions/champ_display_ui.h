// The panel of champions and skins.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class IChampDisplayUIManager {
public:
    virtual void SetSelectChampIndex(int aiChampTID) = 0;
    virtual void ShowSpineChamp(bool abShow) = 0;
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void NotEnoughGem() = 0;
    virtual void SelectSkin(int aSkinTID, bool abGray) = 0;
    virtual void UpdateUI() = 0;
    virtual void MoveMart_Skin(int aSkinTID) = 0;

protected:
    ~IChampDisplayUIManager() = default;
};

// TODO(#15): build it.
class uChampDisplayUI : public uDummyBaseUI {
public:
    void SetManager(Ref<IChampDisplayUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::CHAMPDISPLAY; }
    using uDummyBaseUI::Open;
    void Open(int /*aiChampIndex*/) { SetActive(true); }

private:
    Ref<IChampDisplayUIManager> mManager;
};
