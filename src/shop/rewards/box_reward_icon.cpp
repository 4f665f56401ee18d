/*
 * Sets the picture of a reward box and lets the box's first reward decide whether an amount is
 * shown, in the colour of GP or of gems.
 */
#include "shop/rewards/box_reward_icon.h"

#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "frame/custom_color.h"
#include "frame/widgets/ui_util.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uBoxRewardIcon);

void uBoxRewardIcon::Init(const uBoxRewardTemplate& aBox, bool bGoods) {
    uUIUtil::SetProductImage(_mSpriteImg, uUIUtil::kProductAtlas, aBox.ms_reward_img);
    const RewardStrData* first = aBox.GetRewardInfo(0);
    // Without a first reward only the picture is set.
    if (!first) return;
    _mObjTooltip->SetActive(!bGoods);

    const bool gp = first->Type == E_PRODUCT_CONTENT_TYPE_NAME::e_GP;
    const bool currency = gp || first->Type == E_PRODUCT_CONTENT_TYPE_NAME::e_GEM;
    _mLabelAmount->SetActive(currency);
    if (!currency) return;
    // For 500 GP the text is "[FFC600]500", where the bracketed part sets the colour.
    _mLabelAmount->SetText(Format(gp ? "[FFC600]{0}" : "[63DBF6]{0}", first->Value));
    _mSpriteAmountBG->SetColor(gp ? CustomColor::GP : CustomColor::Gem);
}
