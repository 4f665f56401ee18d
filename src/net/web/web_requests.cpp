// The request operations of `sMGR_Web`: each fills a record and queues it.
#include "account/analytics.h"
#include "account/auth/auth_manager.h"
#include "account/player_manager.h"
#include "frame/system_manager.h"
#include "net/cdn/build_version.h"
#include "net/records/web_records.h"
#include "net/web/web_manager.h"

namespace {

constexpr int kSharedContentType = 1;

// Makes a record and fills the field that its kind needs: the player's vid for a PlayerReq, the
// build version for the others. The if constexpr drops the other branch, so a record need not have
// both fields. The vid is read now and not when the request is sent, so a record made before the
// login is answered carries the VID of that moment, even if it leaves after StoreLogin has set a
// new one.
template <class Request>
std::shared_ptr<Request> NewRequest() {
    auto request = std::make_shared<Request>();
    if constexpr (std::is_base_of_v<PlayerReq, Request>) {
        request->vid = sMGRPlayer::Instance()->VID();
    } else {
        request->majorVersion = sBuildVersion::GetCheckVersion();
    }
    return request;
}

// Gives the token held at the moment when the record is filled. A request that waits in the queue
// does not pick up a later one.
WebText SignInToken() {
    return sMGRSystem::Instance()->_sAuthManger()->SignInToken();
}

}  // namespace

WebTicket sMGR_Web::request_COREHASH() {
    // The record's type decides what is asked. Its Name() is also what TicketInFlight compares
    // with the reply, so the ticket returned here is served only by a reply of that name.
    return Enqueue(NewRequest<CoreHashReq>());
}

WebTicket sMGR_Web::request_VERSION() {
    return Enqueue(NewRequest<VersionReq>());
}

// The reply to this request is the one that EventWebParser stores itself: it sets the VID that
// later player records read, and then queues the saves left unanswered before.
WebTicket sMGR_Web::request_LOGIN() {
    auto request = NewRequest<LoginReq>();
    // A fixed value; the device's region is not consulted.
    request->nationCode = "KR";
    request->deviceId = sMGRPlayer::Instance()->ServiceId();
    // A developer login sends a token that is present but empty, not an absent one.
    request->idToken = sStartSetting::isDevLogin() ? "" : SignInToken();
    // Set by WebInit, so the library must have been set up before this record is filled.
    request->platform = mPlatformName();
    request->nickName = sMGRPlayer::Instance()->NickName();
    const WebTicket ticket = Enqueue(request);
    // Marks that the login was queued, not that it was sent or answered.
    sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::REQUEST_LOGIN);
    return ticket;
}

WebTicket sMGR_Web::request_OAUTHSIGN() {
    auto request = NewRequest<OAuthSignReq>();
    // Unlike the login, this sends the token on a developer login too.
    request->idToken = SignInToken();
    return Enqueue(request);
}

