/*
 * Sets up the network library and runs the request queue. Init_Web starts CoInit, which in turn
 * starts the pump, CoRequestUpdate. The pump sends the head of the queue and waits, frame by
 * frame, until mRecvSequence turns true or the time runs out; then it asks the player and sends
 * the same head again. The library's answers come in through EventWebParser and EventWebError,
 * which serve the handlers and the ticket and raise that flag. Only then does the pump remove the
 * head, so the queue's order is the order of sending.
 */
#include "net/web/web_manager.h"

#include "account/player_manager.h"
#include "data/json_parser.h"
#include "frame/define.h"
#include "frame/system_manager.h"
#include "net/cdn/build_version.h"
#include "net/cdn/connecting_info.h"
#include "net/records/account_records.h"
#include "net/records/collection_records.h"
#include "net/web/kept_requests.h"
#include "net/web/log_mask.h"
#include "net/web/network_root.h"
#include "net/web/retry_box.h"
#include "net/web/web_sender.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/core/random.h"
#include "platform/io/http_request.h"
#include "platform/io/local_address.h"
#include "platform/scene/game_time.h"
#include "shop/product_manager.h"

namespace {

void HideIndicator() {
    sMGRSystem::Instance()->SetConnecting(false);
}

std::string WithoutSuffix(const std::string& astrRequest) {
    // A name without a dot stays whole, because find then gives npos: abc.x and abc both become
    // abc.
    return astrRequest.substr(0, astrRequest.find('.'));
}

bool HasHandlers(std::string_view astrRequest) {
    // A name that fails this test skips the handler chain, and with it the log entry about a
    // missing handler. Its ticket is answered all the same.
    return astrRequest != E_REQUEST::eRT_MOCKUP && std::ranges::count(E_REQUEST::kAll, astrRequest) > 0;
}

/// False when the reply names no account, which then stays as it was.
bool StoreLogin(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<LoginAck>(astrJson);
    if (!ack) return false;
    const auto player = sMGRPlayer::Instance();
    player->SetVID(ack->vid);
    player->SetNickName(OrEmpty(ack->nick));
    player->SetCSCode(OrEmpty(ack->cs_code));
    player->SetNickChangedCnt(ack->nickChanged);
    sMGRProduct::Instance()->SetUserGem(ack->curr_gem);
    sMGRProduct::Instance()->SetUserGP(ack->curr_gp);
    player->InitBadgeManager();
    // The minutes left count from the local clock: 90 become 5400 seconds from now. Zero or less
    // stores a default DateTime, which overwrites the block time of an earlier login.
    const double blockedSeconds = static_cast<double>(ack->block_leftmin) * DateTime::kSecondsPerMinute;
    player->SetBlockTime(blockedSeconds > 0 ? Clock::LocalNow().AddSeconds(blockedSeconds) : DateTime());
    return true;
}

std::string LastFour(std::string_view astrText) {
    const std::u32string characters = ToCodePoints(astrText);
    // Counts code points, so no multi-byte character is cut. The minimum keeps the start from
    // wrapping below zero: abcdef gives cdef, and ab stays ab.
    return ToUtf8(characters.substr(characters.size() - std::min<size_t>(4, characters.size())));
}

}  // namespace

void sMGR_Web::OnCreate() {
    Object()->MakePersistent();
    SetApplicationKey(Settings::Get("ApplicationKey"));
}

void sMGR_Web::Init_Web(Action CallBackInit) {
    // A sign-in follows, maybe into another account: the core hash and the login must not show the last one's session,
    // nor go out on its connections.
    if (mWebServer) mWebServer->ForgetSession();
    HttpRequest::CloseKeptConnections();
    StartRoutine(CoInit(std::move(CallBackInit)));
}

void sMGR_Web::Clear_Web() {
    StopAllRoutines();
    // Makes the next Init_Web set the library up again. A head that was waiting for its answer
    // keeps its repeat key, so the next pump sends it as a repeat.
    mbIsInitialized = false;
}

Routine sMGR_Web::CoInit(Action CallBackInit) {
    Debug::LogToFilterTime("=== Web Init : ", "InitStep");
    mWebUrl = sConnectingInfo::WebUrl();
    if (!mbIsInitialized) {
        // The engine layer is an Android phone on every system (platform/app/device.h), and so the library is told.
        const bool isGood = CorvaneSCP::GetInstance()->NetInit(CorvaneSCP::ANDROID, {this, &sMGR_Web::WebInit});
        Debug::LogNet(isGood ? "[ sMGR_Web] android network send init success."
                             : "[sMGR_Web ERROR] android network is not good.");
        co_await NextFrame();
        mbIsInitialized = true;
        CorvaneSCP::GetInstance()->EnableNetwork(ApplicationKey());
    }
    co_await NextFrame();
    CallBackInit();
    // A repeated Init_Web may find the pump still running. Two pumps would send and remove the
    // same head, so a second one is never started.
    if (!mRequestPump.IsRunning()) mRequestPump = StartRoutine(CoRequestUpdate());
    Debug::LogToFilterTime("=== Done", "InitStep");
}

