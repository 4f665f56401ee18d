/*
 * Turns an authentication error into a log line and, for most codes, a message box with localised
 * text. Both entry points return whether a box was shown, and the callback is handed on only with
 * a box. On false it is dropped, so the caller must carry on by itself.
 */
#include "account/auth/auth_error_box.h"

#include "frame/popup/message_popup_util.h"
#include "platform/services/identity.h"

namespace {

// A null textKey means the error is logged but shows no box, as when the user cancelled.
struct KnownError {
    AuthError code;
    const char* textKey;
    const char* logLine;
};

constexpr KnownError kKnownErrors[] = {
    {AuthError::AccountExistsWithDifferentCredentials, "guide_client_error_01", "동일한 전자메일 주소가 사용중"},
    {AuthError::CredentialAlreadyInUse, "guide_client_error_03", "이미 다른 Firebase 계정으로 링크된 플랫폼 계정"},
    {AuthError::NetworkRequestFailed, "guide_client_error_04", "네트워크 오류(시간 초과, 연결 불가)"},
    {AuthError::MissingAppToken, "guide_client_error_04", "AuthError.MissingAppToken : 토큰 오류"},
    {AuthError::Cancelled, nullptr, "사용자가 취소"},
};

// The fallback for codes without a row; it logs the bare number, since no description exists.
bool ShowGeneralBox(AuthError code, uBasePopup::ResultCallback callback) {
    Debug::Log(Format("인증 에러 : {0}", static_cast<int>(code)));
    _MessagePopupUtil::Show(LocalText("guide_client_error_05"), std::move(callback));
    return true;
}

}  // namespace

bool ShowAuthErrorBox(AuthError aCode, uBasePopup::ResultCallback aCallback) {
    const auto* known = std::ranges::find(kKnownErrors, aCode, &KnownError::code);
    if (known == std::end(kKnownErrors)) return ShowGeneralBox(aCode, std::move(aCallback));
    Debug::Log(known->logLine);
    if (known->textKey) _MessagePopupUtil::Show(LocalText(known->textKey), std::move(aCallback));
    return known->textKey != nullptr;
}

// While linking, a missing token gets the general text guide_client_error_05 in place of the
// network text guide_client_error_04 that ShowAuthErrorBox would show.
bool ShowLinkErrorBox(AuthError aCode, uBasePopup::ResultCallback aCallback) {
    if (aCode == AuthError::MissingAppToken) return ShowGeneralBox(aCode, std::move(aCallback));
    return ShowAuthErrorBox(aCode, std::move(aCallback));
}
