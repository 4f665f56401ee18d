// Codes of cards, actors and the battle screen.
#pragma once

#include <array>

/// What stands on the board.
struct E_ACTOR_TYPE {
    static constexpr int eAT_NONE = 0;
    static constexpr int eAT_MINION = 1;
    static constexpr int eAT_CHAMP = 2;
    static constexpr int eAT_GIMMICK = 3;
};

/// Attribute bits of a card; they combine.
struct E_ATTRIBUTE_FLAG {
    // The empty set. It cannot be tested with &, because any value & 0 is 0; compare with ==
    // instead.
    static constexpr int eAF_NONE = 0;
    // Each attribute has its own bit, so they are joined with | and tested with &. Shield and
    // taunt give 1 | 4 = 5, and 5 & eAF_HIDE is 0.
    static constexpr int eAF_SHIELD = 1 << 0;
    static constexpr int eAF_HIDE = 1 << 1;
    static constexpr int eAF_TAUNT = 1 << 2;
    static constexpr int eAF_AURA = 1 << 3;
    static constexpr int eAF_TRIGGER = 1 << 4;
    static constexpr int eAF_DEAD = 1 << 5;
    static constexpr int eAF_ARRIVAL = 1 << 6;
    static constexpr int eAF_PASS = 1 << 7;
    static constexpr int eAF_ELUSIVE = 1 << 8;
    static constexpr int eAF_WIDE_SUMMON = 1 << 9;
    static constexpr int eAF_CARD_CHANGE = 1 << 10;
    static constexpr int eAF_BUFF = 1 << 11;
    static constexpr int eAF_DEBUFF = 1 << 12;
    static constexpr int eAF_STUN = 1 << 13;
    static constexpr int eAF_IMMUNE = 1 << 14;
    // The highest bit in use, worth 32768. That no longer fits a signed 16-bit field, so keep the
    // flags in a wider or unsigned type.
    static constexpr int eAF_TAUNT_IGNORE = 1 << 15;
};

/// Effect bits of an actor: the same bits as E_ATTRIBUTE_FLAG.
struct E_EFFECT_FLAG {
    // Positions must stay in step with E_ATTRIBUTE_FLAG: eEF_STUN and eAF_STUN are both 8192.
    // Moving a bit in one list alone would make a value mean different things to its two readers.
    static constexpr int eEF_NONE = 0;
    static constexpr int eEF_SHIELD = 1 << 0;
    static constexpr int eEF_HIDE = 1 << 1;
    static constexpr int eEF_TAUNT = 1 << 2;
    static constexpr int eEF_AURA = 1 << 3;
    // Not part of siFlagArray, like the bits for dead, arrival, pass, wide summon, card change and
    // taunt ignore. A loop over that array passes over them.
    static constexpr int eEF_TRIGGER = 1 << 4;
    static constexpr int eEF_DEAD = 1 << 5;
    static constexpr int eEF_ARRIVAL = 1 << 6;
    static constexpr int eEF_PASS = 1 << 7;
    static constexpr int eEF_ELUSIVE = 1 << 8;
    static constexpr int eEF_WIDE_SUMMON = 1 << 9;
    static constexpr int eEF_CARD_CHANGE = 1 << 10;
    static constexpr int eEF_BUFF = 1 << 11;
    static constexpr int eEF_DEBUFF = 1 << 12;
    static constexpr int eEF_STUN = 1 << 13;
    static constexpr int eEF_IMMUNE = 1 << 14;
    static constexpr int eEF_TAUNT_IGNORE = 1 << 15;

    /// The effects that have a visual, in the order in which an actor switches them.
    static constexpr std::array<int, 9> siFlagArray = {eEF_SHIELD, eEF_HIDE,   eEF_TAUNT, eEF_AURA,  eEF_ELUSIVE,
                                                       eEF_BUFF,   eEF_DEBUFF, eEF_STUN,  eEF_IMMUNE};
};

/// How rare a card is.
struct E_CARD_GRADE {
    // Below zero, while the real grades start at 1. Check for it before using a grade as an index,
    // and subtract 1 for an array that starts at normal.
    static constexpr int e_NONE = -1;
    static constexpr int e_NORMAL = 1;
    static constexpr int e_RARE = 2;
    static constexpr int e_HERO = 3;
    static constexpr int e_LEGEND = 4;
};

/// The tribes of minions.
struct E_CARD_RACE {
    static constexpr int NONE = 0;
    // The tribes run from 400 to 409 without a gap, so code - RACE_DEMON gives 0 to 9; goblin
    // gives 7. NONE and UNUSED lie outside that range and need a check first.
    static constexpr int RACE_DEMON = 400;
    static constexpr int RACE_PLANT = 401;
    static constexpr int RACE_FAIRY = 402;
    static constexpr int RACE_ELEMENTAL = 403;
    static constexpr int RACE_ASSASSIN = 404;
    static constexpr int RACE_WIZARD = 405;
    static constexpr int RACE_KNIGHTAGE = 406;
    static constexpr int RACE_GOBLIN = 407;
    static constexpr int RACE_PALACE = 408;
    static constexpr int RACE_WITCH = 409;
    static constexpr int UNUSED = 999;
};