void sMGR_Web::WebInit(const std::string& astrPlatformName, const std::string& astrPlatformID) {
    Debug::LogToFilter("sMGR_Web::WebInit", "Network");
    mWebServer = CorvaneSCP::GetInstance()->getNetWeb();
    mstrPlatformName = astrPlatformName;
    mstrPlatformID = astrPlatformID;
    mWebServer->Init_WebSCP(mWebUrl, sBuildVersion::GetCheckVersion(), {this, &sMGR_Web::EventWebParser},
                            {this, &sMGR_Web::EventWebError});
}

WebTicket sMGR_Web::Enqueue(std::shared_ptr<ReqBase> aRequest, bool abKept) {
    // The record is shared, not copied: a change made to it after this call still reaches a
    // request that has not been sent.
    mRequestBaseList.push_back({.record = std::move(aRequest), .ticket = WebTicket::Issue(), .kept = abKept});
    return mRequestBaseList.back().ticket;
}

void sMGR_Web::QueueKeptRequests() {
    // The head is the login in flight, so the saves go in from the second place on. With the saves
    // A and B the queue becomes login, A, B, and then what was waiting before.
    auto behind = mRequestBaseList.empty() ? mRequestBaseList.end() : std::next(mRequestBaseList.begin());
    for (KeptRequests::Entry& entry : KeptRequests::Of(sMGRPlayer::Instance()->VID())) {
        // A save that was sent in this run and is still waiting is on disk too. After another
        // login it would be queued twice without this comparison of keys.
        const bool isQueued = std::ranges::any_of(
            mRequestBaseList, [&entry](const QueuedRequest& queued) { return queued.repeatKey == entry.key; });
        if (isQueued) continue;
        Debug::LogNet("[Web Resend] unanswered before : " + std::string(entry.request.Name()));
        // As the key is already set, CoSendHead takes this for a resend and does not store it
        // again. The empty handler tells CallbackHandler that the reply is expected, so that it
        // logs no error.
        QueuedRequest kept{.record = std::make_shared<BuildDeckReq>(std::move(entry.request)),
                           .ticket = WebTicket::Issue().OnAnswer([](const std::string&) {}),
                           .repeatKey = std::move(entry.key),
                           .kept = true};
        // An insert invalidates a deque's iterators, so the place is taken anew from its result,
        // one past the new entry.
        behind = std::next(mRequestBaseList.insert(behind, std::move(kept)));
    }
}

Routine sMGR_Web::CoRequestUpdate() {
    for (;;) {
        while (mRequestBaseList.empty()) co_await NextFrame();
        // Must come before the send, as the flag is still up from the last answer. While it is
        // down, TicketInFlight can match the head.
        mRecvSequence = false;
        while (!co_await CoSendHead()) co_await CoAskToRetry();
        // An error code counts as an answer too, so a refused save is also forgotten. This has to
        // precede the removal, which destroys what done refers to.
        if (const QueuedRequest& done = mRequestBaseList.front(); done.kept) KeptRequests::Forget(done.repeatKey);
        mRequestBaseList.pop_front();
    }
}

RoutineOf<bool> sMGR_Web::CoSendHead() {
    QueuedRequest& head = mRequestBaseList.front();
    // Read before SendWeb, which gives the request its key.
    const bool isFirstSend = head.repeatKey.empty();
    const RoutineHandle send = mWebServer->SendWeb(*head.record, head.repeatKey);
    if (isFirstSend && head.kept) KeptRequests::Keep(head.repeatKey, *head.record);
    // Each attempt gets the full time again, not what the last one left over.
    mfTryRequestTime = sfTryRequestTime;
    while (!mRecvSequence && mfTryRequestTime > 0) {
        mfTryRequestTime -= Time::Delta();
        co_await NextFrame();
    }
    // Reached after an answer and after a timeout alike, so that no old attempt runs on beside the
    // next.
    send.Stop();
    co_return mRecvSequence;
}

Routine sMGR_Web::CoAskToRetry() {
    sMGRSystem::Instance()->AllClosePopup();
    HideIndicator();
    // Raised before the box opens, since the box's callback lowers it and the loop below waits for
    // that.
    bRetryPopup = true;
    const Ref<uMessagePopup> box = OpenRetryBox({this, &sMGR_Web::Callback_RetrySend});
    // A scene change destroys the box unanswered.
    while (bRetryPopup && box) {
        // A request that is queued meanwhile raises the indicator, which would cover the box.
        HideIndicator();
        co_await NextFrame();
    }
    // A box that vanished unanswered leaves the flag up. Either way the pump now sends the head
    // again.
    bRetryPopup = false;
}

void sMGR_Web::Callback_RetrySend(E_POPUP_RESULT aResult) {
    // Any other result leaves bRetryPopup up, so CoAskToRetry goes on waiting while the box
    // exists.
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    sMGRSystem::Instance()->SetConnectingDelay(_DEFINE::sfConnectMarkDelayTime);
    mbRetryIndicator = true;
    bRetryPopup = false;
}

