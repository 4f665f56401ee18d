/*
 * Drives a match request over the game socket. An Init method stores the address, key and choices,
 * CoConnect opens the link, and SendRequest picks the packet from the load, matching and friend
 * types. Replies arrive in the Process methods, which show a refusal, move to another server, show
 * the host's room or set up the battle. A friend match pauses before CoConnect until the player
 * picks host or guest. Endings go through Close with a result, which stops the routines and passes
 * the result on.
 */
#include "lobby/popups/matching_popup.h"

#include "account/analytics.h"
#include "account/player_manager.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "net/records/web_records.h"
#include "net/socket/common_event_processor.h"
#include "net/socket/event_hub.h"
#include "net/socket/lobby_event_processor.h"
#include "net/socket/socket_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uMatchingPopup);

using enum E_MATCHING_TYPE;
using enum E_POPUP_RESULT;
using enum uMatchingPopup::E_PAGE_TYPE;

namespace {

/// The host gives up this long before the server does.
constexpr int kHostMarginSeconds = 10;

Ref<sMGR_SocketNet> Socket() {
    return sMGR_SocketNet::Instance();
}

// A character that is not a digit leaves the sprite unchanged; '7' selects Number_7.
void ShowDigit(const Ref<Sprite>& sprite, char digit) {
    if (digit >= '0' && digit <= '9') sprite->SetSpriteName(Format("Number_{0}", digit));
}

}  // namespace

void uMatchingPopup::Init_FakeOpen(E_MATCHING_TYPE aeMatchingType) {
    Open();
    SetPageType(ePT_MATCHING,
                LocalText(aeMatchingType == eMT_MATCHING_FRIEND ? "friendly_match_loading" : "popup_matching"));
}

void uMatchingPopup::Close_FakeOpen() {
    // The waiting page leaves the type at eMT_NONE. Once Init_JoinRoom has set a real type, this
    // call does nothing.
    if (meMatchingType == eMT_NONE) Close(ePR_CANCEL);
}

void uMatchingPopup::Begin(const Text& astrIp, const Text& astrPort, const Text& astrMatchKey,
                           ResultCallback aCallback) {
    // The popup may be open already as the waiting page, and is then taken over.
    if (!IsActivePopup()) Open();
    // Removed first so that a popup used again is not registered twice.
    sMGR_aEventHub::Dispatcher()->RemoveContainer(this);
    sMGR_aEventHub::Dispatcher()->AddContainer(this);
    meFriendType = E_FRIEND_TYPE::eFT_NONE;
    mCallback = std::move(aCallback);
    mstrServerIp = astrIp.value_or("");
    // A missing or unreadable port becomes -1.
    miServerPort = ParseInt(astrPort.value_or("")).value_or(-1);
    mstrMatchKey = astrMatchKey;
}

void uMatchingPopup::Init_JoinRoom(E_MATCHING_TYPE aeMatchingType, int aiChampTID, int aiDeckIndex,
                                   const JoinRoomAck& aAck, ResultCallback aCallback) {
    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_GAME_1706, false);
    Begin(aAck.dcServerIp, aAck.dcServerPort, aAck.matchKey, std::move(aCallback));
    meMatchingType = aeMatchingType;
    meBattleLoadType = E_BATTLE_LOAD::eBL_NORMAL;
    miChampTID = aiChampTID;
    miDeckIndex = aiDeckIndex;
    // No connection yet: OnClick_SelectHost or OnClick_EnterRoom starts it once the role is known.
    if (aeMatchingType == eMT_MATCHING_FRIEND) return SetPageType(ePT_FRIEND_SELECT);
    // SendRequest has no packet for other types, so they do not connect.
    if (aeMatchingType != eMT_MATCHING_RANK && aeMatchingType != eMT_MATCHING_TRAINING) return;
    SetPageType(ePT_MATCHING, LocalText("popup_matching"));
    StartRoutine(CoConnect());
}

