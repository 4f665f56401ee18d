// The web half of the road into a match. The matching popup takes over for the socket half.
#include "account/match_grade.h"
#include "account/player_manager.h"
#include "account/records/champ_info.h"
#include "account/records/lobby_results.h"
#include "account/ui_controller.h"
#include "data/json_parser.h"
#include "frame/define.h"
#include "frame/popup/message_popup_util.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "lobby/home/lobby_ui.h"
#include "lobby/popups/matching_popup.h"
#include "net/records/match_records.h"
#include "net/socket/socket_manager.h"
#include "net/web/web_manager.h"

namespace {

constexpr int kPopupDepth = 1;
constexpr int kInNoMatch = 0, kInMatch = 1;
/// Who an unreadable reply is logged under.
constexpr std::string_view kLogOwner = "uLobbyUI";

}  // namespace

bool uLobbyUI::MatchingCheck() const {
    // A negative index is refused without the message box.
    if (miDeckIndex < 0) return false;
    const auto deck = mChampInfo ? mChampInfo->GetChampDeckByDeckIndex(miDeckIndex) : nullptr;
    if (deck && deck->GetDeckCardCount() == _DEFINE::siMaxDeckCard) return true;
    _MessagePopupUtil::Show(LocalText("popup_Card_Shortage"));
    return false;
}

void uLobbyUI::OnClick_Matching(E_MATCHING_TYPE aeType) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3012");
    // Checked before the request, so a short deck neither reaches the server nor opens the popup.
    if (!MatchingCheck()) return;
    // Kept for Ack_JOIN_ROOM, which runs later and has no other way to know the type.
    meMatchingType = aeType;
    sMGRUIController::Instance()->Matching_Rank().OnFailure({this, &uLobbyUI::AbandonMatching});
    MatchingPopup()->Init_FakeOpen(aeType);
}

Ref<uMatchingPopup> uLobbyUI::MatchingPopup() {
    // One that has just closed lives to the end of the frame.
    if (!mMatchingPopup || !mMatchingPopup->IsActivePopup()) {
        mMatchingPopup =
            sMGRSystem::Instance()->CreatePopup<uMatchingPopup>("prefabUI/Popup/prPopupMatching_0614", kPopupDepth);
        mMatchingPopup->Init_FakeOpen();
    }
    return mMatchingPopup;
}

// The common way out when a request fails, a reply cannot be read or the status is unknown. The
// season and shutdown branches also use it, to clear the waiting popup before they show their own
// window.
void uLobbyUI::AbandonMatching() {
    if (mMatchingPopup) mMatchingPopup->Close_FakeOpen();
    sMGRSystem::Instance()->SetConnecting(false);
}

void uLobbyUI::Ack_MY_STATUS(const std::string& astrJson) {
    const auto ack = uJsonParser::DeserializeOrLog<MyStatusAck>(astrJson, kLogOwner);
    if (!ack) return AbandonMatching();
    // Tested before the status, so a season change stops even a player whose status would lead
    // into a match.
    if (ack->season_result) return ShowSeasonChange(SeasonResult_Lobby(*ack->season_result));
    if (ack->myStatus == kInMatch) {
        sMGRSystem::Instance()->SetConnecting(false);
        // The waiting popup is used again if it is still active; otherwise a new one is made for
        // the reconnection.
        return MatchingPopup()->Init_ReConnect(*ack, {this, &uLobbyUI::Callback_Matching});
    }
    if (ack->myStatus != kInNoMatch) return AbandonMatching();
    // Status 0 with 0 seconds goes on to JoinRoom. Status 0 with 600 drops the matching and opens
    // the inspection popup with 600.
    if (ack->shutdown_lastSec <= 0) return JoinRoom();

    AbandonMatching();
    mInspectionPopup->SetInspectionTime(ack->shutdown_lastSec);
    mInspectionPopup->Open();
}

void uLobbyUI::ShowSeasonChange(const SeasonResult_Lobby& aResult) {
    AbandonMatching();
    const auto player = sMGRPlayer::Instance();
    // The player gets the new points as well as the view, because ShowRank reads them from the
    // player the next time.
    player->SetRankPoint(aResult.NextRankPoint);
    _mMatchGrade->SetRankPoint(aResult.NextRankPoint, player->ChallengerPoint(), 0);
    mManager->OpenSeasonResult(aResult);
}

void uLobbyUI::JoinRoom() {
    // The reply arrives in Ack_JOIN_ROOM, through the handler that Initialize registered.
    sMGR_Web::Instance()->request_JOIN_ROOM(miChampIndex, miDeckIndex).OnFailure({this, &uLobbyUI::AbandonMatching});
}

void uLobbyUI::PushedForceJoinRoom() {
    // Skips MatchingCheck and the status request. The popup is opened first, so that a failed join
    // has one to close. The matching type stays as the last press left it, or eMT_NONE.
    MatchingPopup();
    JoinRoom();
}

void uLobbyUI::Ack_JOIN_ROOM(const std::string& astrJson) {
    const auto ack = uJsonParser::DeserializeOrLog<JoinRoomAck>(astrJson, kLogOwner);
    if (!ack) return AbandonMatching();
    sMGRSystem::Instance()->SetConnecting(false);
    MatchingPopup()->Init_JoinRoom(meMatchingType, miChampIndex, miDeckIndex, *ack,
                                   {this, &uLobbyUI::Callback_Matching});
}

void uLobbyUI::Callback_Matching(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) {
        sMGRSystem::Instance()->ChangeTossScene(DF_SCENE_NAME::INGAME);
    } else {
        // Any result but OK gives up the socket connection; on OK it is left open for the change
        // to the game scene.
        sMGR_SocketNet::Instance()->Disconnect(false);
    }
}
