// The localised texts, and the current language.
#pragma once

#include "frame/singleton.h"

NAMED_ENUM(E_LANGUAGE_MODE, eLM_UNKNOWN = -1, eLM_DEV = -99, eLM_KR = 0, eLM_EN, eLM_ZH, eLM_JA, eLM_NAN, eLM_DE,
           eLM_FR, eLM_RU, eLM_ES, eLM_PT, eLM_RSV, eLM_MAX);

// TODO(#6): the table, its lookups and the language listeners.
class sMGRGlobalString : public InstanceSingleton_ever<sMGRGlobalString> {
public:
    static E_LANGUAGE_MODE GetCurLangIdx() { return meLanguageIdx; }
    static void ChangeLanguage(E_LANGUAGE_MODE aeLanguage) { meLanguageIdx = aeLanguage; }

private:
    static inline E_LANGUAGE_MODE meLanguageIdx = E_LANGUAGE_MODE::eLM_EN;
};
