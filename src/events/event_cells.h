// What the cells of the windows in this folder have in common.
#pragma once

#include "frame/attach.h"
#include "frame/widgets/reuse_scroll_view_cell.h"

class Label;
class Sprite;
class Toggle;
class uEventBaseInfo;
class uIconLabel;
class uProductTooltip;
struct uBoxRewardTemplate;

/// "3d 5h left".
std::string EndTimeText(double adSeconds);

/// The value of a progress bar; 0 over a target of 0.
inline float ShareOf(int aiCount, int aiTarget) {
    return aiTarget == 0 ? 0 : static_cast<float>(aiCount) / static_cast<float>(aiTarget);
}

/// Gives each line a reward of the box, as far as both go, and hides the others.
void ShowBoxLines(const std::vector<Ref<uIconLabel>>& aLines, const uBoxRewardTemplate& aBox);
/// Null when the row is missing or gives nothing.
const uBoxRewardTemplate* FindFilledBox(int aiBoxTID);
void ShowBoxPicture(const Ref<Sprite>& aSprite, const uBoxRewardTemplate& aBox);
/// The picture and the amount of a box from `FindFilledBox`.
void ShowGpBox(const Ref<Sprite>& aSprite, Label& aAmount, const uBoxRewardTemplate& aBox);
void ShowGemBox(const Ref<Sprite>& aSprite, Label& aAmount, const uBoxRewardTemplate& aBox);

/// Lists a box's contents over a day cell. The toggle's object is the one that moves.
struct DetailTooltip {
    void ToggleOver(const SceneObject& aCell, const uBoxRewardTemplate& aBox) const;
    void Hide() const;

    Ref<Toggle> _mToggle;
    Ref<uProductTooltip> _mTooltip;

    FIELDS(_mToggle, _mTooltip);
};

/// An entry of a window's menu.
class uMenuSlotBase : public UIReuseScrollViewCell {
public:
    static constexpr Color kSelected = Color::FromBytes(255, 205, 86), kUnselected = Color::FromBytes(41, 199, 192);

protected:
    void ShowEntry(const uEventBaseInfo& aInfo, bool abSelected);
    void ShowTitle(std::string_view astrKey, bool abSelected);
    void ShowCountdown(const uEventBaseInfo& aInfo, bool abSelected);
    /// What has ended, or lasts another year, shows none.
    void ShowTimeLeft(double adSeconds, bool abSelected, std::string (*aToText)(double));

    Ref<SceneObject> _mRoot;
    Ref<Label> _LabelTitle, _LabelTime;
    Ref<Sprite> _SpriteOnBG;

    FIELDS(_mRoot, _LabelTitle, _LabelTime, _SpriteOnBG);
};

/// One day's reward, which shows a tooltip for as long as it is held.
class uDaySlotBase : public UIReuseScrollViewCell {
protected:
    /// Shows the sprite of that `E_ATTEND_REWARD_TYPE` alone, and no amount.
    void ShowKind(int aiKind);
    virtual void ReportPress(bool abPressed) = 0;

    Ref<Sprite> _mSpriteGP, _mSpriteGem, _mSpriteSkin, _mSpriteChampSkin, _mSpriteBox;
    Ref<Label> _mLabelGP, _mLabelGem;

private:
    void OnPress(bool abPressed) { ReportPress(abPressed); }
    void OnDragStart() { ReportPress(false); }
    void OnDragOut() { ReportPress(false); }

    FIELDS(_mSpriteGP, _mSpriteGem, _mSpriteSkin, _mSpriteChampSkin, _mSpriteBox, _mLabelGP, _mLabelGem);
    HANDLERS(OnPress, OnDragStart, OnDragOut);
};

/// Gives the grid cells of a template, each with that manager.
template <class Cell, class Manager>
void UseCells(RecyclingGrid& aGrid, const char* astrTemplate, Manager* aManager) {
    aGrid.SetCellFactory({aManager, [grid = aGrid.Object(), astrTemplate, aManager]() -> Ref<SceneObject> {
                              const Ref<Cell> cell = InstantiateUnder<Cell>(astrTemplate, grid);
                              if (!cell) return nullptr;
                              cell->SetManager(aManager);
                              return cell->Object();
                          }});
}