void uMatchingPopup::Init_ReConnect(const MyStatusAck& aAck, ResultCallback aCallback) {
    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_RECONN_WAIT, false);
    Begin(aAck.dcServerIp, aAck.dcServerPort, aAck.matchKey, std::move(aCallback));
    meMatchingType = eMT_NONE;
    meBattleLoadType = E_BATTLE_LOAD::eBL_RECONNECT;
    // A rejoin sends only the player's id and the match key, so it has no champion or deck.
    miChampTID = miDeckIndex = -1;
    SetPageType(ePT_MATCHING, LocalText("popup_matching"));
    StartRoutine(CoConnect());
}

void uMatchingPopup::Close(E_POPUP_RESULT aResult) {
    // Taken off before the result is passed on, so a later drop of the link does not come back to
    // a popup that has closed.
    Socket()->SetDisconnectCallback({});
    // Also stops the watch in OnUpdate, so one lost link is reported once.
    mbIsLinked = false;
    // Ends a pending connect or the host's countdown. This can be reached from inside one of those
    // routines, as when a connect fails or the host's time runs out.
    StopAllRoutines();
    Callback(aResult);
}

void uMatchingPopup::Clear() {
    // The dispatcher may be gone by now, hence the check.
    if (const auto dispatcher = sMGR_aEventHub::Dispatcher()) dispatcher->RemoveContainer(this);
}

void uMatchingPopup::OnClick_Cancel() {
    if (!mbIsConnecting) Close(ePR_CANCEL);
}

// The text is the caption on the matching page and the room number on the host's page; the other
// pages ignore it. Entering the guest's page empties the keypad.
void uMatchingPopup::SetPageType(E_PAGE_TYPE aePageType, const std::string& astrText) {
    _ObjMatching->SetActive(aePageType == ePT_MATCHING);
    _ObjFriendSelect->SetActive(aePageType == ePT_FRIEND_SELECT);
    _ObjFriendHost->SetActive(aePageType == ePT_FRIEND_HOST);
    _ObjFriendGuest->SetActive(aePageType == ePT_FRIEND_GUEST);
    if (aePageType == ePT_MATCHING) _LabelCaption->SetText(astrText);
    if (aePageType == ePT_FRIEND_GUEST) OnClick_Number_Clear();
    if (aePageType != ePT_FRIEND_HOST) return;

    // The loop below reads one character for each place, so a key of any other length hides all
    // the digits instead of being indexed.
    const bool whole = astrText.size() == siRoomNumberMax;
    if (!whole) Debug::LogError("uMatchingPopup::SetPageType // bad room key : " + astrText);
    for (int i = 0; i < siRoomNumberMax; ++i) {
        _SpriteFirendHostNumberArray[i]->SetActive(whole);
        if (whole) ShowDigit(_SpriteFirendHostNumberArray[i], astrText[i]);
    }
}

RoutineOf<bool> uMatchingPopup::CoOpenLink(std::string astrIp, int aiPort) {
    // Blocks OnClick_Cancel until the attempt has ended either way.
    mbIsConnecting = true;
    mbIsLinked = false;
    // On a move to another server the old link is still up here. mbIsLinked was cleared just
    // before, so OnUpdate does not take this drop for a lost connection.
    Socket()->Disconnect(false);
    Socket()->StartConnect(astrIp, aiPort);
    // Any state but the attempt ends the wait; after that only eCS_CONNECTED counts as success.
    co_await Until([] { return Socket()->GetCurState() != E_CONNECT_STATE::eCS_ATTEMP_CONNECTED; });
    mbIsConnecting = false;
    if (Socket()->GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) {
        Debug::Log(Format("uMatchingPopup // cannot connect, matching type {0}", meMatchingType));
        ConnectFail();
        co_return false;
    }
    mbIsLinked = true;
    // From here both this callback and OnUpdate watch the link, and both lead to
    // Callback_Disconnect.
    Socket()->SetDisconnectCallback({this, &uMatchingPopup::Callback_Disconnect});
    co_return true;
}

