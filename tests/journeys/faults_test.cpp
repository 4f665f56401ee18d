// Whatever becomes of a request, or of the process, the player finds a way back to the lobby and loses nothing: what
// the request spends or grants is carried out once or not at all.
// Each request meets one kind of fault here; tools/faults makes it meet them all.
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"

namespace {

constexpr int kErrorWithBox = 11008, kErrorWithToast = 11005;
// A fault may show its box only after the player is back in the lobby. The wait of 660 frames lets
// such a late box appear before the way home is looked for a second time.
constexpr int kFadeFrames = 40, kRetryBoxFrames = 11 * 60;
/// Long enough for the header's figures to finish counting to a new balance.
constexpr int kCountFrames = 75;
/// Just past noon, early in a month.
constexpr int64_t kNoon = 1'801'656'060;

struct Harm {
    const char* name;
    Fault fault;
    bool killsTheStandIn = false;  ///< After it has carried the request out, and then starts it again.
};

const Harm kHarms[] = {{"Refused", {.retCode = kErrorWithBox}},
                       {"NoData", {.body = R"({"retCode":0})"}},
                       {"Garbled", {.garbled = true}},
                       {"Toast", {.retCode = kErrorWithToast}},
                       {"WrongData", {.body = R"({"retCode":0,"data":[1]})"}},
                       {"Empty", {.empty = true}},
                       {"Huge", {.blanks = 137 << 20}},
                       // Last, since they take ten real seconds.
                       {"Killed", {.hold = true}, true},
                       {"Silent", {.hold = true}}};
// Nine harms less two gives 7. An ordinary run picks among the first seven only, so a slow harm
// has to stand at the end of the list, and this number has to change with it.
constexpr size_t kQuickHarms = std::size(kHarms) - 2;

/// How a player brings a request about.
struct Route {
    const char* request;
    /// From the lobby: paths to tap, or after "@" a text or path that lies under what takes the tap, or after "=" a
    /// text to type. With none, the game's start sends the request.
    std::vector<std::string> taps = {};
    const char* account = "{}";
    const char* provider = "Guest";
};

constexpr const char* kRegular = R"({"daysSeen":3,"matches":4,"freeBoxesOpened":4})";
// Serves three routes that send the same request: the quest stands at 3 for the quest window, and
// the matches, the win and the exp give the achievements and the level rewards something to claim.
constexpr const char* kQuester = R"({"exp":150,"matches":3,"wins":1,"today":{"quests":[{"tid":2001,"cnt":3}]}})";
// The mail expires about 38 days after kNoon, so it can still be read under the clock that the
// fixture sets.
constexpr const char* kAddressee =
    R"({"mailsSent":1,"mailbox":[{"mail":{"id":1,"senderType":1,"itemType":1,"itemCnt":300},"expiresAt":1805000000}]})";
constexpr const char* kCrafter =
    R"({"gp":2500,"cards":[{"id":20010100,"level":1,"count":12},{"id":20010110,"level":1,"count":12}]})";
constexpr const char* kDresser = R"({"skins":[101,201,2001,3001,102,2002]})";

// The place of a route matters: it numbers the test and, in an ordinary run, picks its harm. A
// route put in the middle shifts the harm of those after it, while one added at the end leaves the
// others as they were.
const Route kRoutes[] = {
    {"CoreHashReq"},
    {"LoginReq"},
    {"MyStatusReq"},
    {"CardListReq"},
    {"ChampListReq"},
    {"SkinListReq"},
    {"LobbyInfoReq"},
    {"ProfileReq"},
    {"PushListReq"},
    {"AchieveListEventReq"},
    {"ShopGemListReq"},
    {"AchieveListTutorReq"},
    {"ChampDeckReq"},
    {"MyStatusReq", {"Matches/Ranked"}},
    {"JoinRoomReq", {"Matches/Ranked"}},
    {"GameResultReq", {"Matches/Training", "Left/Top/Options", "Body/GiveUp"}},
    {"BoxOpenReq", {"Menu/FreeBox"}},
    {"AchieveListEventReq", {"Menu/Events"}},
    {"AchieveRewardStepEventReq", {"Menu/Events", "@Seven Days in Vellomar", "Next/Claim"}, kRegular},
    {"AchieveRewardEventReq", {"Menu/Events", "@Tournament Week", "Step0/Ready/Claim"}, kRegular},
    {"EventCardCraftReq", {"Menu/Events", "prEventCardCraft/Craft", "prPopup_EventCardCraft/Body/Ok"}, kCrafter},
    {"DailyPrizeListReq", {"Menu/DailyPrize"}},
    {"QuestRefreshReq", {"Menu/Quests", "prDailyQuestSlot/Swap"}},
    {"AchieveRewardReq", {"Menu/Quests", "Normal/Complete"}, kQuester},
    {"AchieveListReq", {"Menu/Achievements"}},
    {"AchieveRewardReq", {"Menu/Achievements", "prAchievementSlot/Claim"}, kQuester},
    {"AchieveListLevelUpReq", {"Player/LevelRewards"}},
    {"AchieveRewardReq", {"Player/LevelRewards", "Step/Claim"}, kQuester},
    {"RankingListReq", {"Menu/Ranking"}},
    {"MailListReq", {"Corner/Mail"}},
    {"MailReadReq", {"Corner/Mail", "prPostSlot/Root"}, kAddressee},
    {"BuildDeckReq",
     {"Row/Tabs/Decks", "Tab1/Label/Menu", "DropMenu/Empty", "prPopup_ResetDeck/Body/Ok", "Tab2/Button"}},
    {"CardActiveReq", {"Row/Tabs/Decks", "@Page/CardSlot_4", "Root/Unlock"}},
    {"GemToGpReq",
     {"Row/Tabs/Decks", "@Page/CardSlot_4", "Root/Unlock", "prPopup_NeedMoney_0314/GP/Ok"},
     R"({"gp":0})"},
    {"UpgradeCardReq",
     {"Row/Tabs/Decks", "Minions/Off", "@Page/CardSlot_0", "Buttons/Upgrade", "Upgrade/Confirm"},
     kCrafter},
    {"SfgListReq", {"Menu/Growth"}},
    {"SfgRewardReq", {"Menu/Growth", "Mission/Claim"}, R"({"growth":{"cleared":true,"rewarded":[1,2,3,4,5,6]}})"},
    {"DailyMartInfoReq", {"Row/Tabs/Shop", "ToDaily"}},
    {"DailyMartBuyReq", {"Row/Tabs/Shop", "ToDaily", "prDailyCardSlot/Body", "Daily/Buy"}},
    {"ShopPkgListReq", {"Row/Tabs/Shop", "Tabs/Packages/Button"}},
    {"ShopBuyProductReq", {"Row/Tabs/Shop", "Tabs/Goods/Button", "ToGP", "prGoodsSlot/GP", "Goods/Buy"}},
    {"ShopBuyProductReq", {"Row/Tabs/Shop", "Tabs/Goods/Button", "prGoodsSlot/Gem", "Goods/Buy"}, "{}", "Google"},
    {"ProfileReq", {"Player/Profile"}},
    {"OAuthSignReq", {"Corner/Options", "Tabs/AccountTab/Touch", "Google/Link", "Link/Confirm"}},
    {"NickChangeReq",
     {"Corner/Options", "Tabs/AccountTab/Touch", "Name/Change", "Rename/Input", "=Starling", "Rename/Confirm"},
     "{}",
     "Google"},
    {"ChampSkinMartInfoReq", {"Row/Tabs/Champions"}},
    {"ChampDeckReq", {"Row/Tabs/Champions", "Choices/ChampSlot_1"}},
    {"ShopBuyProductReq", {"Row/Tabs/Champions", "Choices/ChampSlot_3", "Get/Buy", "prPopup_ChampDisplay/Body/Ok"}},
    {"SkinChampChangeReq",
     {"Row/Tabs/Champions", "Champion/SkinButton", "Skins/Choices/ChampSkinSlot_1", "Tabs/Dice/Button"},
     kDresser},
    {"SkinChangeReq", {"Row/Tabs/Champions", "Tabs/Dice/Button", "Choices/SkinSlot_1", "Row/Tabs/Battle"}, kDresser},
};

/// What a request can spend or grant, in figures that do not depend on which cards a draw dealt.
struct Figures {
    // The zeros are needed: the constructor's body adds to cards, deckCards, dailyCards,
    // questRefreshes, questsClaimed and packages, which its initialiser list does not set.
    int gp = 0, gem = 0, lp = 0, exp = 0;
    int cards = 0, upgrades = 0, deckCards = 0, skins = 0, champions = 0;
    int mails = 0, achievements = 0, eventSteps = 0, stages = 0, boxesOpened = 0, freeBoxesOpened = 0;
    int nickChanges = 0, dailyCards = 0, questRefreshes = 0, questsClaimed = 0, packages = 0, receipts = 0;

