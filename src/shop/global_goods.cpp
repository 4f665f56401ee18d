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
    _ImgNumGP->SetDImgNumValue(sMGRProduct::Instance()->UserGP(), true);
    _ImgNumGem->SetDImgNumValue(sMGRProduct::Instance()->UserGem(), true);
}
