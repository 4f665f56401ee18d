/*
 * Fills mInGameSceneValue from a server packet that announces a new match, from a snapshot of a
 * running one, or from tutorial data. For packets, the two SetUp methods pass the matching type,
 * load type, stage and cells to InGameSceneValue_Matching, then a second step works out which of
 * the two entries is the player's and fills both sides. That order matters, because the second
 * step reads the matching type to decide whether the opponent's name is a text key. A packet that
 * is refused is logged and answered with false, and the previous match value stays in place.
 */
#include <unordered_set>

#include "account/player_manager.h"
#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "battle/model/json_records.h"
#include "battle/model/record_bounds.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "platform/scene/game_time.h"
#include "platform/ui/text_layout.h"
#include "proto/server_messages.h"

namespace {

using Side = uInGameSceneValue::uPlayerInfo;

// The least number of entries a packet must hold, because the code below indexes players[0] and
// players[1] directly.
constexpr size_t kPlayerCount = 2;
/// More than a nickname holds. The match copies a name into many records, the battle log's lines among them.
constexpr size_t kMostNameLetters = 32;

/// By the server's room type.
constexpr E_MATCHING_TYPE kRoomTypes[] = {E_MATCHING_TYPE::eMT_MATCHING_RANK, E_MATCHING_TYPE::eMT_MATCHING_TRAINING,
                                          E_MATCHING_TYPE::eMT_MATCHING_FRIEND};

/// The cards whose models to load, each once and in the server's order: the list has no bound of its own, and a card
/// named over and over would be loaded and made ready as often.
std::vector<int> CardsToLoad(const std::vector<int>& aDeckList) {
    std::vector<int> cards;
    std::unordered_set<int> seen;
    for (const int tid : aDeckList) {
        // The second member of insert's result is true only when the value was not in the set yet,
        // so {7, 3, 7} gives {7, 3}.
        if (seen.insert(tid).second) cards.push_back(tid);
    }
    return cards;
}

/// What a new match and a snapshot both tell of a player.
void FillProfile(Side& aSide, const auto& aPlayer, const std::vector<int>& aDeckList) {
    aSide.mstrNickName = TextLayout::Prefix(OrEmpty(aPlayer.nick_name), kMostNameLetters, false);
    // Holds the rank score despite the TID in its name; the tutorial puts my_score here as well.
    aSide.miRankTID = aPlayer.rank_score;
    aSide.miChallengerScore = aPlayer.challenger_score;
    aSide.miRanking = aPlayer.ranking;
    aSide.miLevel = aPlayer.level;
    aSide.miExp = aPlayer.exp;
    aSide.miChampSkinTID = aPlayer.champ_skin;
    aSide.miDiceSkinTID = aPlayer.dice_skin;
    aSide.miCardSkinTID = aPlayer.card_skin;
    aSide.mDeckList = CardsToLoad(aDeckList);
}

/// The opponent of a training match is named by a string key.
void LocaliseOpponent(const uInGameSceneValue& aMatch, WebText& aNickName) {
    if (aMatch.meMatchingType == E_MATCHING_TYPE::eMT_MATCHING_TRAINING) aNickName = LocalText(OrEmpty(aNickName));
}

// Puts the turn fields that only a snapshot supplies into their idle state, with -1 for the id,
// phase and hurry-up time, so that nothing of an earlier match's turn remains.
void ClearRunningTurn(uInGameSceneValue& aMatch) {
    aMatch.mbIsFever = false;
    aMatch.miCurrTurnID = aMatch.miCurrTurnPhase = aMatch.miLeftHurryUpTime = -1;
    aMatch.mfRecvPacketTime = 0;
}

// Turns an empty result into a JsonError, so callers can read oid from the returned pointer
// without a null check.
std::shared_ptr<uActorStatus> ReadStatus(const WebText& aJson) {
    auto status = uJsonParser::Deserialize<uActorStatus>(OrEmpty(aJson));
    if (!status) throw JsonError("a unit has no status");
    return status;
}

/// What a new match and a snapshot both hold of the board, before a unit is read. Throws `JsonError`. A player's
/// `deck` is no deck: it lists the cards whose models to load, what the deck's cards make among them.
void RequireWithinBoard(const auto& aPacket) {
    using namespace RecordBounds;
    RequireCount(aPacket.players.size(), kPlayers, "a match");
    RequireCount(aPacket.cells.size(), kCells, "a board");
}

/// Throws `JsonError`, perhaps half way. Nothing is read of a snapshot past the board's bounds.
void FillUnits(uInGameSceneValue& aMatch, pack_SNP_RECONN_INFO& aPacket) {
    using namespace RecordBounds;
    // Has to follow a check that there are at least two players, which InGameSceneValue_ReConnInfo
    // makes before calling.
    RequireWithinBoard(aPacket);
    RequireCount(aPacket.minions.size(), kMinions, "a snapshot's minions");
    const std::shared_ptr<uActorStatus> statuses[] = {ReadStatus(aPacket.players[0].status),
                                                      ReadStatus(aPacket.players[1].status)};
    RequireAtMost(std::vector{statuses[0]->oid, statuses[1]->oid}, kPlayers, "a snapshot's champions");
    // Whose side is whose, the server says by the player's id: one that names neither player, or both, says nothing.
    const bool named[] = {statuses[0]->oid == aPacket.my_guid, statuses[1]->oid == aPacket.my_guid};
    if (named[0] == named[1]) throw JsonError(Format("the player {0} is not one of the two", aPacket.my_guid));
    // With oids 11 and 12 and my_guid 12, named is {false, true}, so own is 1 and other is 0. With
    // oids 12 and 12 both flags are true and the line above has already thrown.
    const size_t own = named[0] ? 0 : 1, other = 1 - own;
    SHOT_CHAMP_STAT &player = aPacket.players[own], &enemy = aPacket.players[other];
    LocaliseOpponent(aMatch, enemy.nick_name);
    // Can throw too, when the hand cards cannot be read or break their bounds.
    sMGRPlayer::InGameSceneValue_PlayerInfo(aMatch.mPlayerInfo, player, player.deck, statuses[own]);
    sMGRPlayer::InGameSceneValue_PlayerInfo(aMatch.mEnemyInfo, enemy, enemy.deck, statuses[other]);

    // The copied match still carries the minions of the value it was copied from.
    aMatch.mMinionInfoList.clear();
    std::vector<int> uids;
    for (const SHOT_MINION_STAT& minion : aPacket.minions) {
        aMatch.mMinionInfoList.push_back(sMGRPlayer::InGameSceneValue_MinionInfo(minion));
        uids.push_back(aMatch.mMinionInfoList.back().mActorStatus->oid);
    }
    // The ids sit inside each minion's status JSON, so they can be checked only once all the
    // minions have been read. The count was checked before the loop.
    RequireAtMost(uids, kMinions, "a snapshot's minions");
}

// Callers test this first, since PlayersEntry reads two entries without looking at the size.
bool HasBothPlayers(const auto& aPacket) {
    if (aPacket.players.size() >= kPlayerCount) return true;
    Debug::LogWarningFormat("@@ Warning : a match was announced with {0} players", aPacket.players.size());
    return false;
}

/// The player's entry among the two: the server says it by the player's id, and one that names neither player, or
/// both, says nothing.
std::optional<size_t> PlayersEntry(const pack_SNP_LOAD_BATTLE& aPacket) {
    const bool named[] = {aPacket.players[0].guid == aPacket.my_guid, aPacket.players[1].guid == aPacket.my_guid};
    if (named[0] != named[1]) return named[0] ? 0 : 1;
    Debug::LogWarningFormat("@@ Warning : the new match does not name the player {0} as one of its two",
                            aPacket.my_guid);
    return std::nullopt;
}

std::string StageOf(const WebText& aMapName) {
    // An absent name and an empty one both give the default stage, so the dereference is reached
    // only when there is a name.
    return OrEmpty(aMapName).empty() ? uInGameSceneValue::kDefaultStage : *aMapName;
}

}  // namespace