    explicit Figures(const Account& account)
        : gp(account.gp),
          gem(account.gem),
          lp(account.lp),
          exp(account.exp),
          upgrades(account.upgrades),
          skins(Size(account.skins)),
          champions(Size(account.champions)),
          mails(Size(account.mailbox)),
          achievements(Size(account.claimedAchievements)),
          eventSteps(Size(account.claimedEventSteps)),
          stages(Size(account.growth.rewarded)),
          boxesOpened(account.boxesOpened),
          freeBoxesOpened(account.freeBoxesOpened),
          nickChanges(account.nickChanges),
          receipts(Size(account.receipts)) {
        // Copies are summed over all cards, so two draws that dealt different cards, but equally
        // many, give the same figure.
        for (const OwnedCard& card : account.cards) cards += card.count;
        for (const OwnedChampion& champion : account.champions) {
            for (const Deck& deck : champion.decks) deckCards += Size(OrEmpty(deck.deckInfo));
        }
        for (const auto& [slot, bought] : account.today.dailyCardsBought) dailyCards += bought;
        // A quest is taken as claimed when its cnt is below zero: one that stands at 3 adds
        // nothing, one at -1 adds one.
        for (const Quest& quest : account.today.quests) questRefreshes += quest.refresh, questsClaimed += quest.cnt < 0;
        for (const auto& [row, bought] : account.packagesBought) packages += bought;
    }
    bool operator==(const Figures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Figures& figures) { return out << ToJson(figures); }

