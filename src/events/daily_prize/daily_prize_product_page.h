// The page that offers a daily prize program to a player who does not own it.
#pragma once

#include "platform/scene/component.h"

class Sprite;
class UIObjectButton;
struct uMartTemplate;

class DailyPrizeProductPage {
public:
    virtual void MoveMart_DailyPrize(int aiMartTID) = 0;

protected:
    ~DailyPrizeProductPage() = default;
};

/// Each program has its own template in "prefabUI/SlotUI", which its Mart row names as its picture.
class uDailyPrizeProductPage : public Component {
public:
    void SetManager(Ref<DailyPrizeProductPage> aManager) { _mManager = std::move(aManager); }
    void Init(const uMartTemplate& aProduct);
    /// Shows the store's price.
    void Refresh();
    void OnClick_Purchase() { _mManager->MoveMart_DailyPrize(TID()); }

    /// 0 before `Init`.
    int TID() const;

private:
    std::vector<Ref<Sprite>> _mBoxList;
    Ref<UIObjectButton> _mBtn;

    Ref<DailyPrizeProductPage> _mManager;
    const uMartTemplate* _mMartTemplate = nullptr;

    FIELDS(_mBoxList, _mBtn);
    HANDLERS(OnClick_Purchase);
};
