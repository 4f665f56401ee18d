#include "shop/global_goods.h"

#include "frame/custom_color.h"
#include "frame/widgets/dynamic_img_num.h"
#include "platform/scene/registry.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uGlobalGoods);

void uGlobalGoods::OnCreate() {
    _ImgNumGP->SetTintColor(CustomColor::GP);
    _ImgNumGem->SetTintColor(CustomColor::Gem);
}

void uGlobalGoods::UpdateGoods(int, int) {
    SetActive(true);
    const auto products = sMGRProduct::Instance();
    miShownGP = products->UserGP();
    miShownGem = products->UserGem();
    _ImgNumGP->SetDImgNumValue(miShownGP, true);
    _ImgNumGem->SetDImgNumValue(miShownGem, true);
}

void uGlobalGoods::OnUpdate() {
    const auto products = sMGRProduct::Instance();
    if (products->UserGP() != miShownGP || products->UserGem() != miShownGem) UpdateGoods(0, 0);
}
