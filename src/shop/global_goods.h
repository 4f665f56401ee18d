// The bar with the player's GP and gems.
#pragma once

#include "platform/scene/component.h"

class uDynamicImgNum;

class GlobalGoodsManager {
public:
    virtual void MoveMart_GP() = 0;
    virtual void MoveMart_GEM() = 0;

protected:
    ~GlobalGoodsManager() = default;
};

class uGlobalGoods : public Component {
public:
    void SetManager(Ref<GlobalGoodsManager> aManager) { _mManager = std::move(aManager); }
    /// Counts to the product manager's balances, whatever is passed.
    void UpdateGoods(int aGP, int aGem);
    /// Follows every change of the balances, also one whose screen is gone before its reply came.
    void OnUpdate() override;
    void OnClick_GP() {}
    void OnClick_Gem() {}

    void OnCreate() override;

private:
    Ref<uDynamicImgNum> _ImgNumGP, _ImgNumGem;
    FIELDS(_ImgNumGP, _ImgNumGem);
    HANDLERS(OnClick_GP, OnClick_Gem);

    Ref<GlobalGoodsManager> _mManager;
    int miShownGP = 0, miShownGem = 0;
};
