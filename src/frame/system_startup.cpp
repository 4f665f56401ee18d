// The steps of `sMGRSystem` that the title's start-up runs: the lists, the table patch and the strings.
#include "account/player_manager.h"
#include "account/title/login_steps.h"
#include "account/title/title_scene.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "events/banners/event_banner_manager.h"
#include "events/banners/notice_banner_manager.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/global_string.h"
#include "frame/system_manager.h"
#include "net/cdn/cdn_hash_list.h"
#include "net/cdn/connecting_info.h"
#include "net/records/startup_records.h"
#include "net/web/retry_box.h"
#include "net/web/web_manager.h"

namespace {

// Brings the static tables up to the server's version, loads the strings and then runs the
// callback given to InitStep. RequestCoreHash leads through Ack_COREHASH to CoCheck_BusPatch,
// which finishes at once if the local hash then matches the server's. Otherwise, or when the reply
// holds no hash, RequestVersion leads through Ack_VERSION to CoCheck_TaxiPatch. Both paths meet in
// CompleteStaticPatch. InitStep must come first, since it stores the callback and registers the
// two reply handlers. Tables that cannot be stored or used end the start-up in a quit box, without
// the callback.
constexpr const char* kInitMessages[] = {"login_front_17", "login_front_18", "login_front_19"};

void LogPatch(std::string_view aLine) {
    Debug::LogToFilter(aLine, "Patch");
}

void LogHashes(std::string_view aHeading, std::string_view aSide, const WebText& aHash, const WebText& aServerHash) {
    LogPatch(Format("=== {0} ============================", aHeading));
    LogPatch(Format("=== {0} CoreHash : {1} Server CoreHash : {2}", aSide, aHash, aServerHash));
}

/// The title waits for the patch, so a reply that cannot be read counts as one that says nothing.
template <class Ack>
Ack ReadOrEmpty(const std::string& astrJson) {
    // An empty result and a JsonError are both logged and end in a default Ack. For a core-hash
    // reply that means no hash, which sends Ack_COREHASH on to RequestVersion.
    try {
        if (const auto ack = uJsonParser::Deserialize<Ack>(astrJson)) return *ack;
        Debug::LogError(Format("@@ Error : {0} is empty", TypeName<Ack>()));
    } catch (const JsonError& error) {
        Debug::LogError(Format("@@ Error : {0} cannot be read : {1}", TypeName<Ack>(), error.what()));
    }
    return {};
}

/// A table that cannot be written to its cache file fails again at every try: the player is told, and the start-up
/// ends there.
bool StopIfTablesCannotBeStored() {
    // Reading the flag also clears it, so one failed save is reported once.
    if (!std::exchange(StaticTable::mbSaveFailed, false)) return false;
    Debug::LogError("@@ Error : the tables cannot be stored");
    ShowQuitBox("guide_client_error_06");
    return true;
}

/// Without a good copy of each the session would show raw texts or empty lists, or fail in the lobby and sign in
/// again and again: the player is told instead. A copy that an earlier version stored unchecked is checked here.
bool StopIfATableIsMissing() {
    for (const TableInfo& table : StaticTable::mNeedPatchTypes) {
        const auto text = StaticTable::LoadFromCacherNew(table.TXT_FILEPATH);
        const auto problem =
            text ? StaticTable::ProblemOfTable(table, *text) : std::optional<std::string>("there is no copy");
        if (!problem) continue;
        Debug::LogError(Format("@@ Error : the table {0} cannot be used : {1}", table.TABLE_KEY, *problem));
        ShowQuitBox("guide_client_error_06");
        return true;
    }
    return false;
}

bool IsLanguageOffered(E_LANGUAGE_MODE aeLanguage) {
    // Each language owns one bit, counted from the lowest: a value of 5, binary 101, offers
    // languages 0 and 2 but not 1. The mask keeps the shift count between 0 and 31.
    return (GameValue("trans_language_display") >> (static_cast<int>(aeLanguage) & 31) & 1) != 0;
}

}  // namespace

void sMGRSystem::InitStep(Action Callback_sPatchComplete) {
    mCallback_SPatchComplete = std::move(Callback_sPatchComplete);
    const auto player = sMGRPlayer::Instance();
    player->ClearPlayer();
    // The handlers and managers are set up on the first call only. Later calls just replace the
    // callback, clear the player and apply the volumes again.
    if (!std::exchange(mbInit, true)) {
        const auto web = sMGR_Web::Instance();
        web->Clear_Web();
        sMGRGlobalString::InitExplicit();
        sMGRGameSound::InitExplicit();
        web->AddHandler(E_REQUEST::eRT_COREHASH, {this, &sMGRSystem::Ack_COREHASH});
        web->AddHandler(E_REQUEST::eRT_VERSION, {this, &sMGRSystem::Ack_VERSION});
    }
    sMGRGameSound::Instance()->SetBGMVolume(player->GetBGMVolume());
    sMGRGameSound::Instance()->SetEffectVolume(player->GetEffectVolume());
}

void sMGRSystem::OnDestroy() {
    if (!sMGR_Web::Check()) return;
    // These must name the same request and method pairs that InitStep added.
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_COREHASH, {this, &sMGRSystem::Ack_COREHASH});
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_VERSION, {this, &sMGRSystem::Ack_VERSION});
}