/// Sprite names of the tribe icons.
struct E_CARD_RACE_ICON_NAME {
    // The order differs from E_CARD_RACE, where elemental comes before assassin, so pair icon and
    // code by name and not by position. NONE and UNUSED have no icon.
    static constexpr const char* RACE_DEMON = "Race_icon_Demon";
    static constexpr const char* RACE_PLANT = "Race_icon_Plant";
    static constexpr const char* RACE_FAIRY = "Race_icon_Fairy";
    static constexpr const char* RACE_ASSASSIN = "Race_icon_Assassin";
    static constexpr const char* RACE_ELEMENTAL = "Race_icon_Elemental";
    static constexpr const char* RACE_WIZARD = "Race_icon_Wizard";
    static constexpr const char* RACE_KNIGHTAGE = "Race_icon_Knightage";
    static constexpr const char* RACE_GOBLIN = "Race_icon_Goblin";
    static constexpr const char* RACE_PALACE = "Race_icon_Palace";
    static constexpr const char* RACE_WITCH = "Race_icon_Witch";
};

/// Kinds of card. A test card is neither a skill nor a minion.
struct E_CARD_TYPE {
    // The first three values look like bits but are plain codes. Compare with ==: 91 & 2 is 2, so
    // a mask would take eCT_DEV_SKILL for a minion.
    static constexpr int eCT_SKILL = 1;
    static constexpr int eCT_MINION = 2;
    static constexpr int eCT_SKILL_MINION = 4;
    static constexpr int eCT_TUTO_SKILL = 81;
    static constexpr int eCT_TUTO_MINION = 82;
    static constexpr int eCT_DEV_SKILL = 91;
    static constexpr int eCT_DEV_MINION = 92;
    static constexpr int eCT_TEST_CARD = 99;

    // eCT_SKILL_MINION is left out here and counts as a minion, so no code passes both checks.
    static constexpr bool CheckSkill(int aiCardType) {
        return aiCardType == eCT_SKILL || aiCardType == eCT_TUTO_SKILL || aiCardType == eCT_DEV_SKILL;
    }

    // Failing CheckSkill does not make a card a minion. eCT_TEST_CARD and unlisted codes fail both
    // checks, so ask for the kind you need.
    static constexpr bool CheckMinion(int aiCardType) {
        return aiCardType == eCT_MINION || aiCardType == eCT_SKILL_MINION || aiCardType == eCT_TUTO_MINION ||
               aiCardType == eCT_DEV_MINION;
    }
};

/// What a card is paid in.
struct E_COST_TYPE {
    // Shares its prefix with E_CARD_TYPE, and both are plain integers: eCT_GOLD and eCT_SKILL are
    // both 1, and the compiler will not notice a mix-up.
    static constexpr int eCT_GOLD = 1;
    static constexpr int eCT_MANA = 2;
    static constexpr int eCT_HP = 3;
};

/// Kinds of equipment.
struct E_EQUIP_TYPE {
    // Zero is a real kind here, not a sign of missing equipment. The tutorial kinds are the normal
    // ones plus 10.
    static constexpr int eET_WEAPON = 0;
    static constexpr int eET_ARMOR = 1;
    static constexpr int eET_TUTO_WEAPON = 10;
    static constexpr int eET_TUTO_ARMOR = 11;
};

/// Whether an account is in a match.
struct E_GAME_STATUS {
    static constexpr int eRT_NONE = 0;
    static constexpr int eRT_PLAYING = 1;
};

/// Rule switches of a match.
struct E_GAME_VALUE {
    static constexpr int eGV_NONE = 0;
    static constexpr int eGV_DICE_LOWER = 1;
};

/// What the player picks when casting a skill.
struct E_SKILL {
    struct E_SELECT_TYPE {
        // Not zero, so a plain truth test would take it for a choice. Compare with the constant.
        static constexpr int eST_NONE = 10;
        static constexpr int eST_CHAR = 11;
        static constexpr int eST_CELL = 12;
        static constexpr int eST_DIR = 13;
        static constexpr int eST_RANDOM = 14;
    };
};

/// Bits of the battle screen's state word. Bit 0 is unused.
struct E_UI_FLAG {
    static constexpr int eUF_NONE = 0;
    static constexpr int eUF_PLAYER_UI_ENABLE = 1 << 1;
    static constexpr int eUF_CARD_ENABLE = 1 << 2;
    static constexpr int eUF_CARD_DRAG = 1 << 3;
    // Bits 4 to 9 have no name in this list; the values jump from 8 to 1024.
    static constexpr int eUF_LOADING_WAIT = 1 << 10;
    static constexpr int eUF_INTRO = 1 << 11;
    // This state and the waiting one after it have separate bits, so both can be set at once: 4096
    // | 8192 = 12288.
    static constexpr int eUF_MULlIGAN = 1 << 12;
    static constexpr int eUF_MULlIGAN_WAIT = 1 << 13;
    static constexpr int eUF_DICE = 1 << 14;
    static constexpr int eUF_DICE_DISPLAY = 1 << 15;
    static constexpr int eUF_DICE_ONEMORE = 1 << 16;
    static constexpr int eUF_NEAR_GAME_END = 1 << 17;
    static constexpr int eUF_LAST_TURN = 1 << 18;
    static constexpr int eUF_EMOTION = 1 << 19;
    static constexpr int eUF_BATTLE_LOG = 1 << 20;
    static constexpr int eUF_TRIBE = 1 << 21;
    static constexpr int eUF_SHOP = 1 << 22;
    static constexpr int eUF_SHOP_VIEW = 1 << 23;
    static constexpr int eUF_SELECT_CELL = 1 << 24;
    static constexpr int eUF_MULTI_TARGET = 1 << 25;
    // One bit above the last state, so eUF_MAX - 1 covers all the bits below it. A further state
    // at this position means moving it up.
    static constexpr int eUF_MAX = 1 << 26;
};
