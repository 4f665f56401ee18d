// Rows of the champion, skin and equipment tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/table_row.h"

/// The pages of the battle shop.
enum class E_SHOP_GROUP { eSG_HP, eSG_MP, eSG_ATK, eSG_MAG, eSG_DEF, eSG_MAX, eSG_SPECIAL };

/// A champion's stats, default skin and price.
struct uChampTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Champ", "ChampData.txt", 19};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int miTID = 0;
    std::string mstrTID;
    std::string mstrName;  ///< String key.
    std::string mstrDesc;
    std::string mstrType;
    E_SHOP_GROUP mShopGroup = E_SHOP_GROUP::eSG_HP;  ///< Decides what the battle shop recommends.
    int miDefaultSkinTID = 0;
    int miHP = 0;
    int miPracticeHP = 0;  ///< Health in a training match.
    int miMP = 0;
    int miAPower = 0;
    int miMPower = 0;
    int miArmor = 0;
    int miGold = 0;
    int miAbilityTID = 0;
    int miStartMember = 0;
    int miUnlockLevel = 0;  ///< The account level that unlocks a champion who is not sold.
    int miMartTID = 0;
    int miStartDeckCount = 0;
};

/// A look of a champion, of the dice or of the card backs.
struct uSkinTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Skin", "SkinData.txt", 14};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_skin_alias;
    int mi_skin_champ = 0;
    std::string ms_skin_name_gskey;
    int mi_type = 0;  ///< E_SKIN_TYPE
    int mi_skin_base = 0;
    int mi_skin_effect_type = 0;  ///< Added to the id of every impact script that its wearer plays.
    std::string ms_image_big;
    std::string ms_image_small;
    std::string ms_skin_img;      ///< The lobby illustration, the dice face or the card back.
    std::string mstrAssetBundle;  ///< The model.
    std::optional<std::string> mstrAssetName;
    std::string mstrPetAssetBundle;
    std::optional<std::string> mstrPetAssetName;
    std::string ms_skin_desc_gskey;
    int mi_mart_tid = 0;
};

/// A piece of equipment in the battle shop.
struct uEquipItemTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"EquipItem", "EquipItemData.txt", 17};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    /// One line for each bonus that is not 0.
    std::string GetStatusText() const;
    static void StatusText(std::string& aText, int aiValue, std::string_view aLabel);

    int miTID = 0;
    std::string mstrTID;
    std::string mstrName;  ///< String key.
    int miEquipType = 0;   ///< E_EQUIP_TYPE
    std::string mstrEquipDesc;
    std::string mstrEquipImage;
    int miNeedGold = 0;
    int miAPower = 0;
    int miMPower = 0;
    int miHP = 0;
    int miMP = 0;
    int miArmor = 0;
    int miOptionCode = 0;
    int miOptionValue1 = 0;
    int miOptionValue2 = 0;
    int miOptionValue3 = 0;
    int miOptionValue4 = 0;
};
