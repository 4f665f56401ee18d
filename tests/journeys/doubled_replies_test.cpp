// A host that keeps its links and sends some replies twice, the copy landing once the next request on the link has
// gone out, still brings a new player to the lobby: what reads the copy as its own reply asks once more on a new link.
#include "tests/support/doubling_proxy.h"
#include "tests/support/journey.h"

namespace {

struct Doubled {
    const char* what;
    const char* address;  ///< What the address of each reply sent twice holds.
    /// What the game would show, or log, had a request taken the copy for its own reply.
    const char* spoiled = "could not be downloaded";
};

class DoubledReplies : public testing::TestWithParam<Doubled> {};

}  // namespace

TEST_P(DoubledReplies, StillBringANewPlayerToTheLobby) {
    StandIn standIn;
    standIn.SkipTutorials();
    DoublingProxy proxy(standIn.Url(), GetParam().address);
    Game game({"--content-host", proxy.Url(), "--set", "mSceneType=0", "--set", "SupportPortalHost=" + proxy.Url(),
               "--set", "ProductSiteUrl=" + proxy.Url() + "/pages"});
    Journey::AcceptTerms(game);
    Journey::AcceptDownload(game);
    Journey::ChooseSignIn(game);
    game.WaitScene("sc_lobby");
    game.WaitShown("prGlobal_Goods/Corner/GP/Touch");
    EXPECT_GT(proxy.Copies(), 0);
    EXPECT_THAT(game.Log(), testing::HasSubstr("the connection is not used again"));
    EXPECT_THAT(game.Log(), testing::Not(testing::HasSubstr("could not be downloaded")));
    EXPECT_THAT(game.Log(), testing::Not(testing::HasSubstr(GetParam().spoiled)));
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, DoubledReplies,
                         testing::Values(Doubled{"Manifest", "/Android/Android "}, Doubled{"Table", "/Pocket"},
                                         Doubled{"Bundle", "/bundles/"},
                                         Doubled{"WebReply", "CardListReq",
                                                 R"(/ChampListReq Phasing Class: {"cardList")"}),
                         [](const auto& info) { return std::string(info.param.what); });
