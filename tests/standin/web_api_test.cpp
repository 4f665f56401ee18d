#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "frame/constants_shop.h"
#include "net/records/web_records.h"
#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/database.h"
#include "standin/guard/disk_floor.h"
#include "standin/guard/kept_replies.h"
#include "standin/refusal.h"
#include "standin/web/web_api.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_folder.h"

using testing::Contains;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Replies carry their code as a plain number, so the enum is converted before it is compared. A
// bare 0 in the tests stands for success.
constexpr int Code(ReturnCode code) {
    return static_cast<int>(code);
}

// GoogleTest builds a new fixture for each test, so accounts, sessions and clock changes of one
// test do not reach the next.
class WebApi : public testing::Test {
protected:
    // The expected times and seasons are worked out from this moment. Noon on 30 March leaves 14
    // hours until the day turns at 02:00 and 36 hours until the month ends; a test that needs
    // another moment sets or advances the clock itself.
    WebApi() { standIn.SetClock(DateTime(2030, 3, 30, 12).UnixSeconds()); }

    StandIn standIn;
};

}  // namespace

TEST_F(WebApi, ATokenOrADeviceLeadsBackToItsAccountAfterARestart) {
    LoginReq developer;
    developer.idToken = "";
    // The device id holds a quote and an SQL statement, so it must reach the database as a value.
    // Were it pasted into a statement, the account table could be dropped and the sign-ins after
    // the restart would fail.
    developer.deviceId = "ann'); DROP TABLE account; --";
    developer.nickName = "FIX_1";
    const LoginAck first = standIn.Ask(developer);
    const std::string ann = standIn.LogIn("ann");
    standIn.Arrange(R"({"gem":777})");

    // After the restart the answers can come only from what was stored, not from what the first
    // run held in memory.
    standIn.Stop();
    standIn.Start();
    EXPECT_EQ(standIn.Ask(developer).vid, first.vid);
    EXPECT_EQ(first.nick, "FIX_1");
    // Bob signs in between the two sign-ins of ann, so her account has to be found by her identity
    // and not as the one used last.
    EXPECT_NE(standIn.LogIn("bob"), ann);
    EXPECT_EQ(standIn.LogIn("ann"), ann);
    // The gems were arranged before the restart, so this shows that the account's record came back
    // and not just its id.
    EXPECT_EQ(standIn.Ask(LobbyInfoReq()).curr_gem, 777);
    EXPECT_EQ(standIn.Ask(LobbyInfoReq()).season_tid, 3);
}

TEST_F(WebApi, BadRequestsGetErrorCodes) {
    // The first four cases fail on the route or on the shape of the body. The next three are
    // readable but show no acceptable identity; the token that starts with "other" is refused
    // although a device id stands beside it, so a bad token is not passed over in favour of the
    // device. The last names an account without a session.
    const struct {
        const char* name;
        const char* body;
        ReturnCode code;
    } cases[] = {
        {"NoSuchReq", "{}", ReturnCode::BadRequest},
        {"LoginReq", "", ReturnCode::BadRequest},
        {"LoginReq", "[1]", ReturnCode::BadRequest},
        {"LoginReq", R"({"idToken":)", ReturnCode::BadRequest},
        {"LoginReq", "{}", ReturnCode::SignInRefused},
        {"LoginReq", R"({"idToken":"local..x"})", ReturnCode::SignInRefused},
        {"LoginReq", R"({"idToken":"other.ann.x","deviceId":"d"})", ReturnCode::SignInRefused},
        {"CardListReq", R"({"vid":"nobody"})", ReturnCode::NotLoggedIn},
    };
    for (const auto& [name, body, code] : cases) {
        // The bodies are posted as raw text because a typed request could not produce the broken
        // ones. Even these failures must be answered with a readable AckBase, or FromJson would
        // have no code to give.
        const auto reply = FromJson<AckBase>(standIn.Post(std::string("/controller/") + name, body).body);
        EXPECT_EQ(reply.retCode, Code(code)) << name << ' ' << body;
    }
}

TEST_F(WebApi, LinkingAddsAnIdentityButNeverTakesOne) {
    standIn.LogIn("bob");
    const std::string ann = standIn.LogIn("ann");
    OAuthSignReq link;
    link.idToken = "local.bob.1";
    // The identity already leads to bob's account, so linking it to ann is refused and does not
    // move it.
    EXPECT_EQ(standIn.ReturnCodeOf(link), Code(ReturnCode::NotAvailable));
    link.idToken = standIn.IdToken("ann-linked");
    EXPECT_EQ(standIn.ReturnCodeOf(link), 0);
    // Linking the same identity a second time succeeds, so a client that sends its link again gets
    // no error.
    EXPECT_EQ(standIn.ReturnCodeOf(link), 0);
    EXPECT_EQ(standIn.LogIn("ann-linked"), ann);
}

TEST_F(WebApi, AnIdentityTakesOnlyTheSecretThatItFirstShowed) {
    const std::string ann = standIn.LogIn("ann");
    LoginReq intruder;
    // A local token has three parts between dots: the word local, the user's name and a secret.
    // This one has ann's name with a secret other than the one her first sign-in showed.
    intruder.idToken = "local.ann.made-up-secret";
    OAuthSignReq link;
    link.idToken = intruder.idToken;
    EXPECT_EQ(standIn.ReturnCodeOf(intruder), Code(ReturnCode::SignInRefused));
    EXPECT_EQ(standIn.ReturnCodeOf(link), Code(ReturnCode::SignInRefused)) << "her own identity, but not her secret";
    standIn.Stop();
    standIn.Start();
    // The same refusal after a restart shows that the first secret was stored, and that the
    // refused attempts before it did not replace it.
    EXPECT_EQ(standIn.ReturnCodeOf(intruder), Code(ReturnCode::SignInRefused));
    EXPECT_EQ(standIn.LogIn("ann"), ann);
    EXPECT_EQ(standIn.ReturnCodeOf(CardListReq()), 0);
}

TEST_F(WebApi, AnIdentityOfAnEarlierDatabaseTakesItsNextSecretAndThenOnlyThat) {
    const std::string ann = standIn.LogIn("ann");
    standIn.Stop();
    {
        // As an earlier version kept identities: by their names alone.
        Database database(standIn.DataFolder() + "/standin.db");
        // The table is rebuilt with just the name and the account, which leaves the secret out.
        // The old table has to be dropped before the rename, because its name must be free by
        // then.
        database.Execute("CREATE TABLE earlier (name TEXT PRIMARY KEY, vid TEXT NOT NULL)");
        database.Execute("INSERT INTO earlier SELECT name, vid FROM identity");
        database.Execute("DROP TABLE identity");
        database.Execute("ALTER TABLE earlier RENAME TO identity");
    }
    standIn.Start();
    LoginReq intruder;
    intruder.idToken = "local.ann.made-up-secret";
    // Ann has to come first here. An identity without a stored secret takes the next one shown, so
    // with the two requests in the other order the made-up secret would be the one kept.
    EXPECT_EQ(standIn.LogIn("ann"), ann);
    EXPECT_EQ(standIn.ReturnCodeOf(intruder), Code(ReturnCode::SignInRefused));
    EXPECT_EQ(standIn.LogIn("ann"), ann);
}

