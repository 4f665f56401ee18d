/*
 * Fills the purchase question for one champion and passes a confirmed purchase to the manager. The
 * popup is reused, so each opening has to overwrite what the last one showed.
 */
#include "lobby/champions/champ_display_popup.h"

#include "data/static_table.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/ui_util.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uChampDisplayPopup);

namespace {

constexpr int kNoSkin = -1;
constexpr std::string_view kGPIcon = "NewLobby_Icon_GP";

}  // namespace

void uChampDisplayPopup::ShowChampPopup(int aiChampTID) {
    const auto* champion = FindRow<uChampTemplate>(aiChampTID);
    const auto* product = champion ? FindRow<uMartTemplate>(champion->miMartTID) : nullptr;
    // Tested before Open, so that a champion that cannot be sold leaves no empty popup on screen.
    if (!product) return;
    Open();
    const auto* skin = FindRow<uSkinTemplate>(champion->miDefaultSkinTID);
    PopupTitle->SetText(LocalText("Purchase_Desc", LocalText(product->ms_product_name)));
    // A missing default skin clears the name, lest the previous champion's picture stay.
    PopupImg->SetSpriteName(skin ? skin->ms_image_small : "");
    PopupImg->SetNativeSize();
    PopupSkinImg->SetActive(false);
    PopupName->SetText(LocalText(champion->mstrName));
    PopupPrice->SetText(ToText(product->mi_cost_gp));
    PopupPriceType->SetSpriteName(kGPIcon);
    PopupPriceType->SetNativeSize();

    // Bound once; a later opening changes only the product.
    auto& calls = _PopupBtn->onClick.calls;
    if (calls.empty()) {
        // The arguments follow the parameters of OnClick_Popup_OK: product first, then skin.
        _PopupBtn->onClick.Set(uUIUtil::Event::Create(this, "OnClick_Popup_OK", {product->mi_tid, kNoSkin}));
    } else {
        // Binding again is needless, as the skin stays -1 for every champion.
        calls[0].args.at(0) = product->mi_tid;
    }
}

void uChampDisplayPopup::OnClick_Popup_OK(int aiMartTID, int aiSkinTID) {
    Close();
    if (_mManager) _mManager->BuyChampSkin(aiMartTID, aiSkinTID);
}
