/*
 * Holds texts by key and by TID and gives them in the current language. InitExplicit picks that
 * language and loads the built-in rows, which LoadExplicit later replaces if the patched table can
 * be read. Both loads pass through ReplaceRows and AddGlobalString, which file one shared row in
 * two maps. ChangeLanguage stores the new language and then calls the listeners, so that they can
 * fetch their texts again. The language is static, while the rows and listeners belong to the
 * instance.
 */
#include "frame/strings/global_string.h"

#include "account/player_manager.h"
#include "frame/strings/global_string_loader.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"

namespace {

using enum E_LANGUAGE_MODE;

struct Language {
    E_LANGUAGE_MODE index;
    std::string_view code;
    /// A device that is set to this code starts in it.
    bool followsDevice = false;
};

// Codes repeat, but no two rows with followsDevice share one, so a device code leads to a single
// language: "ko" gives eLM_KR, not eLM_DEV. Each value of the enum has a row, because GetLangCode
// searches by index.
constexpr Language kLanguages[] = {
    {eLM_UNKNOWN, "en"},  {eLM_DEV, "ko"},      {eLM_KR, "ko", true}, {eLM_EN, "en", true}, {eLM_ZH, "zh"},
    {eLM_JA, "ja", true}, {eLM_NAN, "nan"},     {eLM_DE, "de", true}, {eLM_FR, "fr", true}, {eLM_RU, "ru", true},
    {eLM_ES, "es", true}, {eLM_PT, "pt", true}, {eLM_RSV, "ko"},      {eLM_MAX, "ko"},
};

bool IsFollowed(std::string_view code) {
    return std::ranges::any_of(
        kLanguages, [&](const Language& language) { return language.followsDevice && language.code == code; });
}

std::string FollowedCodes() {
    std::vector<std::string> codes;
    for (const Language& language : kLanguages) {
        if (language.followsDevice && std::ranges::find(codes, language.code) == codes.end())
            codes.emplace_back(language.code);
    }
    return Settings::OneOf(std::move(codes)) + ", alone or with a region, as in ko-KR";
}

// The region is cut off before the check, so "ko-KR" passes as "ko", while "zh" is refused because
// its row does not follow the device.
const bool declaredLanguage = Settings::Declare(
    "Language", {[](std::string_view locale) { return IsFollowed(Device::LanguageOf(locale)); }, FollowedCodes()});

// A choice saved with the player wins, then the device's language, then English. A device set to
// "zh" therefore starts in English.
E_LANGUAGE_MODE StartLanguage() {
    if (sMGRPlayer::Check()) {
        const auto saved = static_cast<E_LANGUAGE_MODE>(sMGRPlayer::Instance()->GetLangIdx());
        if (saved != eLM_UNKNOWN) return saved;
    }
    const std::string device = Device::Language();
    for (const Language& language : kLanguages) {
        if (language.followsDevice && language.code == device) return language.index;
    }
    return eLM_EN;
}

std::string TextOf(const uStrPackCore& row, E_LANGUAGE_MODE language) {
    if (language == eLM_DEV) return row.GSKEY.value_or("");
    // A language without a column falls back to English: eLM_UNKNOWN is -1, so the column becomes
    // 1. A row with too few columns gives an empty text.
    const bool hasColumn = language >= eLM_KR && language < eLM_MAX;
    const auto column = static_cast<size_t>(hasColumn ? language : eLM_EN);
    return column < row.Str.size() ? row.Str[column] : "";
}

uStrPackCore MakeRow(int tid, std::string key, std::string korean, std::string english) {
    uStrPackCore row;
    row.TID = tid;
    row.GSKEY = std::move(key);
    // Str starts out with a place for each language, so these indexes exist; the other languages
    // stay empty.
    row.Str[ToInt(eLM_KR)] = std::move(korean);
    row.Str[ToInt(eLM_EN)] = std::move(english);
    return row;
}

}  // namespace

std::string LocalText(std::string_view key) {
    return sMGRGlobalString::GetLocalString(key, kMissingText);
}

void sMGRGlobalString::OnCreated() {
    if (!mbExplicitInit) Debug::LogError("## Error sMGRGlobalString : Use ExplicitInit on Build ");
}

void sMGRGlobalString::InitExplicit() {
    // Set before Instance() is called, so that OnCreated logs no error if the table is created
    // here.
    mbExplicitInit = true;
    meLanguageIdx = StartLanguage();
    Instance()->ReplaceRows(sMGRGlobalString_Loader::LoadAllResources_rsc());
}