    // The comparison covers every member by itself, but the printed form has only those listed
    // here. A new figure has to be added to this list too, or a mismatch in it fails the test with
    // two texts that look alike.
    FIELDS(gp, gem, lp, exp, cards, upgrades, deckCards, skins, champions, mails, achievements, eventSteps, stages,
           boxesOpened, freeBoxesOpened, nickChanges, dailyCards, questRefreshes, questsClaimed, packages, receipts);

private:
    template <class List>
    static int Size(const List& list) {
        return static_cast<int>(std::size(list));
    }
};

class Mishaps : public LobbyJourney {
protected:
    Mishaps() {
        mStandIn.SetClock(kNoon);
        SetUpStandIn();
    }

    /// Also after a restart, which forgets it.
    void SetUpStandIn() { mStandIn.SetBattle({.rankWaitMs = 0}); }

    /// The balances, the cards and the rewards are as if every request that was sent had been carried out once,
    /// unharmed, from the account as it was before, or as if the one to the address had not been carried out at all.
    /// Gives the account as it was found.
    Account ExpectCarriedOutOnceOrNotAtAll(const Account& before, const std::vector<SeenRequest>& sent,
                                           std::string_view address) {
        const Account after = mStandIn.ReadAccount(before.vid);
        // An empty address skips nothing, so both figures are then the same and "not at all" is no
        // longer accepted: the request must have been carried out exactly once.
        const Figures once = Replay(before, sent, ""), none = Replay(before, sent, address);
        mStandIn.Arrange(ToJson(after));
        EXPECT_THAT(Figures(after), testing::AnyOf(none, once)) << "none: " << none << "\nonce: " << once;
        return after;
    }

