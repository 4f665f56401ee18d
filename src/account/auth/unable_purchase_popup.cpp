/*
 * Links the guest's account from the popup's buttons and then reports it to the server. The
 * connecting indicator goes on in BeginLink and stays on through the link and the report, until
 * Ack_OAUTHSIGN or a link error turns it off.
 */
#include "account/auth/unable_purchase_popup.h"

#include "account/auth/auth_error_box.h"
#include "account/auth/auth_manager.h"
#include "frame/system_manager.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uUnablePurchasePopup);

namespace {

Ref<uAuthManager> Auth() {
    return sMGRSystem::Instance()->_sAuthManger();
}

}  // namespace

void uUnablePurchasePopup::OnClick_Link_Google() {
    if (BeginLink()) Auth()->LinkGoogle({this, &uUnablePurchasePopup::OnCompleteLinkFireBase});
}

void uUnablePurchasePopup::OnClick_Link_Facebook() {
    if (BeginLink()) Auth()->LinkFacebook({this, &uUnablePurchasePopup::OnCompleteLinkFireBase});
}

// An account that is linked already skips the provider and goes straight to the report, since
// LinkGoogle and LinkFacebook would not call back.
bool uUnablePurchasePopup::BeginLink() {
    sMGRSystem::Instance()->SetConnecting(true);
    if (Auth()->IsLinked()) ReportLink();
    return !Auth()->IsLinked();
}

void uUnablePurchasePopup::OnCompleteLinkFireBase(AuthError aCode) {
    // Hosted by the system, since the popup may have been closed meanwhile and the indicator must still go.
    sMGRSystem::Instance()->StartRoutine(ShowLinkPopup(aCode));
}

Routine uUnablePurchasePopup::ShowLinkPopup(AuthError aCode) {
    co_await NextFrame();
    if (aCode == AuthError::None) co_return ReportLink();
    sMGRSystem::Instance()->SetConnecting(false);
    // A cancellation opens no box and gives false, so the popup stays open for another try.
    if (ShowLinkErrorBox(aCode, {this, &uUnablePurchasePopup::OptionErrorCallBack})) Close();
}

void uUnablePurchasePopup::ReportLink() {
    sMGR_Web::Instance()->request_OAUTHSIGN().OnAnswer({this, &uUnablePurchasePopup::Ack_OAUTHSIGN});
}

void uUnablePurchasePopup::Ack_OAUTHSIGN(const std::string&) {
    Debug::Log("Ack_OAUTHSIGN");
    sMGRSystem::Instance()->SetConnecting(false);
    Debug::Log(Format("loginType : {0}", Auth()->LoginType()));
    Close();
}

void uUnablePurchasePopup::OptionErrorCallBack(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    // Ending the provider sessions lets the player pick a different account when the popup is open
    // again.
    Auth()->SignOutPlatform();
    Open();
}
