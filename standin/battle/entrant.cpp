#include "standin/battle/entrant.h"

#include "data/tables/champion_tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"
#include "standin/battle/rules/opponent.h"

namespace {

/// The game looks the training opponent's name up in its strings.
constexpr const char* kTrainerNameKey = "battle_trainer_name";
const std::vector<std::string> kRivalNames = {"Thistle", "OldMarrow", "Quillon", "Bramblejack", "Sable", "Tamsin"};
/// The automatic player's cards get one grade better with each league.
constexpr int kRankPointsPerLeague = 15;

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

Entrant EnterOpponent(Backend& backend, const Entrant& player, RoomType type, int champion) {
    const Tables& tables = backend.tables;
    const uChampTemplate* row = tables.Find<uChampTemplate>(champion);
    if (!row) {
        const auto& all = tables.All<uChampTemplate>();
        row = &*std::next(all.begin(), backend.dice.Below(static_cast<int>(all.size())));
    }

    const bool training = type == RoomType::Training;
    const int grade = E_CARD_GRADE::e_RARE + (training ? 0 : player.profile.rank_score / kRankPointsPerLeague);
    PLAYER_INFO profile = PlainProfile(tables, *row);
    profile.nick_name = training ? kTrainerNameKey : backend.dice.Pick(kRivalNames);
    profile.rank_score = player.profile.rank_score;
    profile.challenger_score = player.profile.challenger_score;
    profile.level = player.profile.level;
    return {"", "", rules::DraftLineup(tables, backend.dice, row->miTID, grade), profile};
}