    /// The lobby's header says whether it was carried out: it reads the balances that the account holds.
    void ExpectTheHeaderShows(const Account& account) {
        mGame.Step(kCountFrames);
        const View view = mGame.Look();
        // The header groups thousands, so 2500 is expected as "2,500".
        EXPECT_EQ(view.TextOf("Corner/GP/Amount"), Format("{0:N0}", account.gp)) << "GP in the header";
        EXPECT_EQ(view.TextOf("Corner/Gem/Amount"), Format("{0:N0}", account.gem)) << "gems in the header";
    }

    /// Says OK to what is asked and otherwise presses back, until the match buttons can be used. A game that quits on
    /// an OK is started again.
    void FindTheWayHome() {
        constexpr int kMostMoves = 150;
        for (int move = 0; move < kMostMoves; ++move) {
            try {
                if (IsHomeAfterAMove(move)) return;
            } catch (const std::runtime_error&) {
                // Only a clean quit, as after the OK of some boxes, is followed by a new start. A
                // crash or a failed step is thrown on and fails the test. The count of moves runs
                // on over restarts, so a game that quits again and again still ends in the failure
                // below.
                if (!mGame.HasQuitCleanly()) throw;
                mGame.Start();
            }
        }
        mGame.Fail("there is no way home");
    }

