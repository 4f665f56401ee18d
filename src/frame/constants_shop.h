// Codes of products, boxes and rewards.
#pragma once

/// How the opening of a box is staged.
struct E_BOX_DIRECTION_TYPE {
    static constexpr int e_FREE_BOX = 1;
    static constexpr int e_NORMAL_VICTORY_BOX = 2;
    static constexpr int e_RARE_VICTORY_BOX = 3;
    static constexpr int e_HERO_VICTORY_BOX = 4;
    static constexpr int e_EVENT_BOX = 5;
    static constexpr int e_CARD_PACK = 6;
};

/// How a product is paid.
struct E_MART_PAY_TYPE {
    // Plain codes, not bits, although 3 looks like GP and gem joined. A mask would go wrong at
    // e_LEGEND_POINT, since 5 & 1 is 1 and would read as GP.
    static constexpr int e_GP = 1;
    static constexpr int e_GEM = 2;
    static constexpr int e_GP_GEM = 3;
    static constexpr int e_CASH = 4;
    static constexpr int e_LEGEND_POINT = 5;
    // Stands directly after the ways of paying, so a range test from 1 to 6 lets it through.
    static constexpr int e_DISABLE = 6;
};

/// Which players a product is offered to.
struct E_MART_PRODUCT_INSTANCE {
    static constexpr int e_HIDE = 0;
    static constexpr int e_STATIC = 1;
    // From here to 106 the values equal the leagues of E_RANK_TYPE; gold is 102 in both. A
    // player's league can be compared directly, as long as both lists change together.
    static constexpr int e_GRADE_BRONZE = 100;
    static constexpr int e_GRADE_SILVER = 101;
    static constexpr int e_GRADE_GOLD = 102;
    static constexpr int e_GRADE_PLATINUM = 103;
    static constexpr int e_GRADE_DIAMOND = 104;
    static constexpr int e_GRADE_MASTER = 105;
    static constexpr int e_GRADE_CHALLENGER = 106;
    // Continues the run, but E_RANK_TYPE has no league 107, so an equality test against a listed
    // league does not match it.
    static constexpr int e_GRADE_RANDOM = 107;
};

/// Kinds of product.
struct E_MART_PRODUCT_TYPE {
    static constexpr int e_GP = 1;
    static constexpr int e_GEM = 2;
    static constexpr int e_CHAMPION = 3;
    static constexpr int e_CHAMPION_SKIN = 4;
    static constexpr int e_DICE_SKIN = 5;
    static constexpr int e_CARD_BACK = 6;
    static constexpr int e_CARD_PACK = 7;
    static constexpr int e_RANDOM_PACKAGE = 8;
    static constexpr int e_ALWAYS_PACKAGE = 9;
    static constexpr int e_GRADE_PACKAGE = 10;
    static constexpr int e_WEEKDAY_PACKAGE = 11;
    static constexpr int e_WEEKEND_PACKAGE = 12;
    // Gem products are not neighbours: 2, 22 and 30. A test for e_GEM alone misses the other two.
    static constexpr int e_GEM_FIRST = 22;
    static constexpr int e_GEM_DAILY_PRIZE = 30;
    static constexpr int e_GP_DAILY_PRIZE = 31;
    static constexpr int e_CARD_DAILY_PRIZE = 32;
    static constexpr int e_CARD_PACK_GP = 70;
    static constexpr int e_LEGEND_CARD_PACK = 98;
    // Lies apart from the packages 8 to 12, so a range test over those does not include it.
    static constexpr int e_EVENT_PACKAGE = 99;
};

/// When a product is shown.
struct E_MART_VISIBLE_TYPE {
    static constexpr int e_ALLWAYS = 1;
    static constexpr int e_CONDITION = 2;
    static constexpr int e_SERVER_INSTANCE = 3;
};

/// Kinds of granted item.
struct E_POCKET_CONTENT_TYPE {
    // Numbered independently of E_MART_PRODUCT_TYPE: 5 is gems here and a dice skin there.
    // Translate by name, never by copying the number.
    static constexpr int e_CARD = 1;
    static constexpr int e_CHAMP = 2;
    static constexpr int e_SKIN = 3;
    static constexpr int e_GP = 4;
    static constexpr int e_GEM = 5;
    static constexpr int e_LEGEND_POINT = 6;
};

/// The type words of reward strings.
struct E_PRODUCT_CONTENT_TYPE_NAME {
    // These are character pointers, so == between two of them compares addresses. Put a
    // std::string or std::string_view on one side to compare the text.
    static constexpr const char* e_GP = "gp";
    static constexpr const char* e_GEM = "gem";
    static constexpr const char* e_RANDOM_CARD = "card";
    // Match the whole word: "card" is also the beginning of this one and of "cardback", so a
    // prefix test would confuse the three.
    static constexpr const char* e_CARD_TID = "card_tid";
    static constexpr const char* e_CHAMP = "champ";
    static constexpr const char* e_CHMAP_SKIN = "skin";
    static constexpr const char* e_DICE_SKIN = "dice";
    static constexpr const char* e_CARD_BACK = "cardback";
    static constexpr const char* e_NORMAL_CARD = "normal_card";
    static constexpr const char* e_RARE_CARD = "rare_card";
    static constexpr const char* e_HERO_CARD = "hero_card";
    static constexpr const char* e_LEGEND_CARD = "legend_card";
    static constexpr const char* e_BOX = "normal_box";
    static constexpr const char* e_EVENT_BOX = "event_box";
    static constexpr const char* e_LEGEND_POINT = "lp";
    // The season result popup adds an entry of this type for reward points, with the amount as
    // text.
    static constexpr const char* e_STAR = "star";
};

/// Where a box comes from.
struct E_REWARD_BOX_TYPE {
    static constexpr int e_FREE = 1;
    static constexpr int e_VICTORY = 2;
    static constexpr int e_ACCOUNT = 3;
    static constexpr int e_GUILD = 4;
    static constexpr int e_POST = 5;
    static constexpr int e_FIRST_WIN = 6;
    static constexpr int e_FB_SHARE = 7;
};

/// What a skin dresses.
struct E_SKIN_TYPE {
    // The three kinds are the skin products of E_MART_PRODUCT_TYPE less 3: champion 4, dice 5 and
    // card back 6 become 1, 2 and 3.
    static constexpr int e_CHAMPION = 1;
    static constexpr int e_DICE = 2;
    static constexpr int e_CARD_BACK = 3;
};