void sMGRGlobalString::LoadExplicit() {
    auto rows = sMGRGlobalString_Loader::LoadAllResources_normal();
    // No rows means that the loader failed, and then the table in use stays.
    if (!rows.empty()) Instance()->ReplaceRows(std::move(rows));
}

void sMGRGlobalString::ReplaceRows(std::vector<uStrPackCore> aRows) {
    mbLoaded = true;
    // Without clearing, the old rows would win, since AddGlobalString keeps the first row of each
    // key and TID.
    mStrDB_byGSKEY.clear();
    mStrDB_byID.clear();
    for (uStrPackCore& row : aRows) AddGlobalString(std::move(row));
}

void sMGRGlobalString::AddGlobalString(uStrPackCore aRow) {
    sMGRGlobalString& table = *Instance();
    table.mbLoaded = true;
    const Row row = std::make_shared<const uStrPackCore>(std::move(aRow));
    if (!row->GSKEY) {
        Debug::LogError(Format("A global string has no key : {0}", row->TID));
    } else if (!table.mStrDB_byGSKEY.try_emplace(*row->GSKEY, row).second) {
        Debug::LogError("A global string repeats the key : " + *row->GSKEY);
    }
    // Independent of the key check: a row that has no key, or repeats one, can still be found by
    // its TID.
    if (!table.mStrDB_byID.try_emplace(row->TID, row).second) {
        Debug::LogError(Format("A global string repeats the TID : {0}", row->TID));
    }
}

// These rows hold Korean and English only. They follow the usual rule for duplicates, and the next
// ReplaceRows drops them.
void sMGRGlobalString::TempString() {
    AddGlobalString(MakeRow(0, "etc_product_view", "자세히", "Detail"));
    AddGlobalString(MakeRow(1, "cashshop_box_open_close", "닫기", "Close"));
    AddGlobalString(MakeRow(2, "etc_web_notice_close", "오늘은 그만보기", "Don't show for today"));
}

void sMGRGlobalString::DestroySingleton() {
    if (const auto forgotten = ForgetInstance()) forgotten->Object()->Destroy();
}

std::string sMGRGlobalString::GetLocalString(std::string_view astrKey, std::string_view astrDefault) {
    // Needs no rows, so the keys show even before a load.
    if (meLanguageIdx == eLM_DEV) return std::string(astrKey);
    const sMGRGlobalString& table = *Instance();
    if (!table.mbLoaded) return {};
    const auto found = table.mStrDB_byGSKEY.find(astrKey);
    // The default serves only for an unknown key; a row whose text is empty gives that empty text.
    return found == table.mStrDB_byGSKEY.end() ? std::string(astrDefault) : TextOf(*found->second, meLanguageIdx);
}

std::string sMGRGlobalString::GetLocalStringByID(int aiTID) {
    const auto& rows = Instance()->mStrDB_byID;
    const auto found = rows.find(aiTID);
    return found == rows.end() ? std::string(kMissingText) : TextOf(*found->second, meLanguageIdx);
}

void sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE aLanguage) {
    // Stored before the calls, because listeners read the current language while they redraw.
    meLanguageIdx = aLanguage;
    Instance()->OnChangeLanguage_ForLabel();
    Instance()->OnChangeLanguage_ForDev();
}

std::string sMGRGlobalString::GetLangCode(E_LANGUAGE_MODE aLanguage) {
    const auto found = std::ranges::find(kLanguages, aLanguage, &Language::index);
    // A number without a row, such as a cast 42, gives "42".
    return found == std::end(kLanguages) ? ToText(ToInt(aLanguage)) : std::string(found->code);
}

void sMGRGlobalString::RegisterChangeLangCallback(ChangeLanguageCallBack aListener) {
    Instance()->OnChangeLanguage_ForDev.Add(std::move(aListener));
}

void sMGRGlobalString::UnregisterChangeLangCallback(const ChangeLanguageCallBack& aListener) {
    // A listener may outlive the table, and then there is no list to leave.
    if (Check()) Instance()->OnChangeLanguage_ForDev.Remove(aListener);
}

void sMGRGlobalString::RegisterChangeLangCallback_ForLabel(ChangeLanguageCallBack aListener) {
    Instance()->OnChangeLanguage_ForLabel.Add(std::move(aListener));
}

void sMGRGlobalString::UnregisterChangeLangCallback_ForLabel(const ChangeLanguageCallBack& aListener) {
    if (Check()) Instance()->OnChangeLanguage_ForLabel.Remove(aListener);
}