    void Follow(const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) {
            // The wait comes before each tap, so that a window still fading from the last one does
            // not swallow it.
            mGame.Step(kFadeFrames);
            if (tap.starts_with('=')) {
                mGame.Type(tap.substr(1));
                continue;
            }
            if (!tap.starts_with('@')) {
                mGame.Tap(tap);
                continue;
            }
            // The named item need not take taps itself. It is found by its exact text or the end
            // of its path, and the pointer taps its centre, so whatever lies on top there gets the
            // tap.
            const auto isIt = [name = tap.substr(1)](const auto& item) {
                return item.text == name || item.path.ends_with(name);
            };
            const View view = mGame.WaitUntil([&](const View& seen) { return std::ranges::any_of(seen.items, isIt); });
            const auto item = std::ranges::find_if(view.items, isIt);
            mGame.Pointer("tap", item->Centre());
        }
    }

private:
    /// The account after the requests but those to `skipped`, each sent once (a resend is only a new `pIndex`).
    Figures Replay(const Account& before, const std::vector<SeenRequest>& sent, std::string_view skipped) {
        mStandIn.Arrange(ToJson(before));
        const StandIn::Headers asThePlayer = {"Content-Type: application/json",
                                              "Authorization: Bearer " + mStandIn.Session(before.vid)};
        std::string last;
        for (const SeenRequest& request : sent) {
            // Only the comparison leaves the number out; what is posted is the body as the game
            // sent it.
            const std::string asked = request.target + WithoutNumber(request.body);
            // A request equal to the one just before it counts as a resend and is dropped: A with
            // pIndex 7, A with pIndex 8, then B replays as A, B. The same request sent again after
            // another one is kept. Requests that name no player are left out, though they still
            // become the last one, because the exchange comes first.
            if (asked == std::exchange(last, asked) || !Contains(request.body, R"("vid":")")) continue;
            if (skipped.empty() || !Contains(request.target, skipped)) {
                mStandIn.Post(request.target, request.body, asThePlayer);
            }
        }
        return Figures(mStandIn.ReadAccount(before.vid));
    }

    // Cuts from the key up to the next comma or brace: {"a":1,"pIndex":7,"b":2} becomes
    // {"a":1,,"b":2}. That is no longer JSON, which does not matter for comparing. A body without
    // the key comes back whole.
    static std::string WithoutNumber(const std::string& body) {
        const size_t start = body.find(R"("pIndex":)");
        if (start == std::string::npos) return body;
        const size_t end = body.find_first_of(",}", start);
        return body.substr(0, start) + body.substr(end);
    }

    // Makes one move at most and gives true only when the view was home before any move. After a
    // tap it gives false, and the next call looks at what came of it.
    bool IsHomeAfterAMove(int move) {
        mGame.Step(kFadeFrames);
        const View view = mGame.Look();
        if (view.CanTouch("Matches/Ranked")) return true;
        // The first button in this order that can be touched is tapped. Terms/Start stands before
        // Terms/AgreeAll, so once the start can be touched it is taken, rather than the agreement
        // being tapped again.
        for (const char* button :
             {"Dismiss", "OkRow/Ok", "prIngameResult_0731/Continue", "Body/GiveUp", "OpenAll", "Buttons/Close",
              "Offer/Download", "Terms/Start", "Terms/AgreeAll", "GuestWarning/Confirm", "SignIn/Guest"}) {
            if (view.CanTouch(button)) return mGame.Try("tap", "path", button), false;
        }
        constexpr int kMovesPerBack = 4;
        // With no known button in sight, moves 0, 4, 8 press back and moves 2, 6, 10 try the
        // Battle tab. The odd moves only wait, which gives each attempt time to take effect.
        if (move % kMovesPerBack == 0) mGame.Key("escape");
        if (move % kMovesPerBack == 2) mGame.Try("tap", "path", "Row/Tabs/Battle");
        return false;
    }
};

// Both point into the arrays above, which outlive the tests. The test's name is worked out from
// the route's distance to the start of kRoutes, so a pointer to a copy would not do.
struct Mishap {
    const Route* route;
    const Harm* harm;
};

std::vector<Mishap> ChosenMishaps() {
    std::vector<Mishap> chosen;
    for (const Route& route : kRoutes) {
        if (!std::getenv("VELLOMAR_ALL_FAULTS")) {
            // The size before the push is the route's own index: BoxOpenReq at 16 gets harm 16 % 7
            // = 2, Garbled. Setting the variable to anything, even to nothing, runs each route
            // with each harm instead.
            chosen.push_back({&route, &kHarms[chosen.size() % kQuickHarms]});
            continue;
        }
        for (const Harm& harm : kHarms) chosen.push_back({&route, &harm});
    }
    return chosen;
}

class WebFault : public Mishaps, public testing::WithParamInterface<Mishap> {};

TEST_P(WebFault, LeavesAWayOnAndCarriesTheRequestOutOnceOrNotAtAll) {
    const Route& route = *GetParam().route;
    const Harm& harm = *GetParam().harm;
    EnterLobby(route.account, route.provider);
    const Account before = mStandIn.ReadAccount();
    Fault fault = harm.fault;
    fault.on = Format("/{0}", route.request);
    // Entering the lobby has already sent many of these requests. Were they not forgotten, the
    // wait below would end at once on an old one, and the replay would carry out requests that the
    // account read above already includes.
    mStandIn.ForgetRequests();
    mStandIn.Order(fault);

    if (route.taps.empty()) Restart();
    Follow(route.taps);
    mGame.WaitUntil([&](const View&) { return !mStandIn.Requests(fault.on).empty(); });
    std::vector<SeenRequest> sent;
    if (harm.killsTheStandIn) {
        // The stand-in holds the reply of a request that it has committed.
        mGame.Step(kFadeFrames);
        // Taken before the kill, as the list is completed further down with what the new process
        // has seen. The order is kept, so a resend after the restart follows its first sending and
        // the replay can tell that it is one.
        sent = mStandIn.Requests("/controller/");
        mStandIn.Kill();
        mStandIn.Start();
        SetUpStandIn();
    }
    FindTheWayHome();

    // Nothing invisible is left in the way, and the next request is heard.
    mStandIn.ClearFaults();
    mGame.Step(kRetryBoxFrames);
    FindTheWayHome();
    std::ranges::copy(mStandIn.Requests("/controller/"), std::back_inserter(sent));
    ExpectTheHeaderShows(ExpectCarriedOutOnceOrNotAtAll(before, sent, fault.on));
    // Opening and closing a window and then starting a match shows that the lobby really takes
    // taps and that the web API answers again.
    mGame.Tap("Menu/Achievements");
    mGame.Tap("prAchievement/Window/Close");
    mGame.Tap("Matches/Training");
    // Some routes leave the deck short.
    mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame" || view.Shows("needs ten cards"); }, 60,
                    true);
}

