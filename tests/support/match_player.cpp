#include "tests/support/match_player.h"

#include "platform/core/text.h"

namespace {

constexpr int kMomentFrames = 30;
constexpr double kPatienceSeconds = 300;
constexpr size_t kTriesPerTurn = 5;
constexpr const char* kHand = "/PlayerHand/";
constexpr const char* kCard = "prCard_0423";

}  // namespace

MatchPlayer::Prompt MatchPlayer::Peek() {
    mGame.Step(kMomentFrames);
    mView = mGame.Look();
    if (IsShown(mResult)) return Prompt::Result;
    if (mView.CanTouch("Mulligan/Confirm")) return Prompt::Mulligan;
    if (mView.CanTouch("Dice/Roll")) return Prompt::Dice;
    if (mView.CanTouch("Shop/Body/Done")) return Prompt::Shop;
    if (mView.CanTouch("MultiTarget/Cancel")) return Prompt::Target;
    if (mView.Find("SelectCell/Back/Label")) return Prompt::Cell;
    if (!mView.CanTouch("Right/EndTurn") || IsShown("EndTurn/Enemy")) return Prompt::Nothing;
    if (IsShown("EndTurn/Ready")) return Prompt::EndTurn;
    if (!IsShown("Usable")) return Prompt::Nothing;
    return mCardsTried < kTriesPerTurn ? Prompt::Card : Prompt::EndTurn;
}

MatchPlayer::Prompt MatchPlayer::Await() {
    Prompt prompt = Peek();
    for (const double deadline = mView.time + kPatienceSeconds; prompt == Prompt::Nothing; prompt = Peek()) {
        if (mView.time > deadline) mGame.Fail("the match asks nothing of the player");
    }
    return prompt;
}

void MatchPlayer::Answer(Prompt prompt) {
    switch (prompt) {
        case Prompt::Mulligan: TapOneOf(Touchable(kHand, kCard)); return mGame.Tap("Mulligan/Confirm");
        case Prompt::Dice: mCardsTried = 0; return TapOneOf(Touchable("/Dice/", "Roll"));
        case Prompt::Shop: return Shop();
        case Prompt::Target: return TapOneOf(Touchable("/MultiTarget/"));
        case Prompt::Cell: return TapOneOf(Touchable("/Ring/"));
        case Prompt::Card: return DragNextCard();
        case Prompt::EndTurn: return TapOneOf(Touchable("/Right/", "EndTurn"));
        case Prompt::Nothing:
        case Prompt::Result: return;
    }
}

void MatchPlayer::PlayToResult() {
    for (Prompt prompt = Await(); prompt != Prompt::Result; prompt = Await()) Answer(prompt);
}

void MatchPlayer::LeaveResult() {
    mGame.WaitUntil(
        [&](const View& view) {
            if (view.CanTouch(Format("{0}/Continue", mResult)))
                mGame.Try("tap", "path", Format("{0}/Continue", mResult));
            return view.scene == "sc_lobby";
        },
        kPatienceSeconds);
}

bool MatchPlayer::IsShown(std::string_view path) {
    return mGame.Try("wait", "shown", path, "seconds", 0);
}

std::vector<Vector2> MatchPlayer::Touchable(std::string_view part, std::string_view name) const {
    std::vector<Vector2> places;
    for (const View::Item& item : mView.items) {
        if (item.touch && Contains(item.path, part) && item.path.ends_with(name)) places.push_back(item.Centre());
    }
    return places;
}

void MatchPlayer::TapOneOf(const std::vector<Vector2>& places) {
    if (!places.empty()) mGame.Pointer("tap", places[mTaps++ % places.size()]);
}

void MatchPlayer::Shop() {
    if (const auto offers = Touchable("/Offers/"); !offers.empty()) mGame.Pointer("tap", offers.front());
    mView = mGame.Look();
    TapOneOf(Touchable("/Offers/", "/Trade"));
    mGame.Tap("Shop/Body/Done");
}

void MatchPlayer::DragNextCard() {
    const std::vector<Vector2> hand = Touchable(kHand, kCard);
    if (hand.empty()) return;
    const Vector2 card = hand[mCardsTried++ % hand.size()];
    mGame.Drag(card, {card.x, card.y / 2});
}