TEST_F(WebApi, ANicknameIsChangedOnceToAFreeNameWithoutABannedWord) {
    standIn.LogIn("bob");
    const std::string taken = "Thornback";
    // This gives the name to bob, who is the current account until ann signs in on the next line.
    // It makes the name one that another player holds.
    standIn.Arrange(R"({"nick":"Thornback"})");
    standIn.LogIn("ann");
    // Each kind of refusal has its own code, and none of the four uses up the single change: the
    // accepted one after the loop still goes through, and the count ends at 1.
    const std::pair<std::string, ReturnCode> refused[] = {{"", ReturnCode::BadRequest},
                                                          {"superadmin", ReturnCode::NameRefused},
                                                          {"바보왕", ReturnCode::NameRefused},
                                                          {taken, ReturnCode::NameTaken}};
    for (const auto& [nick, code] : refused) {
        NickChangeReq change;
        change.nick = nick;
        EXPECT_EQ(standIn.ReturnCodeOf(change), Code(code)) << nick;
    }
    NickChangeReq change;
    change.nick = "aDMIN";
    EXPECT_EQ(standIn.Ask(change).nick, "aDMIN");
    // This name is free and well formed, so LimitReached can come only from the change already
    // made. The stored name must stay as the first change left it.
    change.nick = "Starlight";
    EXPECT_EQ(standIn.ReturnCodeOf(change), Code(ReturnCode::LimitReached));
    const Account ann = standIn.ReadAccount();
    EXPECT_EQ(ann.nick, "aDMIN");
    EXPECT_EQ(ann.nickChanges, 1);
}

