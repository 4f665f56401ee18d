// A card of the collection with its copies and marks: in the card book, the shop, rewards and the legend craft.
#pragma once

#include "platform/scene/component.h"

class Label;
class ProgressBar;
class uAlignLabel;
class uCard;
class uCardInfo;
class uDynamicImgFraction;

/// The card is 330 by 460, and its bar ends 300 below the middle.
class uCardSlot : public Component {
public:
    static constexpr std::string_view kTemplate = "prefabUI/SlotUI/CardSlot_0314";

    void Init(bool abKeepCollider, bool abKeepPanel);
    void Clear();

    void SetEditCardSlot(const uCardInfo& aCard);
    /// As if the player held that many copies.
    void SetRewardCardSlot(const uCardInfo& aCard, int aiTotalCount);
    void SetDailyCardSlot(const uCardInfo& aCard);
    void SetCraftCardSlot(const uCardInfo& aCard, const uCardInfo& aTarget);
    void SetEventCardCraftSlot(const uCardInfo& aCard, int& aiSpareCount);

    void ShowRoot(bool abShow) { _ObjRoot->SetActive(abShow); }
    /// Marks the card as being in the deck.
    void ShowUsedMark(bool abUsed);
    void ShowNewMark() { _ObjNewCard->SetActive(true); }

    Ref<uCard> Card() const { return _mCard; }
    /// `_DEFINE::siVoid_Value` while it shows none.
    int CardTID() const;

private:
    void ShowFace(const uCardInfo& aCard);
    void ShowOwned(const uCardInfo& aCard, int aiTotalCount);
    void ShowNotOwned(const uCardInfo& aCard);

    Ref<SceneObject> _ObjRoot, _ObjSourceMark, _ObjCreateMark, _ObjNoneMinionCardMark, _ObjNoneRaceMinionCardMark,
        _ObjNoneSkillCardMark, _ObjNoneDailyCard, _ObjUsedRaceCardMark, _ObjUsedCardMark;
    Ref<uAlignLabel> _LabelSkillPrice;
    Ref<SceneObject> _ObjNewCard;
    Ref<ProgressBar> _SliderNomal, _SliderUpgrade, _SliderMax, _SliderCreate;
    /// The first two stay empty, as digit sprites show their numbers.
    Ref<Label> _LabelNomal, _LabelUpgrade, _LabelMax, _LabelCreate;
    Ref<SceneObject> _transCardPos;
    Ref<uDynamicImgFraction> _DImgFrcition_Value_normal, _DImgFrcition_Value_upgrade;
    Ref<uCard> _mCard;

    FIELDS(_ObjRoot, _ObjSourceMark, _ObjCreateMark, _ObjNoneMinionCardMark, _ObjNoneRaceMinionCardMark,
           _ObjNoneSkillCardMark, _ObjNoneDailyCard, _ObjUsedRaceCardMark, _ObjUsedCardMark, _LabelSkillPrice,
           _ObjNewCard, _SliderNomal, _SliderUpgrade, _SliderMax, _SliderCreate, _LabelNomal, _LabelUpgrade, _LabelMax,
           _LabelCreate, _transCardPos, _DImgFrcition_Value_normal, _DImgFrcition_Value_upgrade, _mCard);
};
