// The battle hall on its own, in this process, ticked by hand: which rooms a tick reaches, and when a match leaves it.
#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "standin/accounts/account.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/battle/hall.h"
#include "tests/support/temp_folder.h"

namespace {

/// Keeps what is sent to it, and sends nothing anywhere.
class QuietLink final : public Link {
public:
    void Close() override { closed = true; }
    bool closed = false;

private:
    void Write(std::string, Instant) override {}
};

template <class Message>
uPacketData FrameOf(const Message& message) {
    return {static_cast<int>(Message::kPacketId), KXProtoSerializer::Encode(message)};
}

class Hall : public testing::Test {
protected:
    Hall() {
        backend.battles = &hall;
        // Every limit but the turn's runs out at once, so each tick that reaches a room moves it one step on.
        hall.settings = {.friendRoomMs = BattleSettings::kNoLimit,
                         .loadMs = 0,
                         .mulliganMs = 0,
                         .turnMs = BattleSettings::kNoLimit,
                         .handoverMs = 0};
        InHall([&] {
            for (std::string* vid : {&ann, &bob}) *vid = OpenAccount(backend, *vid).vid;
        });
    }

    void InHall(const std::function<void()>& work) { backend.Transact(work); }
    std::string KeyOf(const std::string& vid) {
        std::string key;
        InHall([&] { key = backend.matches.Issue({.vid = vid, .champion = 1}); });
        return key;
    }
    /// Ann hosts a friend room and Bob enters it by its number, each on a new link.
    void MeetAsFriends() {
        annLink = std::make_shared<QuietLink>();
        bobLink = std::make_shared<QuietLink>();
        pack_LNP_MATCHING_FRIEND_HOST host;
        host.user_vid = ann;
        host.match_key = KeyOf(ann);
        host.champ_type = 1;
        InHall([&] { hall.Receive(annLink, FrameOf(host)); });
        pack_LNP_MATCHING_FRIEND_GUEST guest;
        guest.user_vid = bob;
        guest.match_key = KeyOf(bob);
        guest.champ_type = 1;
        InHall([&] { guest.room_key = hall.OpenRoomNumbers().at(0); });
        InHall([&] { hall.Receive(bobLink, FrameOf(guest)); });
    }
    std::string PhaseOf(const std::string& vid) {
        std::string phase;
        InHall([&] {
            Room* room = hall.RoomOf(vid);
            phase = room ? room->View(room->SeatOf(vid)).phase : "";
        });
        return phase;
    }
    void Tick() {
        InHall([&] { hall.Tick(); });
    }

    const TempFolder folder;
    Backend backend{folder.Path(), Files::ProgramFolder() + "/cdn", 1};
    BattleHall hall{backend};
    std::string ann = "Ann", bob = "Bob";
    std::shared_ptr<QuietLink> annLink, bobLink;
};

}  // namespace

TEST_F(Hall, ATickMovesARoomOfTwoPlayersOneStepLikeAnyOther) {
    MeetAsFriends();
    ASSERT_EQ(PhaseOf(ann), "loading");
    ASSERT_EQ(hall.MatchesInPlay(), 1u);
    Tick();
    EXPECT_EQ(PhaseOf(ann), "mulligan") << "the time-out of the loading only";
    EXPECT_EQ(PhaseOf(bob), "mulligan");
    Tick();
    // The mulligan's time-out deals the first turn, which has no limit: a further tick moves nothing.
    for (int tick = 0; tick < 2; ++tick) {
        InHall([&] {
            const Room& room = *hall.RoomOf(ann);
            const MatchView view = room.View(room.SeatOf(ann));
            EXPECT_EQ(view.phase, "dice");
            EXPECT_EQ(view.turn, 1);
        });
        Tick();
    }
}

TEST_F(Hall, AMatchThatIsOverLeavesTheTicksButStaysThePlayersLatest) {
    MeetAsFriends();
    Tick();
    InHall([&] { hall.Receive(bobLink, FrameOf(pack_LNP_QUIT_ROOM())); });
    ASSERT_EQ(PhaseOf(ann), "over");
    Tick();
    EXPECT_EQ(hall.MatchesInPlay(), 0u);
    EXPECT_EQ(PhaseOf(bob), "over") << "the admin's orders still find it";

    // A request that crossed the result on its way still goes to the match that is over, which ignores it.
    InHall([&] { hall.Receive(annLink, FrameOf(pack_LNP_QUIT_ROOM())); });
    EXPECT_FALSE(annLink->closed);
    EXPECT_EQ(PhaseOf(ann), "over");

    // A new match is ticked, the old one is not.
    MeetAsFriends();
    EXPECT_EQ(hall.MatchesInPlay(), 1u);
    Tick();
    EXPECT_EQ(PhaseOf(ann), "mulligan");
}