TEST_F(WebApi, ANicknameIsTakenOnlyInTheLettersAndTheLengthOfTheGamesNameField) {
    using namespace std::string_literals;
    // The s suffix builds a std::string with its full length, so the zero character stays inside;
    // as a plain literal the name would end after "Star" and pass as an ordinary word. The name of
    // thirteen letters is one over the limit, which the twelve accepted below show.
    const std::string refused[] = {
        std::string(200'000, 'a'), "Star\0light"s, "Bell\a", "Esc\x1b[31m", "\u202Eevil", "   ", "Brave1",
        "abcdefghijklm",           "\xff\xfe"};
    standIn.LogIn("ann");
    for (const std::string& nick : refused) {
        NickChangeReq change;
        change.nick = nick;
        // The name is cut to twenty bytes for the failure message, as one of them is 200,000 long.
        EXPECT_EQ(standIn.ReturnCodeOf(change), Code(ReturnCode::NameRefused)) << nick.substr(0, 20);
    }
    EXPECT_EQ(standIn.ReadAccount().nickChanges, 0);
    NickChangeReq change;
    change.nick = "Brave";
    EXPECT_EQ(standIn.Ask(change).nick, "Brave");
    standIn.LogIn("bob");
    // Twelve Hangul syllables take 36 bytes in UTF-8, yet the name is accepted while thirteen
    // Latin letters are not: the length is counted in letters, not in bytes.
    change.nick = "가나다라마바사아자차카타";
    EXPECT_EQ(standIn.Ask(change).nick, change.nick);
}

TEST_F(WebApi, ANewAccountKeepsTheNameOfItsSignInOnlyWhenTheGameCouldHaveKeptIt) {
    using namespace std::string_literals;
    // The game signs in with the name of its last sign-in: one that its field took, or one that was given to it.
    const std::string kept[] = {"Brave", "가나다", "Wanderer77", "FIX_a1b2_1234", "VIP_ab12"};
    // A name that cannot be kept does not stop the sign-in. The account is opened all the same,
    // under a numbered name instead. The rule differs from that of a nickname change: digits are
    // kept here, as in "Wanderer77", while a change to "Brave1" is refused.
    const std::string replaced[] = {
        std::string(200'000, 'a'), "Star\0light"s, "Esc\x1b[31m", "\u202Eevil", "ab cd", "superadmin", "Idiot",
        "abcdefghijklmnopq",       "\xff\xfe"};
    // The count makes every sign-in come from a device not seen before, so each one opens a new
    // account.
    int device = 0;
    const auto open = [&](const std::string& nick) {
        LoginReq login;
        login.deviceId = fmt::format("named-{}", ++device);
        login.nickName = nick;
        return standIn.Ask(login).nick.value_or("");
    };
    for (const std::string& nick : kept) EXPECT_EQ(open(nick), nick);
    for (const std::string& nick : replaced) {
        EXPECT_EQ(open(nick), fmt::format("Wanderer{}", device)) << nick.substr(0, 20);
        // The record is read as well, since the reply could show the replacement while the
        // unwanted name was stored.
        EXPECT_EQ(standIn.ReadAccount().nick, fmt::format("Wanderer{}", device));
    }
}

TEST_F(WebApi, ANewAccountIsNeverGivenTheNameOfAnotherPlayer) {
    standIn.LogIn("bob");
    NickChangeReq rename;
    rename.nick = "Falcon";
    // The test stops here if the rename fails, because the checks below mean something only while
    // another player holds this name.
    ASSERT_EQ(standIn.Ask(rename).nick, "Falcon");
    const auto open = [&](const std::string& device, const std::string& nick) {
        LoginReq login;
        login.deviceId = device;
        login.nickName = nick;
        return standIn.Ask(login).nick.value_or("");
    };
    // Bob's is the first account, so this second one gets the number 2 when the name it asks for
    // is taken.
    EXPECT_EQ(open("second", "Falcon"), "Wanderer2");
    EXPECT_EQ(standIn.ReadAccount().nick, "Wanderer2");
    // A numbered name that a sign-in took before is passed over too.
    EXPECT_EQ(open("third", "Wanderer4"), "Wanderer4");
    // This is the fourth account, but Wanderer4 was taken by the third at its sign-in, so the
    // number moves on to 5. The fifth then asks for Wanderer5, finds it held and gets 6.
    EXPECT_EQ(open("fourth", ""), "Wanderer5");
    EXPECT_EQ(open("fifth", "Wanderer5"), "Wanderer6");
}

TEST_F(WebApi, ADeckNameIsOneThatTheDeckEditorCouldHaveSent) {
    using namespace std::string_literals;
    standIn.LogIn();
    // Each call reads the account anew and looks up deck 0 of champion 1, so it shows what was
    // stored and not what a reply claimed. The found entries are used directly, which relies on a
    // new account owning that champion and that deck.
    const auto stored = [&] {
        const Account account = standIn.ReadAccount();
        const auto& decks = std::ranges::find(account.champions, 1, &OwnedChampion::tid)->decks;
        return std::ranges::find(decks, 0, &Deck::id)->name.value_or("");
    };
    const std::string before = stored();
    const auto rename = [&](const std::string& name) {
        BuildDeckReq build;
        build.champType = 1;
        build.deckIndex = 0;
        build.deckName = name;
        return standIn.ReturnCodeOf(build);
    };
    // The last name has 21 letters, one over the field's length; the accepted names below include
    // one of exactly 20. The others hold control characters, a zero character or marks that change
    // the direction of the text.
    const std::string refused[] = {
        std::string(200'000, 'a'), "\u202Eevil", "Star\0light"s, "Bell\a", "Esc\x1b[31m", "\u2066Mine",
        std::string(21, 'a')};
    for (const std::string& name : refused) {
        EXPECT_EQ(rename(name), Code(ReturnCode::NameRefused)) << name.substr(0, 20);
    }
    EXPECT_EQ(stored(), before) << "nothing refused was stored";
    // The field's length in letters, of any script, and whatever the editor leaves of the name.
    for (const std::string& name :
         {std::string(20, 'a'), "가나다라마바사아자차카타파하가나다라마바"s, "Fire-2"s, ""s}) {
        // The Hangul name has 20 letters in 60 bytes, so here too letters are counted. A digit and
        // a hyphen are allowed in a deck's name, though a nickname with a digit is refused.
        EXPECT_EQ(rename(name), 0) << name;
        EXPECT_EQ(stored(), name);
    }
}

TEST_F(WebApi, AnAccountKeepsAFewShortIdentitiesAndCannotFillTheDisk) {
    standIn.LogIn("ann");
    // Each identity as long as a body may be: none of them is stored.
    const std::string longUser(200'000, 'u');
    // The number at the end makes each identity a different one, so none is refused as a repeat.
    // Stored, the hundred would take about 20 million bytes, far over the bound that is checked at
    // the end.
    for (int i = 0; i < 100; ++i) {
        OAuthSignReq link;
        link.idToken = fmt::format("local.{}{}.secret", longUser, i);
        ASSERT_EQ(standIn.ReturnCodeOf(link), Code(ReturnCode::SignInRefused)) << i;
    }
    // A device id is an identity as well and has to keep to the same limit on length.
    LoginReq longDevice;
    longDevice.deviceId = longUser;
    EXPECT_EQ(standIn.ReturnCodeOf(longDevice), Code(ReturnCode::SignInRefused));

    // One for each way in: the two that are linked after the first, and no more.
    std::vector<int> codes;
    for (int i = 0; i < 5; ++i) {
        OAuthSignReq link;
        link.idToken = standIn.IdToken(fmt::format("ann-linked-{}", i));
        codes.push_back(standIn.ReturnCodeOf(link));
    }
    EXPECT_THAT(codes, testing::ElementsAre(0, 0, Code(ReturnCode::LimitReached), Code(ReturnCode::LimitReached),
                                            Code(ReturnCode::LimitReached)));
    // The second linked identity was among those accepted, so it must lead to the same account as
    // the first one.
    EXPECT_EQ(standIn.LogIn("ann-linked-1"), standIn.LogIn("ann"));

    // SQLite may keep a journal or a log beside the database under the same leading name. Those
    // files are added in, so that growth there does not escape the bound of 5 MiB.
    uintmax_t stored = 0;
    for (const auto& file : std::filesystem::directory_iterator(standIn.DataFolder())) {
        if (file.path().filename().string().starts_with("standin.db")) stored += file.file_size();
    }
    EXPECT_LT(stored, uintmax_t{5} << 20);
}

TEST_F(WebApi, AnAccountKeepsTheDigestsOfItsNewestReceiptsAlone) {
    standIn.LogIn();
    ShopBuyProductReq buy;
    buy.product_id = 201;
    buy.buyCnt = 1;
    // The number has to exceed the 500 digests that are kept, so that the oldest 20 are pushed out
    // during the loop.
    constexpr int kPurchases = 520;
    for (int i = 0; i < kPurchases; ++i) {
        buy.product_receipt = fmt::format("local:vellomar.gem_handful:receipt-{}", i);
        ASSERT_EQ(standIn.ReturnCodeOf(buy), 0) << i;
    }
    const Account account = standIn.ReadAccount();
    EXPECT_EQ(account.receipts.size(), 500U);
    // What is stored for each receipt is 32 hexadecimal digits, so the space it takes does not
    // depend on how long a receipt the client sends.
    EXPECT_THAT(account.receipts, testing::Each(testing::MatchesRegex("[0-9a-f]{32}")));
    // The newest still grants nothing twice.
    const int gems = account.gem;
    // The request still carries the last receipt, number 519. Sending it again is answered without
    // an error, but the gems stay as they were.
    EXPECT_EQ(standIn.Ask(buy).curr_gem, gems);
}

TEST_F(WebApi, ABlockEndsWithTime) {
    // The setting applies to accounts that are opened afterwards, so it has to come before the
    // first sign-in. The block ends 1,800 seconds from now, which the sign-in tells as 30 minutes.
    standIn.ArrangeNewAccounts(R"({"blockedUntil":)" + std::to_string(standIn.Now() + 30 * 60) + "}");
    LoginReq login;
    login.idToken = standIn.IdToken();
    // A blocked player is still answered at sign-in, which is how the client learns the time left;
    // the card list below is refused until the block has run out.
    EXPECT_EQ(standIn.Ask(login).block_leftmin, 30);
    standIn.LogIn();
    EXPECT_NE(standIn.ReturnCodeOf(CardListReq()), 0);
    standIn.AdvanceClock(30 * 60);
    EXPECT_EQ(standIn.Ask(login).block_leftmin, 0);
}

TEST_F(WebApi, ANewPlayerCanEnterAMatchWithEveryOwnedChampion) {
    standIn.LogIn();
    std::vector<int> owned;
    for (const auto& card : OrEmpty(standIn.Ask(CardListReq()).cardList)) owned.push_back(card.id);
    const auto champions = OrEmpty(standIn.Ask(ChampListReq()).champList);
    ASSERT_THAT(champions, Contains(1));
    // One skin is worn for each owned champion, and the two more are the dice and the card back.
    EXPECT_EQ(standIn.Ask(SkinListReq()).useSkinList->size(), champions.size() + 2);

    for (const int champion : champions) {
        ChampDeckReq decks;
        decks.champType = champion;
        const auto deck = *standIn.Ask(decks).deckList->at(0).deckInfo;
        // The set drops repeats, so it reaches ten entries only when the deck holds ten different
        // cards. The check after it asks that the player owns them.
        EXPECT_EQ(std::set(deck.begin(), deck.end()).size(), 10u);
        EXPECT_THAT(deck, IsSubsetOf(owned));

        JoinRoomReq join;
        join.champType = champion;
        EXPECT_THAT(*standIn.Ask(join).matchKey, Not(IsEmpty()));
        // Only the deck index changes between the two joins, so the refusal is due to that deck: a
        // new account's deck 1 is not ready for a match.
        join.deckIndex = 1;
        EXPECT_EQ(standIn.ReturnCodeOf(join), Code(ReturnCode::BadDeck));
    }
}

TEST_F(WebApi, LobbyLoadingIsAnsweredInFull) {
    standIn.LogIn();
    EXPECT_EQ(standIn.Ask(MyStatusReq()).myStatus, 0);
    const LobbyInfoAck lobby = standIn.Ask(LobbyInfoReq());
    EXPECT_EQ(lobby.lv, 1);
    EXPECT_EQ(lobby.ui_active, 1);
    EXPECT_EQ(lobby.box_list->at(0).box_type, 1);
    EXPECT_EQ(lobby.quest_list->size(), 3u);
    EXPECT_EQ(lobby.badge->dailyLoginEvent, 1);
    // From noon on 30 March to the end of 31 March are 36 hours. The margin of 600 seconds allows
    // for the clock running on during the test.
    EXPECT_NEAR(standIn.Ask(ProfileReq()).seasonLeftSec, 36 * 3600, 600);
    EXPECT_THAT(*standIn.Ask(PushListReq()).list, Not(IsEmpty()));
    EXPECT_EQ(standIn.Ask(AchieveListEventReq()).achStepEventList->at(0).cnt, 1);
    EXPECT_THAT(*standIn.Ask(ShopGemListReq()).list, Not(IsEmpty()));
}

TEST_F(WebApi, NewsIsToldOnceAndTheDayTurnsAtTwoUtcAsTheGameCountsIt) {
    constexpr int kHour = 60 * 60;
    constexpr int kLeeway = 60;  // The servers' clock runs on while the test does.
    standIn.LogIn();
    // The season result and the unlocked champion wait as news that the first lobby reply hands
    // out. The share flag belongs to the day instead, so it lasts until the day turns.
    standIn.Arrange(R"({"today":{"shared":true},"news":{"seasonResult":{"seasonTid":2},"unlockedChampions":[3]}})");
    EXPECT_EQ(standIn.Ask(LobbyInfoReq()).season_result->seasonTid, 2);
    const LobbyInfoAck again = standIn.Ask(LobbyInfoReq());
    EXPECT_FALSE(again.season_result || again.fb_can_share);
    EXPECT_THAT(*again.champ_unlock_list, IsEmpty());
    // From noon, to 02:00 the next morning; days are still numbered from 1970, as stored accounts have them.
    EXPECT_NEAR(again.daily_init_left, 14 * kHour, kLeeway);
    EXPECT_NEAR(standIn.Ask(DailyMartInfoReq()).leftSec, 14 * kHour, kLeeway);
    // Dividing by the seconds of a day gives a whole number at midnight UTC, so the expected value
    // is the number of the calendar day on which the test starts.
    EXPECT_EQ(standIn.ReadAccount().today.day, DateTime(2030, 3, 30).UnixSeconds() / (24 * kHour));

    // It is now 01:00 on 31 March. The date has changed but the game's day has not, so one hour is
    // left and the account has still seen one day.
    standIn.AdvanceClock(13 * kHour);
    EXPECT_NEAR(standIn.Ask(LobbyInfoReq()).daily_init_left, kHour, kLeeway);
    EXPECT_EQ(standIn.ReadAccount().daysSeen, 1);
    // This hour brings the clock to 02:00, where the new day starts: a full 24 hours are left,
    // sharing is open again and a second day is counted.
    standIn.AdvanceClock(kHour);
    const LobbyInfoAck next = standIn.Ask(LobbyInfoReq());
    EXPECT_TRUE(next.fb_can_share);
    EXPECT_NEAR(next.daily_init_left, 24 * kHour, kLeeway);
    EXPECT_EQ(standIn.ReadAccount().daysSeen, 2);
}

TEST_F(WebApi, ASeasonEndsWithTheMonthBeforeTheDayTurns) {
    standIn.SetClock(DateTime(2030, 3, 31, 23, 30).UnixSeconds());
    standIn.LogIn();
    standIn.Arrange(R"({"rankPoint":12})");
    // From 23:30 on 31 March this leads to 00:30 on 1 April. The month is over, so season 3 is
    // reported as ended and season 4 runs, but 02:00 has not come, so the account is still on its
    // first day.
    standIn.AdvanceClock(60 * 60);
    const LobbyInfoAck april = standIn.Ask(LobbyInfoReq());
    EXPECT_EQ(april.season_result->seasonTid, 3);
    EXPECT_EQ(april.season_tid, 4);
    EXPECT_EQ(standIn.ReadAccount().daysSeen, 1);
}

TEST_F(WebApi, AnOrderedCodeStopsARequestButALostReplyDoesNot) {
    standIn.LogIn();
    AchieveTutorCompleteReq complete;
    complete.achTid = standIn.Ask(AchieveListTutorReq()).achList->at(0).tid;
    // The count is asked for anew each time: 0 while the achievement is open, and -1 once it has
    // been completed.
    const auto count = [&] { return standIn.Ask(AchieveListTutorReq()).achList->at(0).cnt; };

    // An ordered code takes the place of the work, so the achievement stays open. An order is used
    // up by one request: the next one meets the cut reply and not this code again.
    standIn.Order({.on = "AchieveTutorCompleteReq", .retCode = 10005});
    EXPECT_EQ(standIn.ReturnCodeOf(complete), 10005);
    EXPECT_EQ(count(), 0);

    standIn.Order({.on = "AchieveTutorCompleteReq", .cut = true});
    // The cut reply cannot be read, which the client sees as a JsonError, but the work was done.
    // Sending the request again then reports the completed state and no error.
    EXPECT_THROW(standIn.Ask(complete), JsonError);
    EXPECT_EQ(count(), -1);
    EXPECT_EQ(standIn.Ask(complete).achInfo->cnt, -1);
}

TEST_F(WebApi, OneSkinOfEachKindIsWornAndABoughtChampionWearsTheirOwn) {
    standIn.LogIn();
    // The list holds two skins each for champion 1 and for the dice, so that there is something to
    // change to, and one card back. Champion 4 and skin 401 are left out because they are bought
    // below.
    standIn.Arrange(R"({"gp":2500,"skins":[101,201,2001,3001,102,2002]})");
    const auto wear = [&](int type, int skin) {
        SkinChangeReq change;
        change.skinType = type;
        change.skinTid = skin;
        return standIn.ReturnCodeOf(change);
    };
    const auto dress = [&](int champion, int skin) {
        SkinChampChangeReq change;
        change.champType = champion;
        change.skinTid = skin;
        return standIn.ReturnCodeOf(change);
    };
    EXPECT_EQ(dress(1, 102), 0);
    EXPECT_EQ(wear(E_SKIN_TYPE::e_DICE, 2002), 0);
    EXPECT_EQ(wear(E_SKIN_TYPE::e_DICE, 2003), Code(ReturnCode::NotAvailable)) << "not owned";
    EXPECT_EQ(wear(E_SKIN_TYPE::e_CARD_BACK, 2002), Code(ReturnCode::NotAvailable)) << "of another kind";
    EXPECT_EQ(dress(1, 201), Code(ReturnCode::NotAvailable)) << "of another champion";
    EXPECT_EQ(dress(4, 401), Code(ReturnCode::NotAvailable)) << "of a champion not owned";
    EXPECT_THAT(*standIn.Ask(ChampSkinMartInfoReq()).list, IsEmpty());

    ShopBuyProductReq buy;
    buy.product_id = 304;
    buy.buyCnt = 1;
    const auto bought = standIn.Ask(buy);
    // The champion costs 2,000 of the 2,500 gp, which leaves 500.
    EXPECT_EQ(bought.curr_gp, 500);
    // The 500 gp left would not pay for a second one, yet the answer is AlreadyOwned, so ownership
    // is looked at before the price.
    EXPECT_EQ(standIn.ReturnCodeOf(buy), Code(ReturnCode::AlreadyOwned));
    std::vector<int> granted;
    for (const auto& content : bought.added_product_pocket->at(0)) granted.push_back(content.added_tid);
    // The purchase grants the champion together with a skin, which is why champion 4 is wearing
    // 401 in the list below without any request to change it.
    EXPECT_THAT(granted, testing::ElementsAre(4, 401));
    const std::vector<int> worn = *standIn.Ask(SkinListReq()).useSkinList;
    EXPECT_THAT(worn, testing::UnorderedElementsAre(102, 201, 401, 2002, 3001));
}

TEST_F(WebApi, EachGemPackIsListedOnceWithItsFirstPurchaseUntilThatIsBought) {
    standIn.LogIn();
    EXPECT_THAT(*standIn.Ask(ShopGemListReq()).list, testing::ElementsAre(221, 222, 223));

    ShopBuyProductReq first;
    first.product_id = 221;
    first.buyCnt = 1;
    first.product_receipt = "local:vellomar.gem_first_handful:1";
    const int before = standIn.ReadAccount().gem;
    EXPECT_EQ(standIn.Ask(first).curr_gem, before + 200);
    // Product 201 takes the place of 221 in the list, while 222 and 223 stay: a first purchase is
    // used up for its own pack and not for the others.
    EXPECT_THAT(*standIn.Ask(ShopGemListReq()).list, testing::ElementsAre(201, 222, 223));
}

TEST_F(WebApi, ARequestThatSpendsIsCarriedOutOnceForItsKeyAndAnsweredAgainAfterARestart) {
    const std::string ann = standIn.LogIn("ann");
    standIn.Arrange(R"({"gem":100,"gp":0})");
    // Each request gets a new number, as a client's resend would, so a repeated key never comes
    // with an identical body. A reply is still found again, which shows that this field is not
    // part of what is compared.
    int pIndex = 0;
    // Posts an exchange with its own headers and returns the outer reply, so that a refusal can be
    // looked at as well as a success. Without a vid it acts for ann.
    const auto exchange = [&](int gems, const std::string& key, const std::string& vid = "") {
        GemToGpReq request;
        request.pIndex = ++pIndex;
        request.vid = vid.empty() ? ann : vid;
        request.use_gem = gems;
        request.add_gp = gems;
        const std::string& whose = vid.empty() ? ann : vid;
        StandIn::Headers headers = {"Content-Type: application/json",
                                    "Authorization: Bearer " + standIn.Session(whose)};
        // With no key the header is left out entirely, and such a request is carried out every
        // time it arrives.
        if (!key.empty()) headers.push_back("Idempotency-Key: " + key);
        return FromJson<AckBase>(standIn.Post("/controller/GemToGpReq", request.Json(), headers).body);
    };
    // The account is named here because bob signs in later and would otherwise be the one that is
    // read.
    const auto gems = [&] { return standIn.ReadAccount(ann).gem; };

    const AckBase first = exchange(10, "run.1");
    EXPECT_EQ(FromJson<GemToGpAck>(first.data.value().text).curr_gem, 90);
    EXPECT_EQ(exchange(10, "run.1").data.value().text, first.data->text) << "a resend under a new pIndex";
    // This request has ann's id and her key but no session. It must be refused before the kept
    // reply is looked up, or her balance would be told to somebody else.
    GemToGpReq stranger;
    stranger.vid = ann;
    stranger.use_gem = stranger.add_gp = 10;
    const auto strangers = standIn.Post("/controller/GemToGpReq", stranger.Json(),
                                        {"Content-Type: application/json", "Idempotency-Key: run.1"});
    EXPECT_EQ(FromJson<AckBase>(strangers.body).retCode, Code(ReturnCode::NotLoggedIn))
        << "a kept reply is told only to its account's session";
    // The change and its reply both have to be on disk by now. If only the gems were stored, the
    // resend below would spend them again.
    standIn.Kill();
    standIn.Start();
    EXPECT_EQ(exchange(10, "run.1").data.value().text, first.data->text);
    EXPECT_EQ(gems(), 90);

    // A new key and two requests without one cost 10 gems each, so the balance goes from 90 to 60;
    // the resends of run.1 took nothing.
    EXPECT_EQ(exchange(10, "run.4").retCode, 0) << "another request";
    EXPECT_EQ(exchange(10, "").retCode, 0);
    EXPECT_EQ(exchange(10, "").retCode, 0) << "a sender that names no key";
    EXPECT_EQ(gems(), 60);

    EXPECT_EQ(exchange(20, "run.1").retCode, Code(ReturnCode::BadRequest)) << "another body under a used key";
    EXPECT_EQ(exchange(1000, "run.8").retCode, Code(ReturnCode::NotEnoughGems));
    // The account could pay now, but run.8 was already answered with a refusal, and its key brings
    // back that answer.
    standIn.Arrange(R"({"vid":")" + ann + R"(","gem":5000})");
    EXPECT_EQ(exchange(1000, "run.8").retCode, Code(ReturnCode::NotEnoughGems)) << "a refusal is repeated";
    // A key one character over the longest is refused before anything is spent, as the balance of
    // 5,000 confirms.
    EXPECT_EQ(exchange(1, std::string(KeptReplies::kLongestKey + 1, 'k')).retCode, Code(ReturnCode::BadRequest));
    EXPECT_EQ(gems(), 5000);

    const std::string bob = standIn.LogIn("bob");
    standIn.Arrange(R"({"gem":100})");
    EXPECT_EQ(FromJson<GemToGpAck>(exchange(10, "run.1", bob).data.value().text).curr_gem, 90)
        << "keys are per account";

    // Only so many are kept: the oldest is forgotten once the bound is full of newer ones, and a recent one never is.
    constexpr int kNewer = KeptReplies::kMostKeptPerAccount;
    // Each of these spends one gem under its own key, and together they are as many as an account
    // may keep, so the older keys are pushed out.
    for (int key = 100; key < 100 + kNewer; ++key) exchange(1, "run." + std::to_string(key));
    EXPECT_EQ(gems(), 5000 - kNewer);
    // This key is the oldest of the last kKeptPerAccount ones: the loop ends with key 99 + kNewer,
    // and counting back that many, itself included, leads here. Its reply must still be kept, so
    // no gem is spent.
    EXPECT_EQ(exchange(1, fmt::format("run.{}", 100 + kNewer - KeptReplies::kKeptPerAccount)).retCode, 0);
    EXPECT_EQ(gems(), 5000 - kNewer) << "one of the last kept is answered again";
    // The reply of run.1 has been forgotten, so the same request is now carried out as a new one
    // and takes 10 gems more.
    EXPECT_EQ(exchange(10, "run.1").retCode, 0);
    EXPECT_EQ(gems(), 4990 - kNewer);
}

TEST_F(WebApi, EveryRequestThatSpendsOrGrantsKnowsItsKeyAndNoOtherDoes) {
    const std::string vid = standIn.LogIn();
    // The account as a text, and as a number, which the record reader takes as well.
    const auto errorOfASecondBody = [&](std::string_view name, const std::string& account) {
        const std::string path = fmt::format("/controller/{}", name);
        const StandIn::Headers headers = {"Content-Type: application/json",
                                          "Authorization: Bearer " + standIn.Session(),
                                          fmt::format("Idempotency-Key: run.{}{}", name, account)};
        standIn.Post(path, R"({"pIndex":1,"vid":)" + account + R"(,"a":1})", headers);
        const auto reply =
            FromJson<AckBase>(standIn.Post(path, R"({"pIndex":2,"vid":)" + account + R"(,"a":2})", headers).body);
        return OrEmpty(reply.errMsg);
    };
    const auto spending = WebRoute::Named(WebRoute::Effect::Spends);
    // A new route cannot be left out of the list; these, which spend or grant, cannot leave it either.
    ASSERT_THAT(spending, IsSupersetOf<std::string_view>(
                              {"ShopBuyProductReq", "DailyMartBuyReq", "GemToGpReq", "BoxOpenReq", "FbRewardReq",
                               "AchieveRewardReq", "AchieveRewardStepEventReq", "AchieveRewardEventReq", "SfgUpdateReq",
                               "SfgRewardReq", "MailReadReq", "CardCraftReq", "EventCardCraftReq", "CardActiveReq",
                               "UpgradeCardReq", "QuestRefreshReq", "BuildDeckReq", "NickChangeReq"}));
    for (const std::string_view name : spending) {
        // ToJson puts quotes around the id and the bare id is written as a JSON number, so this
        // relies on ids that consist of digits. Both forms have to lead to the same check of the
        // key.
        for (const std::string& account : {ToJson(vid), vid}) {
            EXPECT_EQ(errorOfASecondBody(name, account), "the idempotency key belongs to another request")
                << name << ' ' << account;
        }
    }
    // A read is answered anew each time, so a second body under the same key must not be taken for
    // a misuse of it.
    for (const std::string_view name : WebRoute::Named(WebRoute::Effect::Reads)) {
        EXPECT_NE(errorOfASecondBody(name, ToJson(vid)), "the idempotency key belongs to another request") << name;
    }
}

TEST(KeptReplies, AreNeverReplacedAndStayWithinTheirBound) {
    // The folder is declared before the database and so outlives it: locals are destroyed in
    // reverse order, and the files are let go before their folder is.
    const TempFolder folder;
    Database database(folder / "kept.db");
    KeptReplies replies(database);
    // The same number gives the same body and key, so a reply can be looked up without holding on
    // to the identity that kept it. The doubled braces are how fmt writes a single one.
    const auto identify = [](int i) {
        const std::string body = fmt::format(R"({{"pIndex":{0},"vid":"ann","use_gem":1}})", i);
        return KeptReplies::Identify(GemToGpReq::kName, body, fmt::format("run.{}", i)).For("ann");
    };
    // At least the newest so many, and never more than the bound.
    constexpr int kKept = KeptReplies::kKeptPerAccount;
    constexpr int kMost = KeptReplies::kMostKeptPerAccount;
    const auto count = [&] { return std::stoi(database.FirstText("SELECT count(*) FROM kept_reply").value()); };
    // Three times the bound makes sure that old replies are removed more than once during the
    // loop.
    for (int i = 0; i < 3 * kMost; ++i) {
        replies.Keep(identify(i), "{}");
        ASSERT_GE(count(), std::min(i + 1, kKept)) << i;
        ASSERT_LE(count(), kMost) << i;
        // This looks for the oldest reply that must still be there. If four were guaranteed, then
        // after number 9 it would be number 6; near the start it stays at 0.
        ASSERT_TRUE(replies.Find(identify(std::max(0, i + 1 - kKept)))) << i;
    }
    EXPECT_FALSE(replies.Find(identify(0)));
    // The number comes to 2 * kMost - 1, the newest reply that lies outside the last kMost. The
    // table never holds more than that many, so this one must be gone.
    EXPECT_FALSE(replies.Find(identify(3 * kMost - kMost - 1)));

    const auto last = identify(3 * kMost - 1);
    // A key that has a reply cannot be given another: Keep throws, and the first reply stays as it
    // was.
    EXPECT_THROW(replies.Keep(last, "a refusal"), std::runtime_error);
    EXPECT_EQ(replies.Find(last)->reply, "{}");
    EXPECT_THROW(KeptReplies::Identify(GemToGpReq::kName, "[1]", "run.x"), Refusal);
}

TEST(KeptReplies, WhatAnUndoneWorkKeptIsForgottenAndWhatOthersKeptStays) {
    const TempFolder folder;
    Database database(folder / "kept.db");
    KeptReplies replies(database);
    const auto identify = [](const std::string& vid, int i) {
        const std::string body = fmt::format(R"({{"pIndex":{0},"vid":"{1}","use_gem":1}})", i, vid);
        return KeptReplies::Identify(GemToGpReq::kName, body, fmt::format("run.{}", i)).For(vid);
    };
    // The replies are counted per account, because both accounts share the table while the bounds
    // apply to each of them.
    const auto count = [&](const std::string& vid) {
        return std::stoi(database.FirstText("SELECT count(*) FROM kept_reply WHERE vid = ?", {vid}).value());
    };
    constexpr int kKept = KeptReplies::kKeptPerAccount;
    constexpr int kMost = KeptReplies::kMostKeptPerAccount;
    // Works in shared commits, as the backend runs them: every fifth of ann's is undone after it kept its reply, and
    // bob's each keep one beside them.
    std::vector<int> annKept;
    database.Execute("BEGIN");
    for (int i = 0; i < 3 * kMost; ++i) {
        database.Execute("SAVEPOINT work");
        replies.Keep(identify("ann", i), "{}");
        if (i % 5 == 0) {
            // Rolling back to a savepoint undoes what was done since, but leaves the savepoint
            // itself open. The release below is therefore needed on both paths.
            database.Execute("ROLLBACK TO work");
        } else {
            annKept.push_back(i);
        }
        database.Execute("RELEASE work");
        database.Execute("SAVEPOINT work");
        replies.Keep(identify("bob", i), "{}");
        database.Execute("RELEASE work");
        // Sixteen rounds go into one transaction, so an undone work sits between others that are
        // committed with it.
        if (i % 16 == 15) {
            database.Execute("COMMIT");
            database.Execute("BEGIN");
        }
        // The bounds are measured by the replies of ann that survived and not by the round, since
        // every fifth was undone. Round 0 is one of those, so nothing is kept yet and the list
        // must not be indexed.
        const int kept = static_cast<int>(annKept.size());
        ASSERT_GE(count("ann"), std::min(kept, kKept)) << i;
        ASSERT_LE(count("ann"), kMost) << i;
        // A reply has to be visible at once within the open transaction, and one that was undone
        // has to be gone just as soon.
        ASSERT_EQ(replies.Find(identify("ann", i)).has_value(), i % 5 != 0) << i;
        if (kept > 0) ASSERT_TRUE(replies.Find(identify("ann", annKept[std::max(0, kept - kKept)]))) << i;
        // Bob's replies are never undone, so his newest ones must all be there whatever happened
        // to ann's work in the same commit.
        ASSERT_TRUE(replies.Find(identify("bob", std::max(0, i + 1 - kKept)))) << i;
    }
    // The loop leaves a transaction open after its last round, and this closes it.
    database.Execute("COMMIT");
}

namespace {

/// The nickname of the crowd's account `i`: "Player" and four capitals that count in base 26, as a name has no digit.
std::string CrowdNick(int i) {
    std::string nick = "Player";
    // Each place gives one letter. For 5000 they are 0, 7, 10 and 8, so the name is "PlayerAHKI".
    // The names differ for numbers below 26 to the fourth, 456,976. The SQL in CrowdedStandIn
    // computes the same letters and has to change along with this.
    for (const int place : {17576, 676, 26, 1}) nick += static_cast<char>('A' + i / place % 26);
    return nick;
}

/// A stand-in with as many accounts as a script signs in, each a copy of a new account; a few have climbed to the
/// challengers. It times the requests that look among all of them against one that reads one account.
struct CrowdedStandIn {
    // The statement in the constructor writes 5000 out, so the two must stay equal. Five samples
    // give a median that one slow run does not move.
    static constexpr int kChallengerEvery = 5'000, kSamples = 5;

    explicit CrowdedStandIn(int others) : backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1) {
        std::string model;
        // One account is opened in the ordinary way, so that the copies have a complete record. It
        // has to exist before the next transaction reads it.
        backend.Transact([&] { model = OpenAccount(backend, "model").vid; });
        backend.Transact([&] {
            // Numbers from 1 to `others` are generated and joined with the model's row. Id, name
            // and rank are written both into the JSON record and into the columns beside it, as
            // the two must agree. The count is passed as a string, hence the cast: SQLite orders a
            // number before any text, so without it the recursion might never end.
            backend.database.Execute(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)), "
                "copy AS (SELECT 'p' || i AS vid, 'Player' || char(65 + i / 17576 % 26, 65 + i / 676 % 26, 65 + i / 26 "
                "% "
                "26, 65 + i % 26) AS nick, CASE WHEN i % 5000 = 0 THEN 95 ELSE 10 END "
                "AS rank FROM n) INSERT INTO account (vid, record, nick, rank_point) SELECT copy.vid, json_set(record, "
                "'$.vid', copy.vid, '$.nick', copy.nick, '$.rankPoint', copy.rank), copy.nick, copy.rank FROM copy, "
                "account WHERE account.vid = ?",
                {std::to_string(others), model});
            // Only the first five players get a session, so the crowd needs at least that many
            // accounts.
            for (int i = 1; i <= kSamples; ++i) {
                const std::string vid = fmt::format("p{}", i);
                players.emplace_back(vid, backend.sessions.Open(vid));
            }
        });
        // The one more is the model, which stays in the table beside its copies.
        EXPECT_EQ(backend.database.FirstText("SELECT count(*) FROM account"), std::to_string(others + 1));
    }

    /// The median times of a profile, a nickname change and this season's and the last season's rankings.
    std::array<std::chrono::nanoseconds, 4> Medians() {
        std::array<std::vector<std::chrono::nanoseconds>, 4> times;
        // Each sample uses another player, because an account may change its nickname only once.
        for (int i = 0; i < kSamples; ++i) {
            const auto& [vid, session] = players[i];
            // The object is left open here; each request adds its own fields and the closing
            // brace.
            const std::string player = fmt::format(R"({{"vid":"{}")", vid);
            // Cutting off the six letters of "Player" leaves the four capitals, so the first
            // sample takes the name "RenamedAAAA". With eleven letters it keeps within a
            // nickname's twelve.
            times[1].push_back(TimeOf(NickChangeReq::kName,
                                      player + fmt::format(R"(,"nick":"Renamed{}"}})", CrowdNick(i).substr(6)),
                                      session));
            times[2].push_back(TimeOf(RankingListReq::kName, player + R"(,"startIdx":1,"endIdx":100})", session));
            times[3].push_back(
                TimeOf(RankingListReq::kName, player + R"(,"prevList":true,"startIdx":1,"endIdx":100})", session));
            // The accounts that a request read are let go as the next one begins.
            TimeOf(ProfileReq::kName, player + "}", session);
            times[0].push_back(TimeOf(ProfileReq::kName, player + "}", session));
        }
        std::array<std::chrono::nanoseconds, 4> medians;
        for (size_t i = 0; i < times.size(); ++i) {
            std::ranges::sort(times[i]);
            medians[i] = times[i][times[i].size() / 2];
        }
        return medians;
    }

    // The call goes straight to AnswerWebRequest, so no network time is included, and the reply is
    // parsed after the clock has been read. A refused request could be quick for the wrong reason,
    // so success is checked too.
    std::chrono::nanoseconds TimeOf(std::string_view name, const std::string& body, const std::string& session) {
        WebCall call{.name = std::string(name), .body = body, .session = session};
        const auto start = std::chrono::steady_clock::now();
        const std::string reply = AnswerWebRequest(backend, call);
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(FromJson<AckBase>(reply).retCode, 0) << name << ' ' << reply;
        return spent;
    }

    // The folder has to stand before the backend: members are built in this order, and the
    // backend's constructor is given the folder's path.
    const TempFolder folder;
    Backend backend;
    std::vector<std::pair<std::string, std::string>> players;  // VID and session
};

}  // namespace

TEST(ManyAccounts, ANicknameChangeAndTheRankingsReadOnlyTheAccountsThatTheyConcern) {
    constexpr int kOthers = 20'000;
    CrowdedStandIn few(20);
    CrowdedStandIn many(kOthers);
    Backend& backend = many.backend;
    const auto [one, nick, ranking, lastRanking] = many.Medians();
    // Each costs about what reading one account does, as a profile does, and not what reading them all would. A
    // change writes, so it is held to what the same change costs among a hundred times fewer accounts.
    EXPECT_LT(nick, 10 * few.Medians()[1]);
    // The rankings have to read each challenger, so the allowance grows with them: 20,000 / 5,000
    // gives 4 challengers, and five times that is 20 profile times. Reading the whole crowd would
    // mean 20,001 accounts.
    EXPECT_LT(ranking, (kOthers / CrowdedStandIn::kChallengerEvery) * 5 * one);
    EXPECT_LT(lastRanking, 10 * one);

    // The names are still told apart, also one that was changed just before, and every challenger is ranked.
    WebCall call{.name = "NickChangeReq", .body = R"({"vid":"p6","nick":"RenamedAAAA"})", .session = ""};
    // The samples used p1 to p5. This player has not changed a name yet, so the answer below can
    // be NameTaken and is not forestalled by LimitReached.
    backend.Transact([&] { call.session = backend.sessions.Open("p6"); });
    EXPECT_EQ(FromJson<AckBase>(AnswerWebRequest(backend, call)).retCode, Code(ReturnCode::NameTaken));
    // The name is that of p7, "PlayerAAAH", which came in with the bulk insert and was never set
    // by a request. Such names must be found as well.
    call.body = fmt::format(R"({{"vid":"p6","nick":"{}"}})", CrowdNick(7));
    EXPECT_EQ(FromJson<AckBase>(AnswerWebRequest(backend, call)).retCode, Code(ReturnCode::NameTaken));
    call.name = "RankingListReq";
    call.body = R"({"vid":"p6","startIdx":1,"endIdx":100})";
    const std::string ranked = AnswerWebRequest(backend, call);
    // These are the multiples of 5,000, the ones that the insert gave the higher rank. Four fit
    // easily into the hundred places asked for.
    for (const int challenger : {5000, 10000, 15000, 20000}) {
        EXPECT_THAT(ranked, testing::HasSubstr(fmt::format(R"("nick":"{}")", CrowdNick(challenger))));
    }
}

TEST_F(WebApi, NewGuestsAreBoundedWhileAKnownPlayerSignsInAsBefore) {
    // This account is opened before the guests start, since they use up the places for new ones.
    const std::string known = standIn.LogInByAdmin("known");
    constexpr int kThreads = 32;
    std::atomic<bool> stop = false;
    std::atomic<int> opened = 0, later = 0, other = 0;
    std::vector<std::thread> guests;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The thread's number is captured by value because the loop goes on changing it. The
        // counters and the flag are shared by reference, which holds as the threads are joined
        // before the test ends.
        guests.emplace_back([&, thread] {
            for (int device = 0; !stop; ++device) {
                LoginReq login;
                login.deviceId = fmt::format("device-{}-{}", thread, device);
                const auto reply = FromJson<AckBase>(
                    standIn.Post("/controller/LoginReq", login.Json(), {"Content-Type: application/json"}).body);
                // The nested choice picks the counter to raise: opened for success, later for
                // TryAgainSoon, and other for whatever else comes back, which the test expects to
                // stay at 0.
                ++(reply.retCode == 0 ? opened : reply.retCode == Code(ReturnCode::TryAgainSoon) ? later : other);
            }
        });
    }
    // Meanwhile a player whom the stand-in knows signs in and is served.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(standIn.LogIn("known"), known);
        EXPECT_EQ(standIn.ReturnCodeOf(ProfileReq()), 0);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // The flag has to be set before the joins, as the guests loop until they see it.
    stop = true;
    for (std::thread& thread : guests) thread.join();
    // The guests ask for far more than the bound, so exactly that many must get in: one more would
    // mean that two threads took the same place. The account opened through the admin takes none
    // of these places.
    EXPECT_EQ(opened, NewAccounts::kMostPerWindow);
    EXPECT_GT(later, 0);
    EXPECT_EQ(other, 0);

    // A minute later, a new guest is taken again.
    standIn.Admin("clock", R"({"advance":61})");
    LoginReq login;
    login.deviceId = "device-after";
    EXPECT_EQ(standIn.ReturnCodeOf(login), 0);
}