// Takes the packet by value, because localising the opponent's name changes it.
bool sMGRPlayer::SetUpNewMatch(E_MATCHING_TYPE aeMatchingType, pack_SNP_LOAD_BATTLE aPacket) {
    // InGameSceneValue_LoadBattle repeats these two checks. They are made here as well so that a
    // refusal comes before InGameSceneValue_Matching has overwritten anything.
    if (!HasBothPlayers(aPacket) || !PlayersEntry(aPacket)) return false;
    try {
        RequireWithinBoard(aPacket);
    } catch (const JsonError& error) {
        Debug::LogWarningFormat("@@ Warning : the new match cannot be read : {0}", error.what());
        return false;
    }
    InGameSceneValue_Matching(aeMatchingType, E_BATTLE_LOAD::eBL_NORMAL, StageOf(aPacket.map_name), aPacket.cells);
    return InGameSceneValue_LoadBattle(aPacket);
}

// With abSameMatch set, the snapshot must belong to the room and player already held; without it,
// any room is accepted.
bool sMGRPlayer::SetUpRunningMatch(pack_SNP_RECONN_INFO aPacket, bool abSameMatch) {
    // A full copy, used both to compare the ids and to undo a failed setup.
    const uInGameSceneValue before = mInGameSceneValue;
    if (abSameMatch && (aPacket.room_id != before.mstrRoomID || aPacket.my_guid != before.mPlayerInfo.miUserID)) {
        Debug::LogWarning("@@ Warning : the rejoin info is of another room or player than this match's");
        return false;
    }
    InGameSceneValue_Matching(aPacket.room_type, E_BATTLE_LOAD::eBL_RECONNECT, StageOf(aPacket.map_name),
                              aPacket.cells);
    if (InGameSceneValue_ReConnInfo(aPacket)) return true;
    // The snapshot step leaves the match alone when it fails, but the matching type, load type,
    // stage and cells were already written before it ran.
    mInGameSceneValue = before;
    return false;
}

