// A ranked match of the real game whose battle link passes through a meddling link, so that the battle server can be
// made to misbehave, with no time limits on the server's side.
#pragma once

#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"
#include "tests/support/meddling_link.h"

struct pack_SNP_RECONN_INFO;

/// A batch of these event kinds and texts, as a whole frame.
std::string Batch(std::vector<int> ids, std::vector<std::string> packets);

class MeddledMatch : public LobbyJourney {
protected:
    /// Enters the lobby, and has the next match go through the meddling link.
    void EnterThroughLink();
    /// From the lobby, has the next match go through a new meddling link.
    void RouteThroughLink();
    void StartMatch();
    /// Until the player may roll: the match runs.
    void PlayToDice();
    /// A batch of one emote of the rival's.
    std::string Emote(int emotionId = 1);
    void GiveUp();
    /// Has the game's next status request name the meddling link as the match to rejoin.
    void RejoinThroughLink();
    /// Cuts the game's link, and has its rejoin go through the link. With a change, the rejoin is answered with the
    /// server's own rejoin info, changed so.
    void CutForRejoin(const std::function<void(pack_SNP_RECONN_INFO&)>& aChange = {});
    /// Cuts the game's link and taps the lost link's box, so that the game rejoins through the link, as above.
    void CutAndRejoin(const std::function<void(pack_SNP_RECONN_INFO&)>& aChange = {});

    std::string mVid, mMatchKey, mServerIp;
    std::optional<MeddlingLink> mLink;
    MatchPlayer mPlayer{mGame};
};