Routine sMGRSystem::CoOpenStep() {
    // Each step is awaited, so the next begins only after the one before it has ended.
    co_await StartRoutine(sConnectingInfo::Init(sStartSetting::StartServerType()));
    co_await StartRoutine(sCdnHashList::Init());
    co_await StartRoutine(sNoticeBannerMgr::Instance()->Init());
    co_await StartRoutine(sEventBannerMgr::Instance()->Init());
}

void sMGRSystem::RequestCoreHash() {
    // The retry runs this same method, so every new attempt is watched for a refusal in the same
    // way.
    StartRoutine(CoOfferAgainIfRefused(sMGR_Web::Instance()->request_COREHASH(), {this, &sMGRSystem::RequestCoreHash}));
}

void sMGRSystem::RequestVersion() {
    StartRoutine(CoOfferAgainIfRefused(sMGR_Web::Instance()->request_VERSION(), {this, &sMGRSystem::RequestVersion}));
}

Routine sMGRSystem::CoOfferAgainIfRefused(WebTicket aTicket, Action aRequestAgain) {
    // Remembered before the wait, to tell afterwards whether the player is still in the scene that
    // asked.
    const Ref<uBaseScene> scene = uScene::CurrScene();
    if (co_await aTicket) co_return;
    // Lets the one-time popups, such as an error box, close before the retry box opens.
    co_await Until([this] { return !GetLastPopup(); });
    // The error's own handling may lead elsewhere.
    if (mbChangeSceneLock || scene != uScene::CurrScene()) co_return;
    // The answer is ignored: whatever closes the box with a result sends the request again.
    OpenRetryBox([aRequestAgain](E_POPUP_RESULT) { aRequestAgain(); });
}

void sMGRSystem::Ack_COREHASH(const std::string& astrJson) {
    const WebText coreHash = ReadOrEmpty<CoreHashAck>(astrJson).coreHash;
    Debug::LogToFilter("Ack_CoreHash : " + OrEmpty(coreHash), "Network");
    if (coreHash) {
        StartRoutine(CoCheck_BusPatch(*coreHash));
    } else {
        RequestVersion();
    }
}

Routine sMGRSystem::CoCheck_BusPatch(std::string aServerCoreHash) {
    Debug::LogToFilterTime("=== BusPatch", "InitStep");
    LogHashes("Check BUS Patch", "CDN", sCdnHashList::Get_CDN_CoreHash(), aServerCoreHash);
    // The CDN is of use only when it holds the very tables that the server plays by.
    if (sCdnHashList::Get_CDN_CoreHash() == aServerCoreHash) co_await StaticTable::Instance()->CoStaticData_Bus_Patch();
    if (StopIfTablesCannotBeStored()) co_return;

    // Read after the CDN patch, so it reflects what that patch stored. If the server has A and the
    // CDN has B, the CDN is skipped, yet a local copy that is already at A still completes here; a
    // local B goes on to RequestVersion.
    const WebText clientHash = StaticTable::GetClientCoreHash();
    LogHashes("Check Taxi Patch", "Local", clientHash, aServerCoreHash);
    if (clientHash == aServerCoreHash) {
        CompleteStaticPatch();
    } else {
        RequestVersion();
    }
    Debug::LogToFilterTime("=== Done BusPatch", "InitStep");
}

void sMGRSystem::Ack_VERSION(const std::string& astrJson) {
    VersionAck ack = ReadOrEmpty<VersionAck>(astrJson);
    Debug::Log("Ack_VERSION");
    // The routine takes the reply by value, because it goes on after this handler has returned.
    StartRoutine(CoCheck_TaxiPatch(std::move(ack)));
}

Routine sMGRSystem::CoCheck_TaxiPatch(VersionAck aAck) {
    co_await StaticTable::Instance()->CoStaticData_Taxi_Patch(OrEmpty(aAck.tableInfoList));
    if (StopIfTablesCannotBeStored()) co_return;
    const WebText clientHash = StaticTable::GetClientCoreHash();
    LogHashes("Check Final Corehash ", "Local", clientHash, aAck.coreHash);
    // A mismatch is only logged. CompleteStaticPatch still checks each needed table before the
    // start-up goes on.
    if (clientHash != aAck.coreHash) LogPatch("## Error : Final Check Failed");
    CompleteStaticPatch();
}

void sMGRSystem::CompleteStaticPatch() {
    if (StopIfATableIsMissing()) return;
    Debug::LogToFilterTime("[CompleteStaticPatch]", "ConInfo");
    sMGRGlobalString::LoadExplicit();
    // Asked only after the tables have passed their check, since the offered languages come from a
    // game value.
    if (!IsLanguageOffered(sMGRGlobalString::GetCurLangIdx())) {
        Debug::Log("Cannot Use Language");
        sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE::eLM_EN);
    }
    // The member is emptied before the callback runs, so a callback that calls InitStep again can
    // store a new one without losing it.
    std::exchange(mCallback_SPatchComplete, {})();
}

void sMGRSystem::SetInitMsg(int aCode) {
    const auto title = uScene::Current<uTitleScene>();
    if (!title) return;
    // With three messages, codes 0 to 2 pass, while -1 and 3 hide the message and never reach the
    // array.
    const bool hasMessage = aCode >= 0 && aCode < std::ssize(kInitMessages);
    title->ShowInitMsg(hasMessage);
    if (hasMessage) title->SetInitMsg(LocalText(kInitMessages[aCode]));
}
