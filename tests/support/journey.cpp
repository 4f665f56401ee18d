#include "tests/support/journey.h"

std::vector<std::string> Journey::FlagsFor(const StandIn& standIn, const std::vector<std::string>& more) {
    std::vector<std::string> flags = {"--content-host", standIn.Url(),
                                      "--set",          "mSceneType=0",
                                      "--set",          "SupportPortalHost=" + standIn.Url(),
                                      "--set",          "ProductSiteUrl=" + standIn.Url() + "/pages"};
    // The caller's flags go last, so that a `--set` among them for SupportPortalHost, say,
    // overrides the one above.
    flags.insert(flags.end(), more.begin(), more.end());
    return flags;
}

void Journey::SignIn(Game& game, std::string_view provider) {
    AcceptTerms(game);
    AcceptDownload(game);
    ChooseSignIn(game, provider);
    game.WaitLog("[Web Recv] /MyStatusReq");
}

void Journey::AcceptTerms(Game& game) {
    game.WaitShown("Terms/AgreeAll");
    game.Tap("Terms/AgreeAll");
    game.Tap("Terms/Start");
}

void Journey::AcceptDownload(Game& game) {
    game.WaitShown("Offer/Download");
    game.Tap("Offer/Download");
}

void Journey::ChooseSignIn(Game& game, std::string_view provider) {
    game.WaitShown("SignIn/Guest");
    game.Tap("SignIn/" + std::string(provider));
    // A guest sign-in asks for one more confirmation.
    if (provider == "Guest") game.Tap("GuestWarning/Confirm");
}

void Journey::Restart() {
    mGame.Quit();
    mGame.Start();
}
