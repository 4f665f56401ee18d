/*
 * Fills the reward tooltips and sizes their backing to the contents. The line tooltip works on a
 * pool of lines that only grows: each fill hides the old ones, reuses them in order and clones the
 * template when the rewards outnumber them. The big tooltip has a fixed set of cells, makes itself
 * their manager, and shows a detail card while one is pressed.
 */
#include "shop/product_tooltip.h"

#include "battleview/cards/card.h"
#include "data/tables/shop_tables.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uProductTooltip);
REGISTER_COMPONENT(uProductTooltip_Big);

namespace {

constexpr int kRowHeight = 54, kRowsMarginX = 130, kRowsMarginY = 38;
constexpr int kCellWidth = 190, kCellsMargin = 65;
constexpr float kDetailScale = 1.5f, kDetailDistance = 500;

}  // namespace

void ListRewards(const RewardList& aRow, const SceneObject& aLineTemplate, Grid& aGrid, Sprite& aBack,
                 std::vector<Ref<uIconLabel>>& aLines) {
    // An earlier, longer row may have left more lines than this one needs, so all are hidden
    // before the reuse.
    for (const auto& line : aLines) line->SetActive(false);
    int widest = 0;
    for (int i = 0; i < aRow.GetRewardCount(); ++i) {
        if (i == std::ssize(aLines)) {
            const Ref<SceneObject> line = aLineTemplate.Clone(aGrid.Object());
            line->ResetLocalTransform();
            aLines.push_back(line->GetComponent<uIconLabel>());
        }
        aLines[i]->SetLabel(*aRow.GetRewardInfo(i));
        const auto text = aLines[i]->Object()->GetComponentInChildren<Label>();
        widest = std::max(widest, static_cast<int>(text->PrintedSize().x));
    }
    aGrid.Reposition();
    // A widest text of 200 and three rewards give 200 + 130 = 330 by 3 * 54 + 38 = 200.
    aBack.SetSize(Vector2(widest + kRowsMarginX, aRow.GetRewardCount() * kRowHeight + kRowsMarginY));
}

void uProductTooltip::SetProductData(const RewardList& aRow) {
    _prIconLabel->SetActive(false);
    ListRewards(aRow, *_prIconLabel, *_GridList, *_SpriteListBG, _mIconLabels);
}

void uProductTooltip::Clear() {
    for (const auto& row : _mIconLabels) row->SetActive(false);
}

void uProductTooltip_Big::SetProductData(const uBoxRewardTemplate& aBox, int aMinCount) {
    _mObjDetailCard->SetActive(false);
    for (int i = 0; i < std::ssize(_mSlots); ++i) {
        const RewardStrData* reward = aBox.GetRewardInfo(i);
        _mSlots[i]->SetManager(this);
        // A cell without a reward is hidden, as it may still show the last box.
        reward ? _mSlots[i]->SetRewardSlot(*reward) : _mSlots[i]->SetActive(false);
    }
    // Two rewards with a minimum of three give 3 * 190 + 65 = 635.
    _mSpriteBG->SetWidth(static_cast<float>(std::max(aBox.GetRewardCount(), aMinCount) * kCellWidth + kCellsMargin));
}

void uProductTooltip_Big::OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& aSlot, int tid) {
    _mObjDetailCard->SetActive(bPress);
    if (!bPress) return;
    _mObjDetailCard->SetLocalScale(Vector3(kDetailScale));
    _mObjDetailCard->SetLocalPosition(aSlot->LocalPosition() - kRight * kDetailDistance);
    _mDetailCard->Initialize_Lobby(tid);
}
