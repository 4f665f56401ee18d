// The first step of an offline battle script: who plays.
#pragma once

#include "platform/core/fields.h"

// Holds the two sides of an offline match as the same seven numbers each, zero until filled in; a
// member added here has to be named in the FIELDS list as well to take part there.
struct uJson_Tutorial_LoadBattle {
    int enemy_user_guid = 0;
    int enemy_char_class = 0;
    int enemy_score = 0;
    int enemy_rank = 0;
    int enemy_champ_skin = 0;
    int enemy_card_skin = 0;
    int enemy_dice_skin = 0;
    int my_user_guid = 0;
    int my_char_class = 0;
    int my_score = 0;
    int my_rank = 0;
    int my_champ_skin = 0;
    int my_card_skin = 0;
    int my_dice_skin = 0;

    FIELDS(enemy_user_guid, enemy_char_class, enemy_score, enemy_rank, enemy_champ_skin, enemy_card_skin,
           enemy_dice_skin, my_user_guid, my_char_class, my_score, my_rank, my_champ_skin, my_card_skin, my_dice_skin);
};
