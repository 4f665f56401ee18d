// An amount of gems or of GP in the catalogue.
#pragma once

#include "platform/scene/component.h"

class Button;
class Label;
class Sprite;
struct uMartTemplate;

class GoodsSlotManager {
public:
    virtual void PushGoodsSlot(int martTID) = 0;

protected:
    ~GoodsSlotManager() = default;
};

class uGoodsSlot : public Component {
public:
    void SetManager(Ref<GoodsSlotManager> aManager);
    /// A row of another kind hides the cell.
    void Init(const uMartTemplate* aRow);

    void SelectGem(int martTID) { Select(martTID); }
    void SelectGP(int martTID) { Select(martTID); }

private:
    struct GP {
        void Show(const uMartTemplate& aRow, std::string_view astrPrice, NamedCall aOnClick) const;

        Ref<SceneObject> _ObjRoot;
        Ref<Sprite> _SpriteImg;
        Ref<Label> _LabelName, _LabelPrice;
        Ref<Button> _mButton;

        FIELDS(_ObjRoot, _SpriteImg, _LabelName, _LabelPrice, _mButton);
    };

    struct Gem : GP {
        void ShowBonus(const uMartTemplate& aRow) const;

        Ref<SceneObject> _mFirstFlag;
        /// Each is named for a part of the picture's name of the product that it describes.
        std::vector<Ref<SceneObject>> _mFirstToolTip;
        Ref<Label> _mLabelBounusGem;

        FIELDS(_ObjRoot, _mFirstFlag, _mFirstToolTip, _mLabelBounusGem, _SpriteImg, _LabelName, _LabelPrice, _mButton);
    };

    void Select(int martTID);

    Gem _mGemSlot;
    GP _mGPSlot;
    Ref<GoodsSlotManager> _mManager;

    FIELDS(_mGemSlot, _mGPSlot);
    HANDLERS(SelectGem, SelectGP);
};
