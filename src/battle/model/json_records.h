// The records of an event batch that are not events themselves.
#pragma once

#include "battle/pooled_record.h"

struct uJson_GameStart {
    int beginer = kNoValue;
    std::vector<int> mulligan_cards0, mulligan_cards1;
    /// Not 0 when that user may change cards.
    int mf0 = kNoValue, mf1 = kNoValue;
    FIELDS(beginer, mulligan_cards0, mulligan_cards1, mf0, mf1);
};

struct uJson_HurryUp : uPooledRecord<uJson_HurryUp> {
    int left_time_sec = kNoValue;
    FIELDS(left_time_sec);
};

struct uJson_SummonEnd : uPooledRecord<uJson_SummonEnd> {
    int skill_id = kNoValue;
    FIELDS(skill_id);
};

struct uJson_Emotion : uPooledRecord<uJson_Emotion> {
    int actor_guid = kNoValue, emotion_id = kNoValue;
    FIELDS(actor_guid, emotion_id);
};

struct uJson_ShutDownCount : uPooledRecord<uJson_ShutDownCount> {
    /// Seconds, or -1 to withdraw the count.
    int count_down = kNoValue;
    FIELDS(count_down);
};

/// A batch of an offline battle: packet indexes and their texts.
struct uJson_CommonPacket {
    std::vector<int> ids;
    std::vector<std::string> packets;
    FIELDS(ids, packets);
};

/// The two sides of a scripted battle.
struct uJson_Tutorial_LoadBattle {
    int enemy_user_guid = kNoValue, enemy_char_class = kNoValue, enemy_score = kNoValue, enemy_rank = kNoValue;
    int enemy_champ_skin = kNoValue, enemy_card_skin = kNoValue, enemy_dice_skin = kNoValue;
    int my_user_guid = kNoValue, my_char_class = kNoValue, my_score = kNoValue, my_rank = kNoValue;
    int my_champ_skin = kNoValue, my_card_skin = kNoValue, my_dice_skin = kNoValue;
    FIELDS(enemy_user_guid, enemy_char_class, enemy_score, enemy_rank, enemy_champ_skin, enemy_card_skin,
           enemy_dice_skin, my_user_guid, my_char_class, my_score, my_rank, my_champ_skin, my_card_skin, my_dice_skin);
};
