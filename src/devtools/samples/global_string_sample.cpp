#include "devtools/samples/global_string_sample.h"

#include "frame/strings/language_followers.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uKX_GlobalStringSample);

void uKX_GlobalStringSample::OnStart() {
    sMGRGlobalString::RegisterChangeLangCallback({this, &uKX_GlobalStringSample::LanguageChangeCallback});
    RefreshLable();
}

void uKX_GlobalStringSample::OnDestroy() {
    sMGRGlobalString::UnregisterChangeLangCallback({this, &uKX_GlobalStringSample::LanguageChangeCallback});
}

void uKX_GlobalStringSample::RefreshLable() {
    _LabelChangeCnt->SetText(LocalText(_LabelChangeCnt->GetComponent<uGSKEY_ForLabel>()->mGlobalStrKey, mChangeCnt));
}

void uKX_GlobalStringSample::BT_ko() {
    ChangeTo(E_LANGUAGE_MODE::eLM_KR);
}

void uKX_GlobalStringSample::BT_en() {
    ChangeTo(E_LANGUAGE_MODE::eLM_EN);
}

void uKX_GlobalStringSample::BT_jp() {
    ChangeTo(E_LANGUAGE_MODE::eLM_JA);
}

void uKX_GlobalStringSample::ChangeTo(E_LANGUAGE_MODE aeLanguage) {
    sMGRGlobalString::ChangeLanguage(aeLanguage);
    ++mChangeCnt;
    RefreshLable();
}