// The key is taken by value because the routine outlives its caller's arguments while it waits for
// the link.
Routine uMatchingPopup::CoConnect(Text astrRoomKey) {
    if (co_await CoOpenLink(mstrServerIp, miServerPort)) SendRequest(astrRoomKey);
}

Routine uMatchingPopup::CoTransConnect(std::string astrIp, int aiPort, Text astrMatchKey) {
    // Uses the packet's key and address; the stored mstrMatchKey and server address stay those of
    // the first answer.
    if (co_await CoOpenLink(astrIp, aiPort))
        sMGR_aEventHub::LobbyProcessor()->send_LNP_MATCHING_TRANS_CONN(miChampTID, miDeckIndex, astrMatchKey);
}

void uMatchingPopup::SendRequest(const Text& astrRoomKey) const {
    uLobbyEventProcessor& lobby = *sMGR_aEventHub::LobbyProcessor();
    // Must be tested first: a rejoin has the type eMT_NONE and would otherwise end in the error
    // branch.
    if (meBattleLoadType == E_BATTLE_LOAD::eBL_RECONNECT) {
        lobby.send_LNP_RECONN_INFO(sMGRPlayer::Instance()->VID(), mstrMatchKey);
    } else if (meMatchingType == eMT_MATCHING_RANK) {
        lobby.send_LNP_MATCHING_RANK(miChampTID, miDeckIndex, mstrMatchKey);
    } else if (meMatchingType == eMT_MATCHING_TRAINING) {
        lobby.send_LNP_MATCHING_TRAINING(miChampTID, miDeckIndex, 0, mstrMatchKey);
    } else if (meMatchingType != eMT_MATCHING_FRIEND) {
        Debug::LogError(Format("uMatchingPopup // no request for matching type {0}", meMatchingType));
    } else if (meFriendType == E_FRIEND_TYPE::eFT_HOST) {
        lobby.send_LNP_MATCHING_FRIEND_HOST(miChampTID, miDeckIndex, mstrMatchKey);
    } else if (meFriendType == E_FRIEND_TYPE::eFT_GUEST) {
        lobby.send_LNP_MATCHING_FRIEND_GUEST(miChampTID, miDeckIndex, mstrMatchKey, astrRoomKey);
    }
}

void uMatchingPopup::ConnectFail() {
    Close(ePR_CANCEL);
    _MessagePopupUtil::Show("서버가 응답이 없습니다.\n( Need GlobalString )");
}

/// A close by the server is reported only by the next send, and a waiting player sends nothing.
void uMatchingPopup::OnUpdate() {
    if (mbIsLinked && Socket()->GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) Callback_Disconnect();
}

void uMatchingPopup::Callback_Disconnect() {
    Close(ePR_CANCEL);
    // Unlike a failed connect, this message carries the login callback.
    _MessagePopupUtil::Show("서버와 연결이 끊어졌습니다\n( Need GlobalString )", _MessagePopupUtil::Callback_Login);
}

std::vector<MessageDelegate> uMatchingPopup::MessageHandlers() {
    using Self = uMatchingPopup;
    // Each Process method must be listed here for its packet to reach the popup.
    return {MessageDelegate::Of(this, &Self::Process_SNP_MATCHING_RANK),
            MessageDelegate::Of(this, &Self::Process_SNP_MATCHING_TRAINING),
            MessageDelegate::Of(this, &Self::Process_SNP_MATCHING_TRANS_CONN),
            MessageDelegate::Of(this, &Self::Process_SNP_MATCHING_FRIEND_HOST),
            MessageDelegate::Of(this, &Self::Process_SNP_MATCHING_FRIEND_GUEST),
            MessageDelegate::Of(this, &Self::Process_SNP_LOAD_BATTLE),
            MessageDelegate::Of(this, &Self::Process_SNP_RECONN_INFO)};
}

