#include "account/player_manager.h"
#include "net/web/web_manager.h"

namespace {

struct ReplyHandler {
    const char* request;
    void (sMGRPlayer::*apply)(const std::string&);
};

constexpr ReplyHandler kReplyHandlers[] = {
    {E_REQUEST::eRT_PROFILE, &sMGRPlayer::Ack_Profile},
    {E_REQUEST::eRT_TUTORIAL_LIST, &sMGRPlayer::Ack_TutorialList},
    {E_REQUEST::eRT_COMPLETE_TUTORIAL, &sMGRPlayer::Ack_Complete_Tutorial},
    {E_REQUEST::eRT_LOBBY_INFO, &sMGRPlayer::Ack_LobbyInfo},
    {E_REQUEST::eRT_REWARD_BOX_OPEN, &sMGRPlayer::Ack_RewardBoxOpen},
    {E_REQUEST::eRT_QUEST_REFRESH, &sMGRPlayer::Ack_Quest_Refresh},
    {E_REQUEST::eRT_FB_REWARD, &sMGRPlayer::Ack_Share_Reward},
    // TODO(#8): achievements, events, cards, champions and reminders.
};

}  // namespace

void sMGRPlayer::InitPacketkEvent() {
    for (const auto& [request, apply] : kReplyHandlers) sMGR_Web::Instance()->AddHandler(request, {this, apply});
}

void sMGRPlayer::ClearPacketkEvent() {
    for (const auto& [request, apply] : kReplyHandlers) sMGR_Web::Instance()->DeleteHandler(request, {this, apply});
}
