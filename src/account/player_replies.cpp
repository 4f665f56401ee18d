/*
 * Connects server replies to the player manager through one table, which pairs a request with the
 * member function that takes its reply text. InitPacketkEvent walks the table and adds a handler
 * bound to this object for each row; ClearPacketkEvent walks it again and deletes them. Because
 * both read the same rows, a reply added to the table is registered and removed without further
 * edits.
 */
#include "account/player_manager.h"
#include "net/web/web_manager.h"

namespace {

// The member pointer names no object. One is bound at registration, which lets the table be a
// compile-time constant.
struct ReplyHandler {
    const char* request;
    void (sMGRPlayer::*apply)(const std::string&);
};

// Each method gets the raw JSON and returns nothing, so whatever a reply brings has to be left in
// the manager's own state.
constexpr ReplyHandler kReplyHandlers[] = {
    {E_REQUEST::eRT_PROFILE, &sMGRPlayer::Ack_Profile},
    {E_REQUEST::eRT_TUTORIAL_LIST, &sMGRPlayer::Ack_TutorialList},
    {E_REQUEST::eRT_COMPLETE_TUTORIAL, &sMGRPlayer::Ack_Complete_Tutorial},
    {E_REQUEST::eRT_ACHIEVE_LIST, &sMGRPlayer::Ack_AchieveList},
    {E_REQUEST::eRT_ACHIEVE_REWARD, &sMGRPlayer::Ack_AchieveReward},
    {E_REQUEST::eRT_CARD_LIST, &sMGRPlayer::Ack_CardList},
    {E_REQUEST::eRT_CHAMP_LIST, &sMGRPlayer::Ack_ChampList},
    {E_REQUEST::eRT_SKIN_LIST, &sMGRPlayer::Ack_SkinList},
    {E_REQUEST::eRT_SKIN_MART_INFO, &sMGRPlayer::Ack_SkinMartInfo},
    {E_REQUEST::eRT_CHANGE_SKIN, &sMGRPlayer::Ack_Change_Skin},
    {E_REQUEST::eRT_CHANGE_CHAMP_SKIN, &sMGRPlayer::Ack_Change_Champ_Skin},
    {E_REQUEST::eRT_CHAMP_DECK, &sMGRPlayer::Ack_ChampDeck},
    {E_REQUEST::eRT_UPGRADE_CARD, &sMGRPlayer::Ack_UpgradeCard},
    {E_REQUEST::eRT_LOBBY_INFO, &sMGRPlayer::Ack_LobbyInfo},
    {E_REQUEST::eRT_REWARD_BOX_OPEN, &sMGRPlayer::Ack_RewardBoxOpen},
    {E_REQUEST::eRT_CARD_CRAFT, &sMGRPlayer::Ack_CardCraft},
    {E_REQUEST::eRT_CARD_ACTIVE, &sMGRPlayer::Ack_CardActive},
    {E_REQUEST::eRT_ACHIEVE_EVENT_LIST, &sMGRPlayer::Ack_Event_List},
    {E_REQUEST::eRT_ACHIEVE_REWARD_STEP_EVENT, &sMGRPlayer::Ack_Attendance_Reward},
    {E_REQUEST::eRT_ACHIEVE_EVENT_REWARD, &sMGRPlayer::Ack_Event_Reward},
    {E_REQUEST::eRT_QUEST_REFRESH, &sMGRPlayer::Ack_Quest_Refresh},
    {E_REQUEST::eRT_FB_REWARD, &sMGRPlayer::Ack_Share_Reward},
    {E_REQUEST::eRT_ACHIEVE_LEVELUP_LIST, &sMGRPlayer::Ack_Levelup_List},
    {E_REQUEST::eRT_EVENT_CARD_CRAFT, &sMGRPlayer::Ack_EventCardCraft},
    {E_REQUEST::eRT_PUSH_LIST, &sMGRPlayer::Ack_Notification_List},
    {E_REQUEST::eRT_DAILY_PRIZE_LIST, &sMGRPlayer::Ack_Daily_Prize_List},
    {E_REQUEST::eRT_SFG_LIST, &sMGRPlayer::Ack_SFG_List},
    {E_REQUEST::eRT_SFG_UPDATE, &sMGRPlayer::Ack_SFG_Update},
    {E_REQUEST::eRT_SFG_REWARD, &sMGRPlayer::Ack_SFG_Reward},
};

}  // namespace

// Every handler carries `this`, so the registrations must be cleared before the object is
// destroyed.
void sMGRPlayer::InitPacketkEvent() {
    for (const auto& [request, apply] : kReplyHandlers) sMGR_Web::Instance()->AddHandler(request, {this, apply});
}

void sMGRPlayer::ClearPacketkEvent() {
    // Must run on the instance that registered, since the handlers to delete are built from its
    // own address.
    for (const auto& [request, apply] : kReplyHandlers) sMGR_Web::Instance()->DeleteHandler(request, {this, apply});
}
