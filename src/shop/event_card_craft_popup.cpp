#include "shop/event_card_craft_popup.h"

#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/ui_util.h"
#include "lobby/deck/card_slot.h"
#include "platform/scene/registry.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uEventCardCraftPopup);

namespace {

int CraftCost() {
    return GameValue("legend_craft_cost_gp");
}

}  // namespace

int ShowCraftCard(uCardSlot& aSlot, int aCardTID) {
    const auto card = sMGRUIController::Instance()->FindItem<uCardInfo>(aCardTID);
    aSlot.SetActive(card != nullptr);
    if (!card) {
        Debug::Log(Format("-----------------Card Info NotFound :{0}", aCardTID));
        return 0;
    }
    aSlot.Init(false, false);
    int spare = 0;
    aSlot.SetEventCardCraftSlot(*card, spare);
    return spare;
}

void ShowCraftPrice(uAlignLabel& aLabel) {
    const int cost = CraftCost();
    aLabel.SetText(Format("{0}", cost));
    aLabel.SetTextColor(sMGRProduct::Instance()->ValidBuyGP(cost) ? uUIUtil::_ColorGP : uUIUtil::_ColorNeedCost);
}

void uEventCardCraftPopup::OnEnable() {
    uBasePopup::OnEnable();
    ShowCraftPrice(*_mAlignLabelPrice);
}

void uEventCardCraftPopup::ShowPopup(int aCardTID) {
    ShowCraftCard(*_TargetCard, aCardTID);
    ShowCraftPrice(*_mAlignLabelPrice);
    Open();
}

void uEventCardCraftPopup::OnClick_OK() {
    if (!IsActivePopup()) return;  // a second tap while it closes
    Close();
    if (!_mManager) return;
    const int left = sMGRProduct::Instance()->NotEnoughGP(CraftCost());
    left < 0 ? _mManager->NotEnoughGP(left) : _mManager->Craft();
}
