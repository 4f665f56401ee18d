// A guest may not buy with real money: the shop opens this in place of the store, to offer linking the account.
#pragma once

#include "frame/popup/base_popup.h"

enum class AuthError : int32_t;

class uUnablePurchasePopup : public uBasePopup {
public:
    static constexpr const char* kTemplate = "prefabUI/Popup/prPopup_UnablePurchase";

    bool OneTimePopup() const override { return false; }

    void OnClick_Link_Google();
    void OnClick_Link_Facebook();
    void OnClick_Close() { Close(); }

private:
    /// False when the account is linked already, and only the server has yet to hear of it.
    bool BeginLink();
    void OnCompleteLinkFireBase(AuthError aCode);
    Routine ShowLinkPopup(AuthError aCode);
    void ReportLink();
    void Ack_OAUTHSIGN(const std::string& astrJson);
    void OptionErrorCallBack(E_POPUP_RESULT aResult);

    HANDLERS(OnClick_Link_Google, OnClick_Link_Facebook, OnClick_Close);
};