// Several routes share a request, so the index in front keeps the names unique, as in
// 16_BoxOpenReq_Garbled.
INSTANTIATE_TEST_SUITE_P(Each, WebFault, testing::ValuesIn(ChosenMishaps()), [](const auto& test) {
    return Format("{0}_{1}_{2}", static_cast<int>(test.param.route - kRoutes), test.param.route->request,
                  test.param.harm->name);
});

TEST_F(Mishaps, TheRetryOfAQuietRequestLeavesNoIndicatorBehind) {
    EnterLobby();
    mStandIn.Order({.on = "/AchieveListEventReq", .empty = true});
    OpenWindow("Menu/Events");
    mGame.Tap("OkRow/Ok");
    // This tap is the check itself: an indicator left over the window would keep the button from
    // being touched.
    mGame.Tap("prAttendance/Window/Close");
}

TEST_F(Mishaps, APurchaseWhoseReplyTricklesPastItsTimeIsAskedForAgainAndBoughtOnce) {
    // The string_view makes the search compare characters; two const char pointers would be
    // compared by address. The first route with this request is taken.
    const Route& route = *std::ranges::find(kRoutes, std::string_view("DailyMartBuyReq"), &Route::request);
    EnterLobby(route.account, route.provider);
    const Account before = mStandIn.ReadAccount();
    mStandIn.ForgetRequests();
    // Carried out, and then its reply takes far longer than the ten seconds.
    mStandIn.Order({.on = "/DailyMartBuyReq", .bytesPerSecond = 16});
    Follow(route.taps);
    const View seen = mGame.WaitUntil([](const View& view) { return view.Shows("The server cannot be reached"); }, 30);
    ASSERT_TRUE(seen.Shows("The server cannot be reached"));
    // Up to the box the game has asked once. The second request counted below comes only after the
    // player's OK.
    EXPECT_EQ(mStandIn.Requests("/DailyMartBuyReq").size(), 1u);

    mGame.Tap("OkRow/Ok");
    FindTheWayHome();
    mStandIn.ClearFaults();
    const std::vector<SeenRequest> sent = mStandIn.Requests("/controller/");
    EXPECT_EQ(std::ranges::count_if(
                  sent, [](const SeenRequest& request) { return Contains(request.target, "/DailyMartBuyReq"); }),
              2);
    // With no address to skip, the two sendings have to amount to exactly one purchase.
    const Account after = ExpectCarriedOutOnceOrNotAtAll(before, sent, "");
    EXPECT_LT(after.gp + after.gem, before.gp + before.gem) << "bought";
    ExpectTheHeaderShows(after);
}

TEST_F(Mishaps, ARefusedTableListIsAskedForAgain) {
    mStandIn.Set({.staleCoreHash = true});
    mStandIn.Order({.on = "/VersionReq", .retCode = kErrorWithToast});
    FindTheWayHome();
    // One request was refused and one was its repeat. The lobby is reached without EnterLobby,
    // since FindTheWayHome also gets through the terms, the download and the sign-in.
    EXPECT_EQ(mStandIn.Requests("/VersionReq").size(), 2u);
}

