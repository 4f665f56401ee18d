// What the shop offers, as the product manager keeps it.
#pragma once

#include <span>
#include <string>

#include "account/item_inventory.h"
#include "platform/core/date_time.h"

struct DailyMartSlot;
struct uMartTemplate;
struct uPocketTemplate;

/// What a pocket summary lists.
struct E_PRODUCT_CONTENT_TYPE {
    static constexpr int e_GP = 101, e_GEM = 102, e_LEGEND_POINT = 103;
    static constexpr int e_RANDOM_CARD = 200, e_NORMAL_CARD = 201, e_RARE_CARD = 202, e_HERO_CARD = 203,
                         e_LEGEND_CARD = 204;
    static constexpr int e_CHAMP = 301, e_CHMAP_SKIN = 401, e_DICE_SKIN = 402, e_CARD_BACK = 403;
};

/// One of today's cards. Its `ID` is the card's TID.
struct uDailyCardProduct : ItemClass {
    uDailyCardProduct(int slotIndex, const DailyMartSlot& slot) : ItemClass(0) { Init(slotIndex, slot); }
    void Init(int slotIndex, const DailyMartSlot& slot);

    int SlotIndex = 0;
    int CostType = 0;  ///< 1 GP, 2 gems.
    int PurchaseCnt = 0, PurchaseMaxCnt = 0;
    int CurrentPrice = 0;
    float ProgressRatio = 0;
    int FirstPrice = 0;
};

struct uGemProduct : ItemClass {
    uGemProduct(int aTID, const uMartTemplate* aMartTemplate) : ItemClass(aTID), MartTemplate(aMartTemplate) {}

    const uMartTemplate* MartTemplate;
};

struct uPackageProduct : ItemClass {
    uPackageProduct(int aTID, const uMartTemplate* aMartTemplate, int aiRemainCount, int aiRemainSeconds);

    /// Purchases still allowed.
    int PurchaseCnt;
    /// Neither count nor time is worth showing.
    bool UnLimited;
    /// When the sale ends, in local time.
    DateTime PurchaseTime;
    const uMartTemplate* MartTemplate;
};

struct uEventPackageProduct : uPackageProduct {
    using uPackageProduct::uPackageProduct;
};
struct uAlwaysPackageProduct : uPackageProduct {
    using uPackageProduct::uPackageProduct;
};
struct uDailyPrizePackageProduct : uPackageProduct {
    using uPackageProduct::uPackageProduct;
};

/// What a pocket group can hold. Its `ID` is the group's.
class uNormalrizePocket : public ItemClass {
public:
    struct PorketContent {
        int Type = 0;  ///< E_PRODUCT_CONTENT_TYPE
        int Min = 0, Max = 0;

        std::string TypeString() const;
        std::string ValusString() const;
        bool operator==(const PorketContent&) const = default;
    };

    uNormalrizePocket(int aiGroupID, std::span<const uPocketTemplate* const> aRows);

    int ContentsCnt() const { return static_cast<int>(ContentList.size()); }
    /// Null outside the list.
    const PorketContent* GetPorketContent(int aiIndex) const {
        return aiIndex >= 0 && aiIndex < ContentsCnt() ? &ContentList[aiIndex] : nullptr;
    }

    std::vector<PorketContent> ContentList;
};