void sMGRPlayer::InGameSceneValue_Matching(E_MATCHING_TYPE aeMatchingType, E_BATTLE_LOAD aeBattleLoadType,
                                           std::string astrStageSceneName, std::vector<int> aCellTypeList) {
    mInGameSceneValue.meMatchingType = aeMatchingType;
    mInGameSceneValue.meBattleLoadType = aeBattleLoadType;
    mInGameSceneValue.mstrStageSceneName = std::move(astrStageSceneName);
    mInGameSceneValue.mCellTypeList = std::move(aCellTypeList);
}

void sMGRPlayer::InGameSceneValue_Matching(int aiRoomType, E_BATTLE_LOAD aeBattleLoadType,
                                           std::string astrStageSceneName, std::vector<int> aCellTypeList) {
    // A room type outside 0 to 2 changes none of the four fields.
    if (aiRoomType < 0 || aiRoomType >= std::ssize(kRoomTypes)) return;
    InGameSceneValue_Matching(kRoomTypes[aiRoomType], aeBattleLoadType, std::move(astrStageSceneName),
                              std::move(aCellTypeList));
}

bool sMGRPlayer::InGameSceneValue_LoadBattle(pack_SNP_LOAD_BATTLE& aPacket) {
    if (!HasBothPlayers(aPacket)) return false;
    const std::optional<size_t> entry = PlayersEntry(aPacket);
    if (!entry) return false;
    uInGameSceneValue& match = mInGameSceneValue;
    const size_t own = *entry;
    PLAYER_INFO &player = aPacket.players[own], &enemy = aPacket.players[1 - own];
    LocaliseOpponent(match, enemy.nick_name);
    InGameSceneValue_PlayerInfo(match.mPlayerInfo, player, player.deck);
    InGameSceneValue_PlayerInfo(match.mEnemyInfo, enemy, enemy.deck);

    // A new match has no turn behind it, so the count starts at 0 and the running turn is cleared
    // below.
    match.miCurrTurnCount = 0;
    match.miMaxTurnCount = aPacket.max_turn;
    match.mstrRoomID = aPacket.room_id;
    ClearRunningTurn(match);
    return true;
}

bool sMGRPlayer::InGameSceneValue_ReConnInfo(pack_SNP_RECONN_INFO& aPacket) {
    if (!HasBothPlayers(aPacket)) return false;
    // All changes go to this copy, which replaces the current match only after the whole snapshot
    // has been read.
    uInGameSceneValue match = mInGameSceneValue;
    try {
        FillUnits(match, aPacket);
    } catch (const JsonError& error) {
        Debug::LogWarningFormat("@@ Warning : the snapshot of the match cannot be read : {0}", error.what());
        return false;
    }

    // Stores one less than the server's count, never below 0: 5 becomes 4, while 1, 0 and negative
    // numbers become 0. Taking the maximum first also keeps the subtraction from overflowing.
    match.miCurrTurnCount = std::max(aPacket.curr_turn_count, 1) - 1;
    match.miMaxTurnCount = aPacket.max_turn;
    match.mbIsFever = aPacket.is_fever > 0;
    match.mstrRoomID = aPacket.room_id;
    match.miCurrTurnID = aPacket.curr_turn_id;
    match.miCurrTurnPhase = aPacket.curr_turn_phase;
    match.miLeftHurryUpTime = aPacket.left_hurry_up_time;
    match.mfRecvPacketTime = static_cast<float>(Time::Now());
    mInGameSceneValue = std::move(match);
    return true;
}