void uMatchingPopup::Process_SNP_MATCHING_RANK(const pack_SNP_MATCHING_RANK& aPacket) {
    // A packet that Take declines is dropped; the other handlers begin the same way.
    if (!Socket()->Take(aPacket)) return;
    // A success changes nothing on screen: the player goes on waiting for a move to another server
    // or for the battle to load.
    if (aPacket.return_code != 0) Refused(aPacket.return_msg.value_or(""));
}

void uMatchingPopup::Process_SNP_MATCHING_TRAINING(const pack_SNP_MATCHING_TRAINING& aPacket) {
    if (!Socket()->Take(aPacket)) return;
    if (aPacket.return_code != 0) Refused(aPacket.return_msg.value_or(""));
}

/// The reason stays until the player cancels. The server has nothing more to say on a refused link and soon drops
/// it, which must not then close the reason with a lost connection; so the popup lets the link go itself.
void uMatchingPopup::Refused(const std::string& astrReason) {
    SetPageType(ePT_MATCHING, astrReason);
    // Cleared before the disconnect, or OnUpdate would see the link down and close the popup over
    // the reason.
    mbIsLinked = false;
    Socket()->Disconnect(false);
}

void uMatchingPopup::Process_SNP_MATCHING_TRANS_CONN(const pack_SNP_MATCHING_TRANS_CONN& aPacket) {
    if (!Socket()->Take(aPacket)) return;
    StartRoutine(CoTransConnect(aPacket.dc_server_ip.value_or(""), aPacket.dc_server_port, aPacket.match_key));
}

void uMatchingPopup::Process_SNP_MATCHING_FRIEND_HOST(const pack_SNP_MATCHING_FRIEND_HOST& aPacket) {
    if (!Socket()->Take(aPacket)) return;
    // Without this a second answer would leave two countdowns running, and the older would close
    // the popup early.
    mCoFriendHostTime.Stop();
    // The time must exceed the margin: 130 seconds give a countdown of 120, while 10 or fewer end
    // the room at once.
    if (aPacket.return_code != 0 || aPacket.time <= kHostMarginSeconds) return DisconnectHost();
    SetPageType(ePT_FRIEND_HOST, aPacket.room_key.value_or(""));
    mCoFriendHostTime = StartRoutine(CoFriendHostTime(static_cast<float>(aPacket.time - kHostMarginSeconds)));
}

void uMatchingPopup::Process_SNP_MATCHING_FRIEND_GUEST(const pack_SNP_MATCHING_FRIEND_GUEST& aPacket) {
    if (!Socket()->Take(aPacket)) return;
    // An accepted guest stays on the waiting page until the battle loads.
    if (aPacket.return_code != 0) DisconnectHost();
}

void uMatchingPopup::Process_SNP_LOAD_BATTLE(const pack_SNP_LOAD_BATTLE& aPacket) {
    if (!Socket()->Take(aPacket)) return;
    if (meMatchingType == eMT_MATCHING_RANK) sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_PLAY);
    // A match that cannot be set up ends like a failed connect, with the same message.
    sMGRPlayer::Instance()->SetUpNewMatch(meMatchingType, aPacket) ? Succeed() : ConnectFail();
}

void uMatchingPopup::Process_SNP_RECONN_INFO(const pack_SNP_RECONN_INFO& aPacket) {
    // Only a rejoin asks for it: in a queue it would put the player into whatever match the server names.
    if (!Socket()->Take(aPacket)) return;
    // Any status but 0 means there is no match to return to, so the popup cancels and says so.
    if (aPacket.battle_room_status != 0) {
        Close(ePR_CANCEL);
        _MessagePopupUtil::Show("재접속에 문제 생김\n승패가 이미 났거나, 재접속 에러");
        return;
    }
    sMGRPlayer::Instance()->SetUpRunningMatch(aPacket) ? Succeed() : ConnectFail();
}

