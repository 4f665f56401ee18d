// The craft panel, on which spare copies of one minion become a copy of another of its grade.
#pragma once

#include "frame/define.h"
#include "lobby/deck/card_parts.h"

class Label;
class ProgressBar;
class uIconLabel;
struct CardPrice;

class ExchangePanel {
public:
    void Init();
    void Open();
    void Close() { _ObjRoot->SetActive(false); }
    bool IsOpen() const { return _ObjRoot->IsActiveSelf(); }
    /// Shows it, or hides it again.
    void ShowToolTip() { SetToolTip(!bToggle); }
    void CloseToolTip() { SetToolTip(false); }

    void SetExchangeTarget(int aiCardTID);
    /// With `abCheck`, a card that cannot serve is refused with a toast.
    void SetExchangeSource(int aiCardTID, bool abCheck);
    void ClearExchangeSource();

    int SourceCardTID() const { return _SourceCardTID; }
    int TargetCardTID() const { return _TargetCardTID; }
    const CardPtr& TargetCardInfo() const { return _TargetCardInfo; }

    /// Where the card book stands meanwhile.
    Ref<SceneObject> _TransCardList;
    /// The drop areas of the source and of the target.
    Ref<SceneObject> _ObjLeft, _ObjRight;

private:
    void SetToolTip(bool abShow);
    void ShowPrice(const CardPrice& aPrice, bool abHasSource);

    Ref<SceneObject> _ObjRoot, _ObjInfo;
    std::vector<Ref<SceneObject>> _TransLeftCard;
    Ref<SceneObject> _TransResCard;
    Ref<Label> _LabelSourceCardCount;
    Ref<ProgressBar> _ProgressTargetCard;
    Ref<Label> _LabelTargetCardCount;
    Ref<uIconLabel> _EnableIconLabel, _DisableIconLabel;
    Ref<SceneObject> _EnableBtn, _DisableBtn;

    int _SourceCardTID = _DEFINE::siVoid_Value, _TargetCardTID = _DEFINE::siVoid_Value;
    CardPtr _TargetCardInfo;
    bool bToggle = false;
    std::vector<Ref<uCard>> _LeftCards;
    Ref<uCard> _RightCard;

    FIELDS(_ObjRoot, _ObjInfo, _TransLeftCard, _TransResCard, _TransCardList, _ObjLeft, _ObjRight,
           _LabelSourceCardCount, _ProgressTargetCard, _LabelTargetCardCount, _EnableIconLabel, _DisableIconLabel,
           _EnableBtn, _DisableBtn);
};