// Leaves the matching type, load type, stage and cells untouched, and takes the deck list as
// given, without dropping repeated cards.
void sMGRPlayer::InGameValue_Tutorial(const uJson_Tutorial_LoadBattle& aLoad, const std::vector<int>& aDeckList) {
    uInGameSceneValue& match = mInGameSceneValue;
    const auto* enemyChampion = FindRow<uChampTemplate>(aLoad.enemy_char_class);
    // Assigning a whole new value also resets the members not named here, such as mActorStatus and
    // mCardStatusArray.
    match.mPlayerInfo = {.mstrNickName = NickName(),
                         .miUserID = aLoad.my_user_guid,
                         .miChampTID = aLoad.my_char_class,
                         .miRankTID = aLoad.my_score,
                         .miChallengerScore = 0,
                         .miRanking = aLoad.my_rank,
                         .miLevel = 1,
                         .miExp = 0,
                         .miChampSkinTID = aLoad.my_champ_skin,
                         .miDiceSkinTID = aLoad.my_dice_skin,
                         .miCardSkinTID = aLoad.my_card_skin,
                         .mDeckList = aDeckList};
    // The opponent is named after its champion, or has an empty name when the table has no row for
    // that class.
    match.mEnemyInfo = {.mstrNickName = enemyChampion ? LocalText(enemyChampion->mstrName) : "",
                        .miUserID = aLoad.enemy_user_guid,
                        .miChampTID = aLoad.enemy_char_class,
                        .miRankTID = aLoad.enemy_score,
                        .miChallengerScore = 0,
                        .miRanking = aLoad.enemy_rank,
                        .miLevel = 1,
                        .miExp = 0,
                        .miChampSkinTID = aLoad.enemy_champ_skin,
                        .miDiceSkinTID = aLoad.enemy_dice_skin,
                        .miCardSkinTID = aLoad.enemy_card_skin};

    // There is no server room behind the tutorial, so the turn counts are -1 and the room id is
    // unset.
    match.miCurrTurnCount = match.miMaxTurnCount = -1;
    match.mstrRoomID.reset();
    ClearRunningTurn(match);
}

void sMGRPlayer::InGameSceneValue_PlayerInfo(Side& aInfo, const PLAYER_INFO& aPlayer,
                                             const std::vector<int>& aDeckList) {
    FillProfile(aInfo, aPlayer, aDeckList);
    aInfo.miUserID = aPlayer.guid;
    aInfo.miChampTID = aPlayer.char_class;
    // PLAYER_INFO brings no status or hand, so those left from an earlier match are dropped.
    aInfo.mActorStatus.reset();
    aInfo.mCardStatusArray.reset();
}

// The status must not be null; ReadStatus sees to that for the calls in FillUnits.
void sMGRPlayer::InGameSceneValue_PlayerInfo(Side& aInfo, const SHOT_CHAMP_STAT& aPlayer,
                                             const std::vector<int>& aDeckList, std::shared_ptr<uActorStatus> aStatus) {
    // Read and checked before aInfo is touched, so a throw here leaves that side unchanged.
    const auto hand = uJsonParser::Deserialize<std::vector<std::shared_ptr<uCardStatus>>>(OrEmpty(aPlayer.hand_cards));
    if (hand) RequireBounds(*hand);
    FillProfile(aInfo, aPlayer, aDeckList);
    // The id comes from the status, and has to be read before the pointer is moved away two lines
    // below.
    aInfo.miUserID = aStatus->oid;
    aInfo.miChampTID = aPlayer.champ_class;
    aInfo.mActorStatus = std::move(aStatus);
    // Keeps a missing hand (nullopt) apart from a hand with no cards (an empty vector).
    aInfo.mCardStatusArray = hand ? std::optional(std::move(*hand)) : std::nullopt;
}

uInGameSceneValue::uMinionInfo sMGRPlayer::InGameSceneValue_MinionInfo(const SHOT_MINION_STAT& aMinion) {
    return {.miTID = aMinion.tid, .miOwner = aMinion.owner, .mActorStatus = ReadStatus(aMinion.status)};
}