TEST(NewAccountBound, CountsAWindowOfTheClock) {
    NewAccounts bound;
    for (int i = 0; i < NewAccounts::kMostPerWindow; ++i) {
        // MayOpen only asks, and Opened is what takes a place. The times go up by one second each,
        // so all of these fall within one window.
        ASSERT_TRUE(bound.MayOpen(1000 + i));
        bound.Opened(1000 + i);
    }
    EXPECT_FALSE(bound.MayOpen(1000 + NewAccounts::kMostPerWindow));
    // The account opened at 1000 is now exactly one window old and no longer counts, which frees a
    // place.
    EXPECT_TRUE(bound.MayOpen(1000 + NewAccounts::kWindowSeconds));
    // A clock moved back counts none of those ahead of it.
    EXPECT_TRUE(bound.MayOpen(10));
}

TEST(DiskFloor, BelowItNothingGrowsTheDatabaseWhileReadsAndKnownSignInsGoOn) {
    const TempFolder folder;
    Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
    // Returns the code together with the session that a sign-in opened. That session is not
    // remembered anywhere, so the requests below have to pass it on themselves.
    const auto ask = [&](const std::string& name, const std::string& body, const std::string& session = "") {
        WebCall call{.name = name, .body = body, .session = session};
        const std::string reply = AnswerWebRequest(backend, call);
        return std::pair(FromJson<AckBase>(reply).retCode, call.openedSession);
    };
    const std::string login = R"({"idToken":"local.ann.secret"})";
    // The first sign-in opens the account whose id the bodies below write out as 100001. The
    // profile request after them stops the test if that id and this session do not belong
    // together.
    const std::string session = ask("LoginReq", login).second;
    const std::string vid = R"("vid":"100001")";
    const std::string deck = "{" + vid + R"(,"champType":1,"deckIndex":0,"deckName":"Mine"})";
    const std::string link = "{" + vid + R"(,"idToken":"local.ann-google.secret"})";
    ASSERT_EQ(ask("ProfileReq", "{" + vid + "}", session).first, 0);

    // No disk has this much space free, so the floor counts as undercut without a disk having to
    // be filled.
    backend.disk.leastFreeBytes = UINTMAX_MAX;
    EXPECT_EQ(ask("ProfileReq", "{" + vid + "}", session).first, 0);
    EXPECT_EQ(ask("LoginReq", login).first, 0);
    const int tryAgain = Code(ReturnCode::TryAgainSoon);
    // An unknown device would need a new account, so its sign-in is put off, while ann's above
    // went through because her account exists.
    EXPECT_EQ(ask("LoginReq", R"({"deviceId":"new"})").first, tryAgain);
    EXPECT_EQ(ask("OAuthSignReq", link, session).first, tryAgain);
    EXPECT_EQ(ask("BuildDeckReq", deck, session).first, tryAgain);
    EXPECT_EQ(ask("GemToGpReq", "{" + vid + R"(,"use_gem":1})", session).first, tryAgain);

    // With a floor of zero the space is enough again. The same link and deck requests now succeed,
    // so the refusals were for the moment and left nothing behind that stands in their way.
    backend.disk.leastFreeBytes = 0;
    EXPECT_EQ(ask("OAuthSignReq", link, session).first, 0);
    EXPECT_EQ(ask("BuildDeckReq", deck, session).first, 0);
}
