// The names of an actor's animations, looks, bones and moves.
#pragma once

#include "platform/core/enum_names.h"

// TODO(#12): the other skill animations.
NAMED_ENUM(E_ANI_TYPE, eAT_NONE = 0, eAT_STAND = 10, eAT_STAND_ATK, eAT_STAND_HIT = 20, eAT_STAND_ATK_HIT, eAT_RUN = 30,
           eAT_DEATH = 40, eAT_CHEER = 50, eAT_SUMMON = 60, eAT_SKILL00 = 1000);

NAMED_ENUM(E_MATERIAL_TYPE, eMT_DEFAULT, eMT_HIT, eMT_HIDE_PLAYER, eMT_HIDE_ENEMY, eMT_DISSOLVE, eMT_DISSOLVE_Y,
           eMT_MAX);

NAMED_ENUM(E_DUMMY_TYPE, eDT_NONE, eDT_Center, eDT_Spine, eDT_HEAD, eDT_Hand_R, eDT_Hand_L, eDT_Toe_R, eDT_Toe_L,
           eDT_Weapon_R, eDT_Weapon_L, eDT_Target_R, eDT_Target_L, eDT_Target_Dummy01, eDT_Target_Dummy02,
           eDT_Target_Dummy03, eDT_MAX);

NAMED_ENUM(E_CONTROL_ACTION, eCA_NONE, eCA_MOVE, eCA_RUN, eCA_SIDE);
