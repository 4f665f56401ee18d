/*
 * Plays by a loop of looking and answering: Peek takes a fresh view and names the one thing to do,
 * and Answer does it by taps or drags. The helpers read places from mView, the last look, so a
 * view has to be taken before any of them is used. mCardsTried carries over between looks and
 * bounds the cards tried in a turn, and mTaps spreads the varied player's taps over the choices.
 */
#include "tests/support/match_player.h"

#include "platform/core/text.h"

namespace {

constexpr int kMomentFrames = 30;
constexpr double kPatienceSeconds = 300;
constexpr size_t kTriesPerTurn = 5;
constexpr const char* kHand = "/PlayerHand/";
constexpr const char* kCard = "prCard_0423";

}  // namespace

// The order of the checks matters: a result or an open dialog is answered before the hand and the
// end-turn button behind it are considered.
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
    // Cards can go on glowing although a drag did not play them. After five tries the turn is
    // ended instead, so it cannot go on for ever.
    return mCardsTried < kTriesPerTurn ? Prompt::Card : Prompt::EndTurn;
}

MatchPlayer::Prompt MatchPlayer::Await() {
    Prompt prompt = Peek();
    // The deadline runs on the game's own time as the view reports it, and is set from the first
    // look.
    for (const double deadline = mView.time + kPatienceSeconds; prompt == Prompt::Nothing; prompt = Peek()) {
        if (mView.time > deadline) mGame.Fail("the match asks nothing of the player");
    }
    return prompt;
}

void MatchPlayer::Answer(Prompt prompt) {
    switch (prompt) {
        case Prompt::Mulligan: return Mulligan();
        // The roll marks a new turn, so the count of tried cards starts over.
        case Prompt::Dice: mCardsTried = 0; return TapOneOf(Touchable("/Dice/", "Roll"));
        case Prompt::Shop: return Shop();
        case Prompt::Target: return Aim();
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
            // The condition also does the tapping, so a result with several pages is tapped
            // through as its button comes back.
            if (view.CanTouch(Format("{0}/Continue", mResult)))
                mGame.Try("tap", "path", Format("{0}/Continue", mResult));
            return view.scene == "sc_lobby";
        },
        kPatienceSeconds);
}

// Asks the game with a wait of zero seconds, so it tells the state of this moment and leaves mView
// as it is.
bool MatchPlayer::IsShown(std::string_view path) {
    return mGame.Try("wait", "shown", path, "seconds", 0);
}

std::vector<Vector2> MatchPlayer::Touchable(std::string_view part, std::string_view name) const {
    std::vector<Vector2> places;
    for (const View::Item& item : mView.items) {
        // With the default empty name ends_with holds for every path, so the part alone decides.
        if (item.touch && Contains(item.path, part) && item.path.ends_with(name)) places.push_back(item.Centre());
    }
    return places;
}

void MatchPlayer::TapOneOf(const std::vector<Vector2>& places) {
    if (places.empty()) return;
    // The varied player goes round: with three places, taps 0, 1, 2, 3 land on places 0, 1, 2, 0.
    // The count is shared by all prompts.
    mGame.Pointer("tap", places[mStyle == Style::Simple ? 0 : mTaps++ % places.size()]);
}

void MatchPlayer::Aim() {
    if (mStyle == Style::Varied) return TapOneOf(Touchable("/MultiTarget/"));
    // The simple player takes the first character offered. The shade around them is touchable too, and does nothing.
    for (const char* target : {"MultiTarget/Player", "MultiTarget/Enemy", "MultiTarget/Minion", "MultiTarget/Cancel"}) {
        if (mView.CanTouch(target)) return mGame.Tap(target);
    }
}

void MatchPlayer::Mulligan() {
    if (mStyle == Style::Varied) TapOneOf(Touchable(kHand, kCard));
    mGame.Tap("Mulligan/Confirm");
}

void MatchPlayer::Shop() {
    if (mStyle == Style::Simple) {
        // The shop opens on its best offers, and shows an offer's trade once it is chosen, if it can be afforded.
        for (const std::string pick : {"Picks/First", "Picks/Second"}) {
            if (!mView.CanTouch(pick)) continue;
            mGame.Tap(pick);
            // A fresh look, as mView was taken before the offer was chosen.
            if (mGame.Look().CanTouch(pick + "/Trade")) {
                mGame.Tap(pick + "/Trade");
                break;
            }
        }
        return mGame.Tap("Shop/Body/Done");
    }
    if (const auto offers = Touchable("/Offers/"); !offers.empty()) mGame.Pointer("tap", offers.front());
    // Touchable reads mView, which must now show the chosen offer's trade button.
    mView = mGame.Look();
    TapOneOf(Touchable("/Offers/", "/Trade"));
    mGame.Tap("Shop/Body/Done");
}

void MatchPlayer::DragNextCard() {
    const std::vector<Vector2> hand = mStyle == Style::Simple ? UsableCards() : Touchable(kHand, kCard);
    if (hand.empty()) {
        // Uses up the tries, so that the next Peek ends the turn and does not ask for a card
        // again.
        mCardsTried = kTriesPerTurn;
        return;
    }
    // Varied starts one card further on at each try: a hand of three is tried as 0, 1, 2, 0, 1.
    // For Simple, place 0 is the leftmost usable card.
    const Vector2 card = hand[mStyle == Style::Simple ? 0 : mCardsTried % hand.size()];
    ++mCardsTried;
    // Dropped at the same x and half the y: a card at (400, 900) goes to (400, 450).
    mGame.Drag(card, {card.x, card.y / 2});
}

std::vector<Vector2> MatchPlayer::UsableCards() {
    // These point into mView, so mView must not be replaced before the centres are taken below.
    std::vector<const View::Item*> cards;
    for (const View::Item& item : mView.items) {
        if (!item.touch || !Contains(item.path, kHand) || !item.path.ends_with(kCard)) continue;
        if (IsShown(item.path + "/Body/Minion/Usable") || IsShown(item.path + "/Body/Skill/Usable"))
            cards.push_back(&item);
    }
    // By left edge, as the view's own order need not follow the screen.
    std::ranges::sort(cards, {}, [](const View::Item* card) { return card->rect[0]; });
    std::vector<Vector2> places;
    for (const View::Item* card : cards) places.push_back(card->Centre());
    return places;
}
