#include "standin/battle/entrant.h"

#include "data/tables/champion_tables.h"
#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"
#include "standin/battle/rules/opponent.h"

namespace {

/// The game looks the training opponent's name up in its strings.
constexpr const char* kTrainerNameKey = "battle_trainer_name";
const std::vector<std::string> kRivalNames = {"Thistle", "OldMarrow", "Quillon", "Bramblejack", "Sable", "Tamsin"};
/// A new account's starter deck should win most training matches and about half of those in the first league. So the
/// trainer drafts plain cards only and never shops, and a first-league rival drafts up to rare cards and forgets the
/// shop on half of its stops there. From the second league on it buys at every stop, and its cards get one grade better
/// with each league.
constexpr rules::Craft kTrainer = {.highestGrade = E_CARD_GRADE::e_NORMAL, .shopPercent = 0};
constexpr rules::Craft kFirstLeague = {.highestGrade = E_CARD_GRADE::e_RARE, .shopPercent = 50};

int FirstSkin(const Tables& tables, int type) {
    const auto* skin = tables.First<uSkinTemplate>([&](auto& row) { return row.mi_type == type; });
    return skin ? skin->mi_tid : 0;
}

PLAYER_INFO PlainProfile(const Tables& tables, const uChampTemplate& champion) {
    PLAYER_INFO profile;
    profile.char_class = champion.miTID;
    profile.champ_skin = champion.miDefaultSkinTID;
    profile.dice_skin = FirstSkin(tables, E_SKIN_TYPE::e_DICE);
    profile.card_skin = FirstSkin(tables, E_SKIN_TYPE::e_CARD_BACK);
    return profile;
}

PLAYER_INFO ProfileOf(const Account& account, const Tables& tables, const uChampTemplate& champion) {
    PLAYER_INFO profile = PlainProfile(tables, champion);
    const auto wear = [&](int& skin, int type) {
        if (const int worn = WornSkin(account, tables, type, champion.miTID)) skin = worn;
    };
    wear(profile.champ_skin, E_SKIN_TYPE::e_CHAMPION);
    wear(profile.dice_skin, E_SKIN_TYPE::e_DICE);
    wear(profile.card_skin, E_SKIN_TYPE::e_CARD_BACK);
    profile.nick_name = account.nick;
    profile.rank_score = account.rankPoint;
    profile.ranking = account.challengerPlace;
    profile.challenger_score = account.challengerScore;
    profile.level = Level(account, tables);
    profile.exp = account.exp;
    return profile;
}

/// 0 for the first league. The ladder's rows are its rank points, from the lowest up.
int LeagueOf(const Tables& tables, int rankPoint) {
    const auto& ladder = tables.All<uRankTemplate>();
    if (ladder.size() == 0) return 0;
    for (int point = rankPoint; point >= 0; --point) {
        if (const auto* rank = tables.Find<uRankTemplate>(point))
            return rank->mi_rank_type - ladder.begin()->mi_rank_type;
    }
    return 0;
}

/// The one asked for, or else any but the player's own: two sides of one champion would show one portrait twice and
/// one figure on both sides of the ring.
const uChampTemplate& OpponentChampion(const Tables& tables, Dice& dice, int asked, int playerChampion) {
    if (const auto* row = tables.Find<uChampTemplate>(asked)) return *row;
    std::vector<const uChampTemplate*> others;
    for (const uChampTemplate& row : tables.All<uChampTemplate>()) {
        if (row.miTID != playerChampion) others.push_back(&row);
    }
    if (others.empty()) return *tables.All<uChampTemplate>().begin();
    return *dice.Pick(others);
}

rules::Craft CraftFor(const Tables& tables, RoomType type, int rankPoint) {
    if (type == RoomType::Training) return kTrainer;
    const int league = LeagueOf(tables, rankPoint);
    if (league == 0) return kFirstLeague;
    return {.highestGrade = std::min(kFirstLeague.highestGrade + league, +E_CARD_GRADE::e_LEGEND)};
}

}  // namespace

std::optional<Entrant> EnterPlayer(Backend& backend, const MatchTicket& ticket, const std::string& matchKey) {
    Account* account = backend.accounts.Find(ticket.vid);
    const auto* champion = backend.tables.Find<uChampTemplate>(ticket.champion);
    const Deck* deck = account ? FindDeck(*account, ticket.champion, ticket.deckIndex) : nullptr;
    if (!champion || !deck || OrEmpty(deck->deckInfo).size() != kDeckSize) return std::nullopt;

    rules::Lineup lineup{.champion = ticket.champion, .deck = *deck->deckInfo};
    if (!std::ranges::all_of(lineup.deck, [&](int tid) { return rules::IsPlayable(backend.tables, tid); })) {
        return std::nullopt;
    }
    for (const OwnedCard& card : account->cards) lineup.cardLevels[card.id] = card.level;
    return Entrant{ticket.vid, matchKey, lineup, ProfileOf(*account, backend.tables, *champion)};
}

Entrant EnterOpponent(Backend& backend, Dice& dice, const Entrant& player, RoomType type, int champion) {
    const Tables& tables = backend.tables;
    const uChampTemplate& row = OpponentChampion(tables, dice, champion, player.lineup.champion);

    const rules::Craft craft = CraftFor(tables, type, player.profile.rank_score);
    PLAYER_INFO profile = PlainProfile(tables, row);
    profile.nick_name = type == RoomType::Training ? kTrainerNameKey : dice.Pick(kRivalNames);
    profile.rank_score = player.profile.rank_score;
    profile.challenger_score = player.profile.challenger_score;
    profile.level = player.profile.level;
    return {"", "", rules::DraftLineup(tables, dice, row.miTID, craft.highestGrade), profile, craft};
}
