// One entry of a reward string, as a picture with a name and an amount.
#pragma once

#include "frame/custom_color.h"
#include "platform/scene/component.h"

class Label;
class Sprite;
class uCard;
struct RewardStrData;

class PackageRewardSlotManager {
public:
    virtual void OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& aSlot, int tid) = 0;

protected:
    ~PackageRewardSlotManager() = default;
};

/// "prefabUI/SlotUI/prPackageRewardSlot" is one, 180 by 260.
class uPackageRewardSlot : public Component {
public:
    /// It hears of presses on a cell that shows one particular card.
    void SetManager(Ref<PackageRewardSlotManager> aManager) { _mManager = std::move(aManager); }
    void SetRewardSlot(const RewardStrData& aReward);
    /// An unknown type, or a TID without a row, draws an empty cell.
    void SetRewardSlot(std::string_view aType, std::string_view aValue, std::string_view aOpt1, std::string_view aOpt2);

    /// Until the next reward is set.
    void HideName();

    void OnPress(bool bPress);
    void OnDragOver() { OnPress(true); }
    void OnDragOut() { OnPress(false); }

private:
    static constexpr Color GradeNormalBG = CustomColor::GradeNormal, GradeRareBG = CustomColor::GradeRare,
                           GradeHeroBG = CustomColor::GradeHero, GradeLegendBG = CustomColor::GradeLegend;

    void HideAll();
    void ShowDelivery(std::string_view aSchedule);
    /// These two tell whether the type is one of theirs.
    bool ShowCurrency(std::string_view aType, std::string_view aAmount);
    bool ShowRandomCards(std::string_view aType, std::string_view aAmount);
    void ShowCard(int aTID, std::string_view aAmount);
    void ShowChampion(int aTID);
    void ShowChampionSkin(int aTID);
    void ShowAccessory(int aTID);
    void ShowBox(int aTID);

    Ref<Sprite> _SpriteStar, _SpriteGoods, _SpriteSkin, _SpriteChamp, _SpriteCard, _SpriteCardBG;
    Ref<SceneObject> _ObjCard;
    Ref<uCard> _mCard;
    Ref<Label> _LabelDesc, _LabelName, _LabelAmount, _LabelGoodsName;
    Ref<PackageRewardSlotManager> _mManager;

    FIELDS(_SpriteStar, _SpriteGoods, _SpriteSkin, _SpriteChamp, _SpriteCard, _SpriteCardBG, _ObjCard, _mCard,
           _LabelDesc, _LabelName, _LabelAmount, _LabelGoodsName);
    HANDLERS(OnPress, OnDragOver, OnDragOut);
};
