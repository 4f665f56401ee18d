/*
 * Wraps the per-language character check and logs its input and result, with self-checks that run
 * sample names through it and sample words through the ban tables.
 */
#include "lobby/profile/nick_name_validate.h"

#include "data/static_table.h"
#include "frame/log/debug.h"
#include "frame/strings/global_string.h"
#include "net/records/nick_name_rule.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uNickNameValidate);

bool uNickNameValidate::Validate(std::string_view aStr, int aLangCode) {
    Debug::Log(Format("Test Str : {0}", aStr));
    const bool passes = IsWrittenIn(aStr, aLangCode);
    Debug::Log(Format(passes ? "OK! 언어별 입력제한 통과됨: {0}" : "FALSE!! 언어별 입력제한에 걸림 : {0}", aStr));
    return passes;
}

void uNickNameValidate::TestBanName(std::string_view aStr) {
    const bool available = StaticTable::Instance()->IsAvailableName(aStr);
    Debug::Log(Format(available ? "-------AvailableName {0}" : "!!!!!! Ban Name : {0}", aStr));
}

// The names are tried under the Korean rule whatever language is shown. The words repeat in
// different letter cases, so the log tells whether case matters to the ban tables.
void uNickNameValidate::test() {
    for (const char* name : {"가나다", "abcXYZ", "가abc", "똠방각하", "ㄱㄴㄷ", "name1", "Straße", "하늘 바다"})
        Validate(name, ToInt(E_LANGUAGE_MODE::eLM_KR));
    for (const char* word : {"admin", "Admin", "ADMIN", "Wanderer", "운영자", "freegems", "FREEGEMS"})
        TestBanName(word);
}
