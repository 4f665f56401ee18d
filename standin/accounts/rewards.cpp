/*
 * Grants rewards to an account and gathers what was granted for the reply. Products, pockets and
 * boxes are broken down into entries, each entry's word selects a grant such as currency, card or
 * skin, and each grant changes the account and notes the change. Random choices share one dice
 * object per `Rewards`, drawing from the account's own stream. Experience takes a separate path,
 * which enlists champions and adds gems for the levels gained.
 */
#include "standin/accounts/rewards.h"

#include <algorithm>
#include <limits>
#include <map>

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "platform/core/text.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/refusal.h"

namespace {

using Kind = E_POCKET_CONTENT_TYPE;
using Word = E_PRODUCT_CONTENT_TYPE_NAME;

// For grades 1 to 4. They must add up to 100, or a high roll in `DrawGrade` would run past the end
// of the array.
constexpr int kGradePercentages[] = {70, 22, 7, 1};
constexpr int kGemsPerLevel = 10;
// Boxes are granted recursively, so this limit is what stops one that contains itself.
constexpr int kDeepestBox = 4;

// Grade 0 is no grade of its own: it has `RandomCards` draw one for each card.
const std::map<std::string_view, int> kGradeByWord = {
    {Word::e_RANDOM_CARD, 0}, {Word::e_NORMAL_CARD, 1}, {Word::e_RARE_CARD, 2},
    {Word::e_HERO_CARD, 3},   {Word::e_LEGEND_CARD, 4},
};

const std::map<int, std::string_view> kWordByPocketContent = {
    {101, Word::e_GP},          {102, Word::e_GEM},        {103, Word::e_LEGEND_POINT}, {200, Word::e_RANDOM_CARD},
    {201, Word::e_NORMAL_CARD}, {202, Word::e_RARE_CARD},  {203, Word::e_HERO_CARD},    {204, Word::e_LEGEND_CARD},
    {301, Word::e_CHAMP},       {401, Word::e_CHMAP_SKIN}, {402, Word::e_DICE_SKIN},    {403, Word::e_CARD_BACK},
};

/// Adds as much as fits, so that a huge reward fills a balance or a count and never wraps it to a negative. Returns
/// what was added.
int Raise(int& total, int amount) {
    const int before = total;
    // The sum is made in 64 bits, where it cannot overflow. A total of 2,147,483,600 raised by 100
    // stops at 2,147,483,647, and 47 is returned.
    total = static_cast<int>(
        std::clamp<int64_t>(int64_t{total} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return total - before;
}

int DrawGrade(Dice& dice) {
    int grade = 1;
    // Each grade takes its share off the roll until it turns negative. A roll of 69 gives grade 1,
    // 70 to 91 grade 2, 92 to 98 grade 3, and 99 grade 4.
    for (int roll = dice.Below(100); (roll -= kGradePercentages[grade - 1]) >= 0;) ++grade;
    return grade;
}

}  // namespace

Dice& Rewards::OwnDice() {
    // Opened at the first draw and then kept, so rewards without chance do not open the stream.
    if (!mDice) mDice = mBackend.chance.ForAccount(mAccount.vid, mAccount.diceDrawn);
    return *mDice;
}

Rewards& Rewards::Gp(int amount) {
    Note(Kind::e_GP, 0, Raise(mAccount.gp, amount), mAccount.gp);
    return *this;
}

Rewards& Rewards::Gems(int amount) {
    Note(Kind::e_GEM, 0, Raise(mAccount.gem, amount), mAccount.gem);
    return *this;
}

Rewards& Rewards::LegendPoints(int amount) {
    Note(Kind::e_LEGEND_POINT, 0, Raise(mAccount.lp, amount), mAccount.lp);
    return *this;
}

Rewards& Rewards::Card(int tid, int count) {
    Require(mBackend.tables.Find<uCardTemplate>(tid), ReturnCode::ServerFault, "a reward names no card");
    OwnedCard* card = FindCard(mAccount, tid);
    if (!card) card = &mAccount.cards.emplace_back(OwnedCard{.id = tid, .level = 1});
    Note(Kind::e_CARD, tid, Raise(card->count, count), card->count);
    return *this;
}

Rewards& Rewards::RandomCards(int count, int grade) {
    for (int i = 0; i < count; ++i) {
        // With grade 0, the grade is drawn anew for every card, so one reward can mix grades.
        const auto minions = CollectableMinions(mBackend.tables, grade != 0 ? grade : DrawGrade(OwnDice()));
        Require(!minions.empty(), ReturnCode::ServerFault, "a grade has no cards");
        Card(OwnDice().Pick(minions));
    }
    return *this;
}

Rewards& Rewards::Champion(int tid) {
    const auto* row = mBackend.tables.Find<uChampTemplate>(tid);
    Require(row, ReturnCode::ServerFault, "a reward names no champion");
    // Must be asked before the champion is enlisted. One already owned is still noted, but the
    // account stays as it is.
    const bool isNew = !FindChampion(mAccount, tid);
    if (isNew) EnlistChampion(mAccount, mBackend.tables, *row);
    Note(Kind::e_CHAMP, tid, 1, 1);
    // The game owns a champion's default skin only once it is told so.
    if (isNew) Note(Kind::e_SKIN, row->miDefaultSkinTID, 1, 1);
    return *this;
}

Rewards& Rewards::Skin(int tid) {
    Require(mBackend.tables.Find<uSkinTemplate>(tid), ReturnCode::ServerFault, "a reward names no skin");
    if (!Holds(mAccount.skins, tid)) mAccount.skins.push_back(tid);
    Note(Kind::e_SKIN, tid, 1, 1);
    return *this;
}

Rewards& Rewards::List(const RewardList& row) {
    for (const RewardStrData& entry : row.mRewardList) Entry(entry);
    return *this;
}

Rewards& Rewards::Box(int boxTid) {
    const auto* box = mBackend.tables.Find<uBoxRewardTemplate>(boxTid);
    Require(box, ReturnCode::ServerFault, "a reward names no box");
    // The depth falls again after each box, so only nesting counts: a fifth box inside four others
    // is refused, while five side by side are not.
    Require(++mBoxDepth <= kDeepestBox, ReturnCode::ServerFault, "a box holds itself");
    List(*box);
    --mBoxDepth;
    return *this;
}

Rewards& Rewards::Product(const uMartTemplate& row) {
    std::vector<const uPocketTemplate*> pockets;
    for (const uPocketTemplate& pocket : mBackend.tables.All<uPocketTemplate>()) {
        if (pocket.mi_group_id == row.mi_pocket_group_id) pockets.push_back(&pocket);
    }
    if (pockets.empty()) return List(row);
    // One pocket of the group is picked and its whole contents are granted. Without any pocket,
    // the product's own reward list applies instead.
    for (const auto& content : OwnDice().Pick(pockets)->mPocketDatas) PocketContent(content.Type, content.Value);
    return *this;
}

// A type in the map is rewritten as a reward entry: 201 with value 5 becomes five random cards of
// grade 1. Any other type except 0 is itself a card's TID, with the value as the count.
void Rewards::PocketContent(int type, int value) {
    if (const auto word = kWordByPocketContent.find(type); word != kWordByPocketContent.end()) {
        Entry({std::string(word->second), std::to_string(value), "", ""});
    } else if (type != 0) {
        Card(type, value);
    }
}

void Rewards::Entry(const RewardStrData& entry) {
    const std::string& word = entry.Type;
    // An amount for currencies and random cards, but a TID for cards, champions, skins and boxes.
    // A word that matches none of the tests below grants nothing.
    const int value = ParseInt(entry.Value).value_or(0);
    if (word == Word::e_GP) Gp(value);
    if (word == Word::e_GEM) Gems(value);
    if (word == Word::e_LEGEND_POINT) LegendPoints(value);
    if (word == Word::e_CARD_TID) Card(value, ParseInt(entry.Opt1).value_or(1));
    if (word == Word::e_CHAMP) Champion(value);
    if (word == Word::e_CHMAP_SKIN || word == Word::e_DICE_SKIN || word == Word::e_CARD_BACK) Skin(value);
    if (word == Word::e_BOX || word == Word::e_EVENT_BOX) Box(value);
    if (const auto grade = kGradeByWord.find(word); grade != kGradeByWord.end()) RandomCards(value, grade->second);
}

// Grants of the same type and TID share one item, so three copies of a card drawn singly appear as
// one item with a count of 3. Counts add up, while the total is replaced by the latest.
void Rewards::Note(int type, int tid, int count, int total) {
    auto item =
        std::ranges::find_if(mGranted, [&](auto& old) { return old.added_type == type && old.added_tid == tid; });
    if (item == mGranted.end()) item = mGranted.insert(item, {.added_type = type, .added_tid = tid});
    Raise(item->added_count, count);
    item->total_count = total;
}

int GrantExperience(Account& account, Backend& backend, int amount) {
    const int levelBefore = Level(account, backend.tables);
    Raise(account.exp, amount);
    const int level = Level(account, backend.tables);

    for (const uChampTemplate& champion : backend.tables.All<uChampTemplate>()) {
        const bool earned = champion.miUnlockLevel > 0 && champion.miUnlockLevel <= level;
        // Every level up to the present one is considered, not just those gained now, so a
        // champion missed earlier is caught up on.
        if (!earned || FindChampion(account, champion.miTID)) continue;
        EnlistChampion(account, backend.tables, champion);
        account.news.unlockedChampions.push_back(champion.miTID);
    }

    // Rising from level 3 to 5 gives 20 gems. The result is what the balance could take, which is
    // less when it is nearly full.
    const int gems = (level - levelBefore) * kGemsPerLevel;
    return Raise(account.gem, gems);
}
