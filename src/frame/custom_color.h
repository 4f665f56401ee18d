// The colours that code gives to currencies, stats, grades, ranks and races.
#pragma once

#include "platform/core/maths.h"

// Holds a palette of compile-time constants and one function that picks from it by the direction
// of a stat change. Colours are grouped by use, and a group need not cover each code of the list
// it belongs to, so callers that choose by grade, league or tribe need an answer for the remaining
// codes. There is no state: everything is static and constant, and can be used without an object.
struct CustomColor {
    /// The sign of a change in a stat.
    static constexpr int RedType = -1, WhiteType = 0, GreenType = 1;

    // The first three colours give their channels directly on a scale from 0 to 1, while those
    // made with FromBytes use 0 to 255. Do not mix the two scales.
    static constexpr Color White{1, 1, 1};
    static constexpr Color BrightGray{0.47f, 0.47f, 0.47f};
    static constexpr Color Gray{0.35f, 0.35f, 0.35f};
    static constexpr Color GP = Color::FromBytes(255, 198, 0);
    static constexpr Color Gem = Color::FromBytes(99, 219, 246);
    static constexpr Color UpStatus = Color::FromBytes(71, 255, 35);
    // UpStatus at 0.3 of its brightness: 71, 255 and 35 become 21.3, 76.5 and 10.5. It is not
    // computed, so a new UpStatus needs a new value here too.
    static constexpr Color UpStatusDark = Color::FromBytes(21.3f, 76.5f, 10.5f);
    static constexpr Color DownStatus = Color::FromBytes(255, 36, 0);
    // Made in the same way from DownStatus: 255 and 36 become 76.5 and 10.8, and 0 stays 0.
    static constexpr Color DownStatusDark = Color::FromBytes(76.5f, 10.8f, 0);
    static constexpr Color StatusMp = Color::FromBytes(20, 221, 252);
    static constexpr Color StatusAPower = Color::FromBytes(255, 229, 17);
    static constexpr Color StatusMPower = Color::FromBytes(255, 73, 250);
    static constexpr Color StatusArmor = Color::FromBytes(37, 204, 144);
    // Equal to UpStatus today but a separate constant, so changing one leaves the other alone.
    static constexpr Color TribeApply = Color::FromBytes(71, 255, 35);
    static constexpr Color TribeNotApply = Color::FromBytes(255, 255, 0);
    static constexpr Color ShopNeedGold = Color::FromBytes(232, 45, 45);
    static constexpr Color LogSlotPlayer = Color::FromBytes(0, 125, 255);
    static constexpr Color LogSlotEnemy = Color::FromBytes(255, 0, 0);
    // The four grade colours match codes 1 to 4 of E_CARD_GRADE. e_NONE has none.
    static constexpr Color GradeNormal = Color::FromBytes(204, 204, 204);
    static constexpr Color GradeRare = Color::FromBytes(76, 194, 255);
    static constexpr Color GradeHero = Color::FromBytes(180, 78, 214);
    static constexpr Color GradeLegend = Color::FromBytes(255, 205, 86);
    // The star and outline sets end at master. Only the plain rank colours go on to challenger, so
    // code that picks a star or outline must settle that league itself.
    static constexpr Color RankStarBronze = Color::FromBytes(34, 22, 8);
    static constexpr Color RankStarSilver = Color::FromBytes(34, 34, 34);
    static constexpr Color RankStarGold = Color::FromBytes(46, 31, 11);
    static constexpr Color RankStarPlatinum = Color::FromBytes(12, 46, 52);
    static constexpr Color RankStarDiamond = Color::FromBytes(16, 21, 38);
    static constexpr Color RankStarMaster = Color::FromBytes(32, 11, 67);
    static constexpr Color RankOutLineBronze = Color::FromBytes(255, 208, 86);
    static constexpr Color RankOutLineSilver = Color::FromBytes(208, 208, 208);
    static constexpr Color RankOutLineGold = Color::FromBytes(255, 196, 116);
    static constexpr Color RankOutLinePlatinum = Color::FromBytes(133, 230, 255);
    static constexpr Color RankOutLineDiamond = Color::FromBytes(210, 220, 242);
    static constexpr Color RankOutLineMaster = Color::FromBytes(232, 176, 255);
    static constexpr Color RankBronze = Color::FromBytes(139, 109, 82);
    static constexpr Color RankSilver = Color::FromBytes(143, 136, 145);
    static constexpr Color RankGold = Color::FromBytes(243, 201, 90);
    static constexpr Color RankPlatinum = Color::FromBytes(121, 197, 226);
    static constexpr Color RankDiamond = Color::FromBytes(206, 206, 206);
    static constexpr Color RankMaster = Color::FromBytes(233, 174, 228);
    static constexpr Color RankChallenger = Color::FromBytes(255, 207, 104);
    static constexpr Color LeftTurnNormal = Color::FromBytes(247, 194, 91);
    static constexpr Color LeftTurnFever = Color::FromBytes(253, 44, 44);
    // One colour for each of the ten tribes, in a different order from E_CARD_RACE. Choose by
    // name, since code - 400 does not give the position in this list.
    static constexpr Color Race_Demon = Color::FromBytes(25, 28, 38);
    static constexpr Color Race_Plant = Color::FromBytes(24, 82, 9);
    static constexpr Color Race_Assassin = Color::FromBytes(71, 71, 70);
    static constexpr Color Race_Wizard = Color::FromBytes(23, 39, 138);
    static constexpr Color Race_Knightage = Color::FromBytes(128, 79, 9);
    static constexpr Color Race_Elemental = Color::FromBytes(33, 147, 185);
    static constexpr Color Race_Fairy = Color::FromBytes(60, 120, 1);
    static constexpr Color Race_Goblin = Color::FromBytes(97, 10, 26);
    static constexpr Color Race_Palace = Color::FromBytes(111, 11, 100);
    static constexpr Color Race_Witch = Color::FromBytes(59, 9, 78);

    /// The brightness of the board while targets are shown, and otherwise.
    static constexpr float DarkAmount = 0.3f, BrightAmount = 1;

    // Expects the sign of the change, not its size. 1 gives green and -1 gives red, but a raw
    // difference of 3 matches neither and comes out white.
    static constexpr Color TypeToColor(int aiType, bool abBright = true) {
        if (aiType == GreenType) return abBright ? UpStatus : UpStatusDark;
        if (aiType == RedType) return abBright ? DownStatus : DownStatusDark;
        // Takes WhiteType and any unlisted value. The dark form is Gray at 0.35, slightly brighter
        // than the 0.3 used for the dark green and red.
        return abBright ? White : Gray;
    }
};
