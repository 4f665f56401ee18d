/*
 * Redraws labels, pictures and texts written from code when the language changes. Each component
 * registers a listener with sMGRGlobalString and removes the same pair of object and method when
 * it is destroyed, so that no call reaches a dead component. Labels and pictures also draw once on
 * creation, whereas uGSKEY_Parent only registers.
 */
#include "frame/strings/language_followers.h"

#include "frame/strings/global_string.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uGSKEY_ForLabel);
REGISTER_COMPONENT(uGSIMG_ForObject);
REGISTER_COMPONENT(uGSKEY_Parent);

void uGSKEY_ForLabel::OnCreate() {
    sMGRGlobalString::RegisterChangeLangCallback_ForLabel({this, &uGSKEY_ForLabel::OnChangeLanguage_ForLabel});
    AutoTranslate();
}

void uGSKEY_ForLabel::OnDestroy() {
    sMGRGlobalString::UnregisterChangeLangCallback_ForLabel({this, &uGSKEY_ForLabel::OnChangeLanguage_ForLabel});
}

void uGSKEY_ForLabel::AutoTranslate() {
    if (mGlobalStrKey.empty()) Debug::LogWarning("### Warning : Blank Base String : " + Name());
    GetLabel().SetText(mGlobalStrKey.empty() ? "" : LocalText(mGlobalStrKey));
}

void uGSKEY_ForLabel::LabelToGSKEY() {
    // Only the key changes; the label is not redrawn until the next AutoTranslate.
    mGlobalStrKey = GetLabel().Text();
}

Label& uGSKEY_ForLabel::GetLabel() {
    // Looked up on first use and then kept. The object has to carry a Label.
    if (!mLabel_caching) mLabel_caching = GetComponent<Label>();
    return *mLabel_caching;
}

void uGSIMG_ForObject::OnCreate() {
    sMGRGlobalString::RegisterChangeLangCallback_ForLabel({this, &uGSIMG_ForObject::AutoTranslate});
    AutoTranslate();
}

void uGSIMG_ForObject::OnDestroy() {
    sMGRGlobalString::UnregisterChangeLangCallback_ForLabel({this, &uGSIMG_ForObject::AutoTranslate});
}

void uGSIMG_ForObject::AutoTranslate() {
    const int language = ToInt(sMGRGlobalString::GetCurLangIdx());
    for (const auto& image : _LocalImgs) {
        // The negative languages, eLM_DEV and eLM_UNKNOWN, show every picture at once. With three
        // pictures, eLM_JA at index 3 shows none.
        if (image) image->SetActive(language < 0);
    }
    // One picture may stand at several indexes, so it is shown only after all are hidden.
    if (language >= 0 && language < std::ssize(_LocalImgs) && _LocalImgs[language])
        _LocalImgs[language]->SetActive(true);
}

void uGSKEY_Parent::OnStart() {
    Debug::Log("uGSKEY_Parent : " + Name());
    // A derived class that overrides OnStart has to call this one too, or its OnChangeLanguage is
    // not registered.
    sMGRGlobalString::RegisterChangeLangCallback({this, &uGSKEY_Parent::OnChangeLanguage});
}

void uGSKEY_Parent::OnDestroy() {
    sMGRGlobalString::UnregisterChangeLangCallback({this, &uGSKEY_Parent::OnChangeLanguage});
}
