#include "tests/support/meddled_match.h"

#include "net/records/match_records.h"
#include "platform/core/text.h"
#include "proto/proto_serializer.h"
#include "proto/server_messages.h"
#include "standin/accounts/account.h"

std::string Batch(std::vector<int> ids, std::vector<std::string> packets) {
    pack_SNP_COMMON_JSON batch;
    batch.ids = std::move(ids);
    batch.packets = std::move(packets);
    return EncodeFrame(batch);
}

void MeddledMatch::EnterThroughLink() {
    constexpr int kNever = BattleSettings::kNoLimit;
    // No limit on the server's side, so a test may hold or cut the link for long without the match
    // moving on.
    mStandIn.SetBattle({.rankWaitMs = 0,
                        .loadMs = kNever,
                        .mulliganMs = kNever,
                        .turnMs = kNever,
                        .handoverMs = kNever,
                        .rig = {.firstSeat = 0, .mulligan = false}});
    EnterLobby();
    RouteThroughLink();
}

void MeddledMatch::RouteThroughLink() {
    mVid = mStandIn.ReadAccount().vid;
    JoinRoomReq join;
    join.vid = mVid;
    join.champType = 1;
    // The join is asked for here first, to learn the real port and match key. The game is then
    // given the same reply with the port alone changed.
    JoinRoomAck room = mStandIn.Ask(join);
    mMatchKey = room.matchKey.value();
    mServerIp = room.dcServerIp.value_or("127.0.0.1");
    // A second call destroys the former link, which ends its thread and its connections.
    mLink.emplace(ParseInt(room.dcServerPort.value()).value());
    room.dcServerPort = std::to_string(mLink->Port());
    mStandIn.Order({.on = "JoinRoomReq", .body = R"({"retCode":0,"data":)" + ToJson(room) + "}"});
}

void MeddledMatch::StartMatch() {
    mGame.Tap("Matches/Ranked");
    mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
}

void MeddledMatch::PlayToDice() {
    using Prompt = MatchPlayer::Prompt;
    for (Prompt prompt = mPlayer.Await(); prompt != Prompt::Dice; prompt = mPlayer.Await()) {
        // A failed assertion leaves this method alone; the calling test goes on unless it checks
        // for the failure.
        ASSERT_NE(prompt, Prompt::Result);
        mPlayer.Answer(prompt);
    }
}

std::string MeddledMatch::Emote(int emotionId) {
    const int rival = mStandIn.Match().Enemy().id;
    // For a rival with the id 7 and emote 1 the text is {"actor_guid":7,"emotion_id":1}.
    return Batch({ToInt(E_PACKET::JSON_EMOTION)},
                 {Format(R"({{"actor_guid":{0},"emotion_id":{1}}})", rival, emotionId)});
}

void MeddledMatch::GiveUp() {
    mGame.Key("escape");
    mGame.Tap("Body/GiveUp");
}

void MeddledMatch::RejoinThroughLink() {
    MyStatusAck status;
    status.myStatus = 1;
    status.dcServerIp = mServerIp;
    status.dcServerPort = std::to_string(mLink->Port());
    status.matchKey = mMatchKey;
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":)" + ToJson(status) + "}"});
}

void MeddledMatch::CutForRejoin(const std::function<void(pack_SNP_RECONN_INFO&)>& aChange) {
    if (aChange) {
        const std::string frame = mLink->Rejoin(mVid, mMatchKey);
        // Rejoin returns a whole frame, and Decode wants the body without its header.
        auto info =
            KXProtoSerializer::Decode<pack_SNP_RECONN_INFO>(std::string_view(frame).substr(packet_header::kSize));
        aChange(info);
        // Arranged before the cut, so that the answer is waiting when the game's rejoin request
        // arrives. Without a change, the server answers the rejoin itself.
        mLink->TakeOver(E_PACKET::LNP_RECONN_INFO, EncodeFrame(info));
    }
    RejoinThroughLink();
    mLink->Cut();
}

void MeddledMatch::CutAndRejoin(const std::function<void(pack_SNP_RECONN_INFO&)>& aChange) {
    CutForRejoin(aChange);
    mGame.WaitText("The connection to the match was lost.\nPress OK to rejoin.", 60);
    mGame.Tap("OkRow/Ok");
}