WebTicket sMGR_Web::request_NICKCHANGE(const std::string& astrNick) {
    auto request = NewRequest<NickChangeReq>();
    // The text goes out as given, and the nickname in sMGRPlayer is not changed here.
    request->nick = astrNick;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_PROFILE() {
    return Enqueue(NewRequest<ProfileReq>());
}

WebTicket sMGR_Web::request_PUSH_LIST() {
    return Enqueue(NewRequest<PushListReq>());
}

WebTicket sMGR_Web::request_LOBBY_INFO() {
    return Enqueue(NewRequest<LobbyInfoReq>());
}

WebTicket sMGR_Web::request_CARD_LIST() {
    // Calls are not merged: two in a row queue two requests, and the handlers of that name run for
    // each reply.
    return Enqueue(NewRequest<CardListReq>());
}

WebTicket sMGR_Web::request_CHAMP_LIST() {
    return Enqueue(NewRequest<ChampListReq>());
}

WebTicket sMGR_Web::request_SKIN_LIST() {
    return Enqueue(NewRequest<SkinListReq>());
}

WebTicket sMGR_Web::request_CHANGE_SKIN(int aiSkinType, int aiSkinTID) {
    auto request = NewRequest<SkinChangeReq>();
    request->skinType = aiSkinType;
    request->skinTid = aiSkinTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_CHANGE_CHAMP_SKIN(int aiChampTID, int aiSkinTID) {
    auto request = NewRequest<SkinChampChangeReq>();
    // The same field name takes a champion's TID here, a class in the deck requests and an index
    // in request_JOIN_ROOM, so a value that suits one of them need not suit another.
    request->champType = aiChampTID;
    request->skinTid = aiSkinTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_CHAMP_DECK(int aiChampClass) {
    auto request = NewRequest<ChampDeckReq>();
    request->champType = aiChampClass;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_BUILD_DECK(int aiChampClass, int aiDeckIndex, const WebText& astrDeckName,
                                       const WebList<int>& aAddCardList, const WebList<int>& aRemoveCardList) {
    // The save is a difference, the cards added and those removed, and not the whole deck.
    // QueueKeptRequests turns every stored entry back into a BuildDeckReq, so no other record type
    // may be queued as kept without changing that method.
    auto request = NewRequest<BuildDeckReq>();
    request->champType = aiChampClass;
    request->deckIndex = aiDeckIndex;
    request->deckName = astrDeckName;
    request->addCardList = aAddCardList;
    request->removeCardList = aRemoveCardList;
    // A deck save outlives the run until it is answered.
    return Enqueue(request, true);
}

WebTicket sMGR_Web::request_UPGRADE_CARD(int aiCardTID) {
    auto request = NewRequest<UpgradeCardReq>();
    request->card_id = aiCardTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_CARD_CRAFT(int aiSrcCardTID, int aiTargetCardTID) {
    auto request = NewRequest<CardCraftReq>();
    // Source and target are both plain integers, so the compiler does not notice when a caller
    // swaps them.
    request->srcCardId = aiSrcCardTID;
    request->targetCardId = aiTargetCardTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_CARD_ACTIVE(int aiCardTID) {
    auto request = NewRequest<CardActiveReq>();
    request->cardId = aiCardTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_EVENT_CARD_CRAFT(int /*aiTargetCardTID*/) {
    return Enqueue(NewRequest<EventCardCraftReq>());
}

WebTicket sMGR_Web::request_MY_STATUS() {
    return Enqueue(NewRequest<MyStatusReq>());
}

WebTicket sMGR_Web::request_JOIN_ROOM(int aiChampIndex, int aiDeckIndex) {
    auto request = NewRequest<JoinRoomReq>();
    request->champType = aiChampIndex;
    request->deckIndex = aiDeckIndex;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_GAME_RESULT(const WebText& astrRoomKey) {
    auto request = NewRequest<GameResultReq>();
    // The key may be absent and is passed on as it is.
    request->room_key = astrRoomKey;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_RANKING_LIST(bool abPrevSeason, int aiStartIndex, int aiEndIndex) {
    auto request = NewRequest<RankingListReq>();
    request->prevList = abPrevSeason;
    // Neither the order nor the bounds of the two indices are checked here.
    request->startIdx = aiStartIndex;
    request->endIdx = aiEndIndex;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_GEM_LIST() {
    return Enqueue(NewRequest<ShopGemListReq>());
}

WebTicket sMGR_Web::request_PACKAGE_LIST() {
    return Enqueue(NewRequest<ShopPkgListReq>());
}

WebTicket sMGR_Web::request_SKIN_MART_INFO() {
    return Enqueue(NewRequest<ChampSkinMartInfoReq>());
}

WebTicket sMGR_Web::request_DAILY_MART_INFO() {
    return Enqueue(NewRequest<DailyMartInfoReq>());
}

WebTicket sMGR_Web::request_DAILY_MART_BUY(int aiSlotIndex, int aiCount) {
    auto request = NewRequest<DailyMartBuyReq>();
    request->slotIdx = aiSlotIndex;
    request->buyCnt = aiCount;
    // Not queued as kept, unlike a deck save. When the time runs out, the purchase is sent again
    // with the same repeat key, but it is not on disk and so does not outlive the run. The same
    // holds for the other purchases and rewards below.
    return Enqueue(request);
}

WebTicket sMGR_Web::request_SHOP_BUY_PRODUCT(int aiMartTID, int aiCount, const WebText& astrReceipt) {
    auto request = NewRequest<ShopBuyProductReq>();
    request->product_id = aiMartTID;
    request->buyCnt = aiCount;
    // An absent receipt does not stop the request; no check is made here.
    request->product_receipt = astrReceipt;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_GEM_TO_GP(int aiUseGem, int aiAddGP) {
    auto request = NewRequest<GemToGpReq>();
    // Both sides of the exchange come from the caller. No rate is applied here, and the player's
    // gems and GP stay as they are.
    request->use_gem = aiUseGem;
    request->add_gp = aiAddGP;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_REWARD_BOX_UNLOCK(int aiSlotIndex) {
    auto request = NewRequest<BoxUnlockReq>();
    request->index = aiSlotIndex;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_REWARD_BOX_OPEN_NOW(int aiSlotIndex, int aiUseGem) {
    auto request = NewRequest<BoxOpenNowReq>();
    request->index = aiSlotIndex;
    // The gem count is the caller's, and nothing here compares it with what the player owns. The
    // plain opening below sends no count.
    request->use_gem = aiUseGem;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_REWARD_BOX_OPEN(int aiSlotIndex) {
    auto request = NewRequest<BoxOpenReq>();
    // This record calls the slot box_index, while the other two box records call it index.
    request->box_index = aiSlotIndex;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_SHARE_REWARD() {
    auto request = NewRequest<FbRewardReq>();
    // The only field set here is a constant, so for one player each share asks for the same thing.
    request->content_type = kSharedContentType;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_BUFF_LIST() {
    return Enqueue(NewRequest<BuffListReq>());
}

WebTicket sMGR_Web::request_DAILY_PRIZE_LIST() {
    return Enqueue(NewRequest<DailyPrizeListReq>());
}

WebTicket sMGR_Web::request_DAILY_PRIZE_SOLDOUT_LIST() {
    return Enqueue(NewRequest<DailyPrizeMartSoldoutListReq>());
}

WebTicket sMGR_Web::request_MAIL_LIST() {
    return Enqueue(NewRequest<MailListReq>());
}

WebTicket sMGR_Web::request_RECIVE_MAIL(int aiMailID) {
    // Receiving a mail goes out as a read record; there is no separate request for taking what it
    // holds.
    auto request = NewRequest<MailReadReq>();
    request->mailId = aiMailID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_TUTORIAL_LIST() {
    return Enqueue(NewRequest<AchieveListTutorReq>());
}

WebTicket sMGR_Web::request_COMPLETE_TUTORIAL(int aiAchieveTID) {
    auto request = NewRequest<AchieveTutorCompleteReq>();
    request->achTid = aiAchieveTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_ACHIEVE_LIST() {
    return Enqueue(NewRequest<AchieveListReq>());
}

WebTicket sMGR_Web::request_ACHIEVE_LEVELUP_LIST() {
    return Enqueue(NewRequest<AchieveListLevelUpReq>());
}

WebTicket sMGR_Web::request_ACHIEVE_REWARD(int aiAchieveTID) {
    // Four records carry an achTid: this one and those for the tutorial, attendance and event.
    // Only the type tells them apart, so the wrong one would still compile and ask for something
    // else.
    auto request = NewRequest<AchieveRewardReq>();
    request->achTid = aiAchieveTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_QUEST_REFRESH(int aiQuestTID, int aiSlotID) {
    // The quest and its slot travel together, and nothing here checks that the quest is in that
    // slot.
    auto request = NewRequest<QuestRefreshReq>();
    request->tid = aiQuestTID;
    request->slotId = aiSlotID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_ACHIEVE_EVENT_LIST() {
    return Enqueue(NewRequest<AchieveListEventReq>());
}

WebTicket sMGR_Web::request_ATTENDANCE_REWARD(int aiAchieveTID) {
    // Attendance uses the step record of the event rewards, and request_EVENT_REWARD the one
    // without steps, though both take the same argument.
    auto request = NewRequest<AchieveRewardStepEventReq>();
    request->achTid = aiAchieveTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_EVENT_REWARD(int aiAchieveTID) {
    auto request = NewRequest<AchieveRewardEventReq>();
    request->achTid = aiAchieveTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_SFG_LIST() {
    return Enqueue(NewRequest<SfgListReq>());
}

WebTicket sMGR_Web::request_SFG_UPDATE(int aiSfgTID) {
    auto request = NewRequest<SfgUpdateReq>();
    request->sfgTid = aiSfgTID;
    return Enqueue(request);
}

WebTicket sMGR_Web::request_SFG_REWARD(int aiSfgTID) {
    // When an update for the same TID was queued first, this leaves only after that one has been
    // answered, if only with an error, as the pump sends one request at a time.
    auto request = NewRequest<SfgRewardReq>();
    request->sfgTid = aiSfgTID;
    return Enqueue(request);
}