TEST_F(Mishaps, AGameKilledAtAnyMomentOfThePatchStillStarts) {
    // The fixed seed strikes at the same frames in each run, so a failure can be repeated.
    RandomSource random(1);
    for (int kill = 0; kill < 12; ++kill) {
        for (int moments = random.Range(1, 30); moments > 0; --moments) {
            mGame.Step(random.Range(1, 12));
            if (!mGame.Try("tap", "path", "Offer/Download") && mGame.Try("tap", "path", "Terms/AgreeAll"))
                mGame.Try("tap", "path", "Terms/Start");
        }
        mGame.Kill();
        mGame.Start();
    }
    FindTheWayHome();
}

TEST_F(Mishaps, AGameKilledAtAnyMomentOfAPurchaseGetsExactlyWhatWasPaidFor) {
    // The first handful is doubled, and the plain one takes its place once it is bought.
    constexpr int kFirstGems = 200, kGemsEach = 100;
    EnterLobby(R"({"gem":0})", "Google");
    // The counter is both the frames between the release and the kill and the number of purchases
    // made before this one. Nothing is reset in between, so the gems add up: 200 after the first
    // round, 500 after the round with 3 frames.
    for (int frames = 0; frames < 6; ++frames) {
        Follow({"Row/Tabs/Shop", "Tabs/Goods/Button", "prGoodsSlot/Gem"});
        mGame.Step(kFadeFrames);
        // Pressed and released in two commands, so that the frames stepped before the kill are
        // counted from the release.
        mGame.Do("press", "path", "Goods/Buy");
        mGame.Do("release");
        mGame.Step(frames);
        mGame.Kill();
        mGame.Start();
        FindTheWayHome();
        const Account account = mStandIn.ReadAccount();
        EXPECT_EQ(account.gem, kFirstGems + kGemsEach * frames);
        ExpectTheHeaderShows(account);
    }
}

class MatchMishap : public Mishaps, public testing::WithParamInterface<bool> {};

TEST_P(MatchMishap, StrikesInEveryPhaseAndTheMatchIsStillFinished) {
    using enum MatchPlayer::Prompt;
    const bool kills = GetParam();
    // With no time limits, no phase runs out while the game is being restarted or reconnected, so
    // the same prompt can still be answered afterwards.
    constexpr int kNever = BattleSettings::kNoLimit;
    mStandIn.SetBattle({.loadMs = kNever,
                        .mulliganMs = kNever,
                        .turnMs = kNever,
                        .handoverMs = kNever,
                        .rig = {.maxTurn = 14, .seats = {{{.dice = {3, 6, 6}}}}}});
    EnterLobby();
    mGame.Tap("Matches/Training");

    MatchPlayer player(mGame);
    // What has not been struck yet. Nothing stands for the time when the player is asked for
    // nothing, while the opponent's turn is played back.
    std::set phasesLeft = {Mulligan, Dice, Shop, Card, Cell, EndTurn, Nothing};
    for (auto prompt = player.Await(); prompt != Result; prompt = player.Await()) {
        // A prompt seen for the first time is struck before it is answered; when it comes again,
        // erase finds nothing and it is answered. The first EndTurn answered after its own strike
        // goes on, if Nothing is still left, to a strike 160 frames into the opponent's turn.
        if (!phasesLeft.erase(prompt)) {
            player.Answer(prompt);
            // The opponent's turn is being played back.
            if (prompt != EndTurn || !phasesLeft.erase(Nothing)) continue;
            mGame.Step(4 * kFadeFrames);
        }
        if (kills) {
            mGame.Kill();
            mGame.Start();
        } else {
            mStandIn.Match({.cut = true});
            mGame.WaitShown("OkRow/Ok");
            mGame.Tap("OkRow/Ok");
        }
    }
    // Guards against a match that ends early: a phase that never came up would otherwise go
    // untested without notice.
    EXPECT_THAT(phasesLeft, testing::IsEmpty());
    EXPECT_THAT(mStandIn.Match().complaints, testing::IsEmpty());
    player.LeaveResult();
}

INSTANTIATE_TEST_SUITE_P(Each, MatchMishap, testing::Bool(),
                         [](const auto& test) { return test.param ? "Kill" : "Cut"; });

}  // namespace
