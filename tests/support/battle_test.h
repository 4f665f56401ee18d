// The fixture for tests of a running match: the real battle scenes against the stand-in's battle server.
#pragma once

#include "net/socket/message_dispatcher.h"
#include "proto/server_messages.h"
#include "standin/battle/orders.h"
#include "tests/support/online_test.h"

class BattleTest : public OnlineTest, public Tracked, public IMessageContainer {
protected:
    explicit BattleTest(AppOptions options = {});

    /// No time limits, an opponent that only rolls and passes, no mulligan, and the player begins.
    static BattleSettings Calm();
    /// Starts a training match, and runs frames until the battle scene has told the server that it is ready.
    void StartMatch(const BattleSettings& settings = Calm());
    /// The same, up to the moment that the battle scene begins to load.
    void EnterMatch(const BattleSettings& settings = Calm());
    /// Runs frames until one of these `E_UI_FLAG` bits is set and the event queue is empty.
    [[nodiscard]] static bool AwaitFlag(int flags, double seconds = 120);
    /// From the start of the player's turn: rolls, leaves the shop if it opens, and waits until cards can be played.
    static void RollDice();
    /// Hands the processor a batch that the server knows nothing of. Each line is an index, a blank and a text.
    static void Feed(std::string_view lines);
    /// Runs frames until every event that is queued now has played.
    [[nodiscard]] static bool PlayOut(double seconds = 50);

    std::vector<MessageDelegate> MessageHandlers() override;

private:
    /// Takes it through the match's phase, as the matching popup does.
    void OnMatched(const pack_SNP_MATCHING_TRAINING& answer);
    void OnLoad(const pack_SNP_LOAD_BATTLE& load);
};