WebTicket sMGR_Web::TicketInFlight(std::string_view astrRequest) const {
    // An answered head stays in the queue until the pump's next turn. The flag keeps a second
    // reply of the same name from reaching its ticket.
    if (mRecvSequence || mRequestBaseList.empty()) return {};
    const QueuedRequest& head = mRequestBaseList.front();
    return head.record->Name() == astrRequest ? head.ticket : WebTicket();
}

void sMGR_Web::EventWebParser(const std::string& astrRequest, const std::string& astrJson) {
    const std::string name = WithoutSuffix(astrRequest);
    Debug::LogNet(Format("[Web Recv] /{0} Phasing Class: {1}", name, MaskSecrets(astrJson)));
    const WebTicket ticket = TicketInFlight(name);
    // The handlers of a request that shows no indicator of its own would leave it up.
    if (std::exchange(mbRetryIndicator, false)) HideIndicator();
    try {
        // The account is stored before the handlers run, so they already see the new player.
        if (name == E_REQUEST::eRT_LOGIN) {
            // The kept saves are the signed-in account's: without it, they would go out as the last one's.
            if (StoreLogin(astrJson)) QueueKeptRequests();
        }
        if (HasHandlers(name)) CallbackHandler(name, astrJson);
        ticket.Answer(astrJson);
    } catch (...) {
        // The server has carried the request out, so it must not be sent again.
        EngineLog::CurrentException("the reply to " + name);
        HideIndicator();
        // The code is 0 because the server reported no error, and no error box follows.
        ticket.Fail(0);
    }
    // Comes last, since CallbackHandler still looks up the ticket in flight, and also after an
    // exception; otherwise the pump would time out and send the request again.
    SetRecvSequence(name);
}

void sMGR_Web::EventWebError(const std::string& astrRequest, int aiRetCode, const std::string& astrMessage) {
    const std::string name = WithoutSuffix(astrRequest);
    EngineLog::Warning(Format("[RETURN-CODE] {0} NOT SUCCESS: {1}Server ErrorMsg : {2}", name, aiRetCode, astrMessage));
    // Taken before SetRecvSequence, after which the lookup would give an empty ticket.
    const WebTicket ticket = TicketInFlight(name);
    HideIndicator();
    SetRecvSequence(name);
    ticket.Fail(aiRetCode);
    ShowError(aiRetCode);
}

void sMGR_Web::AddHandler(std::string_view astrRequest, OnWebHandler aHandler) {
    if (!aHandler) return;
    auto& chain = mHandlerDic[std::string(astrRequest)];
    // Each add sweeps out the handlers that have become empty. Equal handlers are not merged: one
    // added twice is called twice.
    std::erase_if(chain, [](const OnWebHandler& present) { return !present; });
    chain.push_back(std::move(aHandler));
}

void sMGR_Web::DeleteHandler(std::string_view astrRequest, const OnWebHandler& aHandler) {
    const auto entry = mHandlerDic.find(astrRequest);
    if (entry == mHandlerDic.end()) return;
    auto& chain = entry->second;
    const auto last = std::find(chain.rbegin(), chain.rend(), aHandler);
    // Removes the latest of equal handlers: A, B, A without A is A, B. A reverse iterator's base
    // lies one past its element, hence the step.
    if (last != chain.rend()) chain.erase(std::next(last).base());
    // An empty chain left in the map would keep CallbackHandler from reporting a missing handler.
    if (chain.empty()) mHandlerDic.erase(entry);
}

void sMGR_Web::CallbackHandler(const std::string& astrRequest, const std::string& astrJson) {
    if (const auto entry = mHandlerDic.find(astrRequest); entry != mHandlerDic.end()) {
        // Handlers add and remove handlers.
        for (const OnWebHandler& handler : std::vector(entry->second)) handler(astrJson);
    } else if (!TicketInFlight(astrRequest).HasHandler()) {
        Debug::LogError("Can not found CallbackHandler : " + astrRequest);
    }
}

WebText sMGR_Web::GetTestDeviceID() const {
    switch (mDeviceIDType) {
        case E_DEVICE_ID::eDI_NORMAL: return Device::Id();
        // New on every call, so a caller that needs the same id twice has to hold on to it.
        case E_DEVICE_ID::eDI_RANDOM: return NewGuid();
        case E_DEVICE_ID::eDI_FIX: return Format("{0}_fix_{1}", Device::Id(), miDeviceFixNumber);
    }
    return std::nullopt;
}

WebText sMGR_Web::GetTestNickName(std::string_view astrServiceID) const {
    switch (mDeviceIDType) {
        case E_DEVICE_ID::eDI_NORMAL: return "VIP_" + LastFour(astrServiceID);
        case E_DEVICE_ID::eDI_RANDOM: return "RND_" + LastFour(astrServiceID);
        // Built from the device id and the chosen number; the service id plays no part here.
        case E_DEVICE_ID::eDI_FIX: return Format("FIX_{0}_{1}", LastFour(Device::Id()), miDeviceFixNumber);
    }
    return std::nullopt;
}

std::string sMGR_Web::_GetURL_byLocalip() {
    const std::string address = LocalAddress();
    Debug::Log(address);
    return Settings::Get(address.starts_with(Settings::Get("OfficeNetwork")) ? "OfficeEndpoint" : "OutsideEndpoint");
}
