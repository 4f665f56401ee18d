// The client of the web API: it sends the queued requests one at a time and hands out their replies.
#pragma once

#include <deque>
#include <map>

#include "frame/popup/base_popup.h"
#include "frame/singleton.h"
#include "frame/start_setting.h"
#include "net/records/web_record.h"
#include "net/web/request_names.h"
#include "net/web/web_ticket.h"

class NetWebSCP;

NAMED_ENUM(E_DEVICE_ID, eDI_NORMAL, eDI_RANDOM, eDI_FIX);

/// A reply goes to the handlers of its request's name, and then to the ticket of the request itself.
/// An error code goes through the error table instead and fails the ticket. Silence opens the retry box.
class sMGR_Web : public InstanceSingleton<sMGR_Web> {
public:
    using OnWebHandler = WebTicket::Handler;

    static constexpr float sfTryRequestTime = 10;
    static constexpr const char* mGuestMethod = "guest";
    static constexpr const char* mFacebookMethod = "facebook";

    void OnCreate() override;

    /// Needs the connecting info. Requests that were queued earlier leave from now on, without the session of the
    /// last login.
    void Init_Web(Action CallBackInit);
    /// Stops sending. The queue and the handlers stay.
    void Clear_Web();

    static bool mbInit() { return mbIsInitialized; }
    static const WebText& GetWebUrl() { return mWebUrl; }
    static const WebText& mPlatformName() { return mstrPlatformName; }
    static const WebText& mPlatformID() { return mstrPlatformID; }

    /// For every reply of that name, whoever asked. A handler goes with its object.
    void AddHandler(std::string_view astrRequest, OnWebHandler aHandler);
    void DeleteHandler(std::string_view astrRequest, const OnWebHandler& aHandler);

    // Start-up
    WebTicket request_COREHASH();
    WebTicket request_VERSION();
    WebTicket request_LOGIN();

    // Account
    WebTicket request_OAUTHSIGN();
    WebTicket request_NICKCHANGE(const std::string& astrNick);
    WebTicket request_PROFILE();
    WebTicket request_PUSH_LIST();
    WebTicket request_LOBBY_INFO();

    // Collection
    WebTicket request_CARD_LIST();
    WebTicket request_CHAMP_LIST();
    WebTicket request_SKIN_LIST();
    WebTicket request_CHANGE_SKIN(int aiSkinType, int aiSkinTID);
    WebTicket request_CHANGE_CHAMP_SKIN(int aiChampTID, int aiSkinTID);
    WebTicket request_CHAMP_DECK(int aiChampClass);
    WebTicket request_BUILD_DECK(int aiChampClass, int aiDeckIndex, const WebText& astrDeckName,
                                 const WebList<int>& aAddCardList, const WebList<int>& aRemoveCardList);
    WebTicket request_UPGRADE_CARD(int aiCardTID);
    WebTicket request_CARD_CRAFT(int aiSrcCardTID, int aiTargetCardTID);
    WebTicket request_CARD_ACTIVE(int aiCardTID);
    /// The record has no field for the card.
    WebTicket request_EVENT_CARD_CRAFT(int aiTargetCardTID);

    // Matches
    WebTicket request_MY_STATUS();
    WebTicket request_JOIN_ROOM(int aiChampIndex, int aiDeckIndex);
    WebTicket request_GAME_RESULT(const WebText& astrRoomKey);
    WebTicket request_RANKING_LIST(bool abPrevSeason, int aiStartIndex, int aiEndIndex);

    // Shop
    WebTicket request_GEM_LIST();
    WebTicket request_PACKAGE_LIST();
    WebTicket request_SKIN_MART_INFO();
    WebTicket request_DAILY_MART_INFO();
    WebTicket request_DAILY_MART_BUY(int aiSlotIndex, int aiCount);
    WebTicket request_SHOP_BUY_PRODUCT(int aiMartTID, int aiCount, const WebText& astrReceipt);
    WebTicket request_GEM_TO_GP(int aiUseGem, int aiAddGP);

