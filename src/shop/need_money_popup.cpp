#include "shop/need_money_popup.h"

#include "data/static_table.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/align_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uNeedMoneyPopup);

using enum uNeedMoneyPopup::E_NEED_MONEY_POPUP_TYPE;

void uNeedMoneyPopup::ShowPopup(E_NEED_MONEY_POPUP_TYPE aType, int needGP) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3013");
    Open();
    _mUseGem = _mNeedGP = 0;
    mType = aType;
    _ObjGem->SetActive(aType == GEM);
    _ObjGP->SetActive(aType == GP);
    if (aType == GEM) {
        _LabelGemTitle->SetText(LocalText("popup_Need_GEM_Title"));
        _LabelGemDesc->SetText(LocalText("popup_Need_GEM_Desc"));
        return;
    }
    _LabelGPTitle->SetText(LocalText("popup_Need_GP_Title"));
    _LabelGPDesc->SetText(LocalText("popup_Need_GP_Desc", needGP));
    const int rate = GameValue("gem_to_gp");
    if (rate <= 0) Debug::LogError(Format("uNeedMoneyPopup // gem_to_gp is {0}", rate));
    _mUseGem = rate > 0 ? CeilToInt(static_cast<float>(needGP) / static_cast<float>(rate)) : 0;
    _mNeedGP = needGP;
    _AlignLabelPrice->SetText(rate > 0 ? ToText(_mUseGem) : "-");
}

void uNeedMoneyPopup::OnClick_OK() {
    if (!IsActivePopup()) return;  // a second tap while it closes
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3014");
    Close();
    if (mManager && mType == GEM) mManager->MoveMart();
    if (mManager && mType == GP && _mUseGem > 0) mManager->BuyNeedGP(_mUseGem, _mNeedGP);
}
