// A package in the catalogue, with its stock and the time that its sale has left.
#pragma once

#include "frame/widgets/reuse_scroll_view_cell.h"
#include "shop/catalogue/product_display.h"

class Grid;

// What a cell reports to the catalogue. Packages are passed by mart TID, not by cell, since a cell
// shows different packages as the list scrolls.
class PackageSlotManager {
public:
    virtual void PushPackageSlot(int martTID) = 0;
    /// A package's sale has ended.
    virtual void RefreshPackageList() = 0;
    /// The package has been seen.
    virtual void UpdatePackageBadge(int martTID) = 0;

protected:
    // Not virtual, so it is protected to rule out deletion through the interface.
    ~PackageSlotManager() = default;
};

// Travels through the list as IReuseCellData; UpdateData casts it back and ignores data of another
// type.
struct uPackageData : IReuseCellData {
    uPackageData(std::shared_ptr<uPackageProduct> aProduct, bool abIsNew)
        : _mProduct(std::move(aProduct)), IsNew(abIsNew) {}

    std::shared_ptr<uPackageProduct> _mProduct;
    bool IsNew;
};

class uPackageSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<PackageSlotManager> aManager);
    // Gives -1 until the cell has received its first data.
    int Index() const override { return _mData ? _mData->Index() : -1; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    void OnUpdate() override;

    void OnClick_PackageSlot(int martTID);

private:
    void ShowPackage(const uPackageProduct& aPackage, bool abIsNew);
    void ShowMarks(const uPackageProduct& aPackage, bool abIsNew);

    Ref<Sprite> _mSpriteImage;
    Ref<Grid> _mGirdSybol;
    Ref<SceneObject> _mObjNew, _mObjEvent, _mObjWeekend, _mObjWeekDay, _mObjSlodOut;
    Ref<Label> _mLabelCount;
    Ref<ProgressBar> _mSliderTime;
    Ref<Label> _mLabelTime, _mLabelName;
    Ref<SceneObject> _mDayMark, _mDayPrizeSlodOut;
    Ref<Button> _mBtnCost;
    Ref<uIconLabel> _mIconLabel;
    std::shared_ptr<uPackageData> _mData;
    Ref<PackageSlotManager> _mManager;
    // Belongs to _mLabelTime and outlives a change of package. That does no harm, as equal seconds
    // mean equal text.
    CountdownText mCountdown;

    FIELDS(_mSpriteImage, _mGirdSybol, _mObjNew, _mObjEvent, _mObjWeekend, _mObjWeekDay, _mObjSlodOut, _mLabelCount,
           _mSliderTime, _mLabelTime, _mLabelName, _mDayMark, _mDayPrizeSlodOut, _mBtnCost, _mIconLabel);
    // ShowPackage binds the button to this method by a string, so a new name has to be changed
    // there as well.
    HANDLERS(OnClick_PackageSlot);
};