void uMatchingPopup::Succeed() {
    SetPageType(ePT_MATCHING, LocalText("popup_matchingsuccess"));
    // Set before Close, so it already holds when the OK is passed on.
    sMGR_aEventHub::CommonProcessor()->SetWaitError(true);
    Close(ePR_OK);
}

// With a wait of 120 the label starts at "02 : 00" and the bar at 1; with 75.5 seconds left they
// show "01 : 15" and about 0.63. The wait must be above 0, which the caller checks, since the bar
// divides by it.
Routine uMatchingPopup::CoFriendHostTime(float afWaitTime) {
    const auto show = [&](float left) {
        const int seconds = FloorToInt(left);
        _LabelFriendHostTime->SetText(Format("{0:00} : {1:00}", seconds / 60, seconds % 60));
        _ProgressBarHostFriendTime->SetValue(left / afWaitTime);
    };
    for (float left = afWaitTime; left > 0; left -= Time::Delta()) {
        show(left);
        co_await NextFrame();
    }
    // The loop stops once nothing is left, so zero has to be shown separately.
    show(0);
    DisconnectHost();
}

// Serves a refused host, a refused guest and a countdown that has run out, all with one message.
void uMatchingPopup::DisconnectHost() {
    Close(ePR_CANCEL);
    sMGRSystem::Instance()->ShowLobbyMessage(LocalText("friendly_match_guest_error"));
}

void uMatchingPopup::OnClick_SelectHost() {
    // Set before connecting, because SendRequest reads it once the link is up.
    meFriendType = E_FRIEND_TYPE::eFT_HOST;
    SetPageType(ePT_MATCHING, LocalText("friendly_match_loading"));
    StartRoutine(CoConnect());
}

void uMatchingPopup::OnClick_Number(int aiDigit) {
    // A sixth digit is ignored. After 4 and 2 the array holds "42___" and the length is 2.
    if (miRoomNumberLength < siRoomNumberMax)
        mcRoomNumberArray[miRoomNumberLength++] = static_cast<char>('0' + aiDigit);
    RefreshKeypad();
}

void uMatchingPopup::OnClick_Number_Clear() {
    mcRoomNumberArray.fill(kEmptyPlace);
    miRoomNumberLength = 0;
    RefreshKeypad();
}

void uMatchingPopup::OnClick_Number_Back() {
    // Steps back first, then clears that place: "42___" becomes "4____". On an empty number
    // nothing is removed.
    if (miRoomNumberLength > 0) mcRoomNumberArray[--miRoomNumberLength] = kEmptyPlace;
    RefreshKeypad();
}

void uMatchingPopup::RefreshKeypad() {
    for (int i = 0; i < siRoomNumberMax; ++i) {
        _SpriteFirendGuestNumberArray[i]->SetActive(i < miRoomNumberLength);
        if (i < miRoomNumberLength) ShowDigit(_SpriteFirendGuestNumberArray[i], mcRoomNumberArray[i]);
    }
    // Exactly one of the two objects is active: enter with all five digits, the disabled one
    // before that.
    _ObjFriendGuestEnter->SetActive(miRoomNumberLength == siRoomNumberMax);
    _ObjFriendGusetDisable->SetActive(miRoomNumberLength != siRoomNumberMax);
}

void uMatchingPopup::OnClick_EnterRoom() {
    if (miRoomNumberLength != siRoomNumberMax) return;
    meFriendType = E_FRIEND_TYPE::eFT_GUEST;
    SetPageType(ePT_MATCHING, LocalText("friendly_match_loading"));
    // Sent as text, so leading zeros survive: 0, 0, 4, 2, 7 goes out as "00427".
    StartRoutine(CoConnect(std::string(mcRoomNumberArray.begin(), mcRoomNumberArray.end())));
}