    // Rewards and mail
    WebTicket request_REWARD_BOX_UNLOCK(int aiSlotIndex);
    WebTicket request_REWARD_BOX_OPEN_NOW(int aiSlotIndex, int aiUseGem);
    WebTicket request_REWARD_BOX_OPEN(int aiSlotIndex);
    WebTicket request_SHARE_REWARD();
    WebTicket request_BUFF_LIST();
    WebTicket request_DAILY_PRIZE_LIST();
    WebTicket request_DAILY_PRIZE_SOLDOUT_LIST();
    WebTicket request_MAIL_LIST();
    WebTicket request_RECIVE_MAIL(int aiMailID);

    // Achievements and events
    WebTicket request_TUTORIAL_LIST();
    WebTicket request_COMPLETE_TUTORIAL(int aiAchieveTID);
    WebTicket request_ACHIEVE_LIST();
    WebTicket request_ACHIEVE_LEVELUP_LIST();
    WebTicket request_ACHIEVE_REWARD(int aiAchieveTID);
    WebTicket request_QUEST_REFRESH(int aiQuestTID, int aiSlotID);
    WebTicket request_ACHIEVE_EVENT_LIST();
    WebTicket request_ATTENDANCE_REWARD(int aiAchieveTID);
    WebTicket request_EVENT_REWARD(int aiAchieveTID);
    WebTicket request_SFG_LIST();
    WebTicket request_SFG_UPDATE(int aiSfgTID);
    WebTicket request_SFG_REWARD(int aiSfgTID);

    // What the network library calls
    void WebInit(const std::string& astrPlatformName, const std::string& astrPlatformID);
    void EventWebParser(const std::string& astrRequest, const std::string& astrJson);
    void EventWebError(const std::string& astrRequest, int aiRetCode, const std::string& astrMessage);
    /// A handler that throws ends the chain.
    void CallbackHandler(const std::string& astrRequest, const std::string& astrJson);
    void SetRecvSequence(std::string_view /*astrRequest*/) { mRecvSequence = true; }

    // What the boxes' OK buttons do
    static void Callback_LoginScene(E_POPUP_RESULT aResult);
    static void Callback_LogOut(E_POPUP_RESULT aResult);
    static void Callback_Quit(E_POPUP_RESULT aResult);
    static void Callback_DeleteUser(E_POPUP_RESULT aResult);
    static void Callback_MoveMarket(E_POPUP_RESULT aResult);
    void Callback_RetrySend(E_POPUP_RESULT aResult);

    // For the developer login
    WebText GetTestDeviceID() const;
    WebText GetTestNickName(std::string_view astrServiceID) const;
    static void TestUpdatePopup();
    static std::string _GetURL_byLocalip();

    E_START_SERVER_TYPE mServerType = {};
    E_DEVICE_ID mDeviceIDType = E_DEVICE_ID::eDI_NORMAL;
    int miDeviceFixNumber = 0;

private:
    struct QueuedRequest {
        std::shared_ptr<ReqBase> record;
        WebTicket ticket;
        /// Given by its first send, and shown by every resend, so that the server carries the request out once.
        std::string repeatKey = {};
        /// Kept on disk from its first send until it is answered (`KeptRequests`).
        bool kept = false;
    };

    WebTicket Enqueue(std::shared_ptr<ReqBase> aRequest, bool abKept = false);
    /// Right behind the login in flight, before whatever its handlers queue.
    void QueueKeptRequests();
    Routine CoInit(Action CallBackInit);
    Routine CoRequestUpdate();
    /// False when the time ran out.
    RoutineOf<bool> CoSendHead();
    Routine CoAskToRetry();
    /// An empty ticket unless the request in flight has that name.
    WebTicket TicketInFlight(std::string_view astrRequest) const;
    static void ShowError(int aiRetCode);

    static inline Ref<NetWebSCP> mWebServer;
    static inline WebText mWebUrl, mstrPlatformName, mstrPlatformID;
    static inline bool mbIsInitialized = false;

    /// Its head is the request in flight.
    std::deque<QueuedRequest> mRequestBaseList;
    std::map<std::string, std::vector<OnWebHandler>, std::less<>> mHandlerDic;
    RoutineHandle mRequestPump;
    float mfTryRequestTime = 0;
    bool mRecvSequence = true;
    bool bRetryPopup = false;
    bool mbRetryIndicator = false;
};
