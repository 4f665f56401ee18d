// A champion's skin, or dice, in the catalogue.
#pragma once

#include "frame/widgets/reuse_scroll_view_cell.h"

class Button;
class Label;
class uIconLabel;
class uPackageRewardSlot;
struct uMartTemplate;
struct uSkinTemplate;

class SkinSlotManager {
public:
    // Takes both TIDs because the product sold and the skin it contains are rows of different
    // tables.
    virtual void PushSkinSlot(int martTID, int skinTID) = 0;

protected:
    ~SkinSlotManager() = default;
};

struct uSkinSlotData : IReuseCellData {
    // Takes references but keeps their addresses, so neither pointer starts out null. The rows
    // aren't owned and have to outlive this data, which rules out temporaries.
    uSkinSlotData(const uMartTemplate& aRow, const uSkinTemplate& aSkin, bool abIsExist)
        : _mMartTemplate(&aRow), _mSkinTemplate(&aSkin), IsExist(abIsExist) {}

    const uMartTemplate* _mMartTemplate;
    const uSkinTemplate* _mSkinTemplate;
    /// The player owns it.
    bool IsExist;
};

class uSkinSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<SkinSlotManager> aManager);
    // Gives -1 until the cell has received its first data.
    int Index() const override { return _mData ? _mData->Index() : -1; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;

    void OnClick_SkinSlot();

private:
    Ref<uPackageRewardSlot> _mSlotImage;
    Ref<SceneObject> _mObjSlodOut;
    Ref<Label> _mLabelName;
    Ref<Button> _mBtnCost;
    Ref<uIconLabel> _mIconLabel;
    // Shared with whoever built the list, and replaced as a whole when the cell is reused.
    std::shared_ptr<uSkinSlotData> _mData;
    Ref<SkinSlotManager> _mManager;

    FIELDS(_mSlotImage, _mObjSlodOut, _mLabelName, _mBtnCost, _mIconLabel);
    HANDLERS(OnClick_SkinSlot);
};
