// The string table and the current language. To look a text up, "local_text.h" is enough.
#pragma once

#include <unordered_map>

#include "frame/singleton.h"
#include "frame/strings/local_text.h"

/// The columns of the table. `eLM_DEV` shows the keys themselves.
NAMED_ENUM(E_LANGUAGE_MODE, eLM_UNKNOWN = -1, eLM_DEV = -99, eLM_KR = 0, eLM_EN, eLM_ZH, eLM_JA, eLM_NAN, eLM_DE,
           eLM_FR, eLM_RU, eLM_ES, eLM_PT, eLM_RSV, eLM_MAX);

/// One key with its text in every language.
struct uStrPackCore {
    int TID = 0;
    std::optional<std::string> GSKEY;
    int Order = 0;
    std::vector<std::string> Str = std::vector<std::string>(ToInt(E_LANGUAGE_MODE::eLM_MAX));

    FIELDS(TID, GSKEY, Order, Str);
};

using ChangeLanguageCallBack = Action;

class sMGRGlobalString : public InstanceSingleton_ever<sMGRGlobalString> {
public:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Row = std::shared_ptr<const uStrPackCore>;
    using RowsByKey = std::unordered_map<std::string, Row, KeyHash, std::equal_to<>>;

    /// Picks the start language and loads the built-in rows, which serve until the tables are patched.
    static void InitExplicit();
    static bool IsExplicitInit() { return mbExplicitInit; }
    /// Replaces every row with those of the patched table. When that cannot be read, the present rows stay.
    static void LoadExplicit();
    /// Of two rows with one key, or one TID, the first stays.
    static void AddGlobalString(uStrPackCore aRow);
    static void TempString();
    static void DestroySingleton();

    /// Empty while no rows have ever been loaded.
    static std::string GetLocalString(std::string_view astrKey, std::string_view astrDefault);
    static std::string GetLocalStringByID(int aiTID);
    static const RowsByKey& GetAllStrDB() { return Instance()->mStrDB_byGSKEY; }

    /// Tells the label listeners, then the others. It does not save the choice.
    static void ChangeLanguage(E_LANGUAGE_MODE aLanguage);
    static E_LANGUAGE_MODE GetCurLangIdx() { return meLanguageIdx; }
    static std::string GetCurLangCode() { return GetLangCode(meLanguageIdx); }
    static std::string GetLangCode(E_LANGUAGE_MODE aLanguage);

    static void RegisterChangeLangCallback(ChangeLanguageCallBack aListener);
    static void UnregisterChangeLangCallback(const ChangeLanguageCallBack& aListener);
    static void RegisterChangeLangCallback_ForLabel(ChangeLanguageCallBack aListener);
    static void UnregisterChangeLangCallback_ForLabel(const ChangeLanguageCallBack& aListener);

    void OnCreated() override;

private:
    void ReplaceRows(std::vector<uStrPackCore> aRows);

    static inline bool mbExplicitInit = false;
    static inline E_LANGUAGE_MODE meLanguageIdx = E_LANGUAGE_MODE::eLM_EN;

    bool mbLoaded = false;
    RowsByKey mStrDB_byGSKEY;
    std::unordered_map<int, Row> mStrDB_byID;
    CallbackList<> OnChangeLanguage_ForLabel;
    CallbackList<> OnChangeLanguage_ForDev;
};
