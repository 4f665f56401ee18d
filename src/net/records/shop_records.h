// Sale times, purchases, the daily card mart, packages and the gem exchange.
#pragma once

#include "net/records/product_content.h"
#include "net/records/web_record.h"

struct ChampSkinMartInfoAck {
    struct MartProduct {
        int productType = 0;  ///< 2 champion, 3 skin.
        int productTid = 0;
        float leftSec = 0;  ///< Until it goes on sale.

        FIELDS(productType, productTid, leftSec);
    };

    WebList<MartProduct> list = {};

    FIELDS(list);
};

struct ChampSkinMartInfoReq : WebRequest<ChampSkinMartInfoReq, ChampSkinMartInfoAck> {
    static constexpr std::string_view kName = "ChampSkinMartInfoReq";
};

struct ShopBuyProductAck {
    int product_id = 0;
    int curr_gem = 0;
    int curr_gp = 0;
    int curr_lp = 0;
    WebList<std::vector<ProductContent>> added_product_pocket = {};  ///< One list for each pocket bought.

    FIELDS(product_id, curr_gem, curr_gp, curr_lp, added_product_pocket);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gem", "curr_gp", "curr_lp"};
};

struct ShopBuyProductReq : WebRequest<ShopBuyProductReq, ShopBuyProductAck> {
    static constexpr std::string_view kName = "ShopBuyProductReq";

    int product_id = 0;
    int buyCnt = 0;
    WebText product_receipt = {};  ///< Empty unless paid through the store.

    FIELDS_AFTER(PlayerReq, product_id, buyCnt, product_receipt);
};

struct DailyMartSlot {
    int cardId = 0;
    int costType = 0;
    int costCur = 0;
    int buyCntCur = 0;
    int buyCntMax = 0;
    int proportion = 0;  ///< Price growth for each purchase, in ten-thousandths.
    int cost = 0;        ///< The day's first price.

    FIELDS(cardId, costType, costCur, buyCntCur, buyCntMax, proportion, cost);
};

struct DailyMartInfoAck {
    WebList<DailyMartSlot> slots = {};
    int leftSec = 0;

    FIELDS(slots, leftSec);
};

struct DailyMartInfoReq : WebRequest<DailyMartInfoReq, DailyMartInfoAck> {
    static constexpr std::string_view kName = "DailyMartInfoReq";
};

struct DailyMartBuyAck {
    int slotIdx = 0;
    std::optional<ProductContent> card = {};
    std::optional<DailyMartSlot> slot = {};
    int currGp = 0;
    int currGem = 0;

    FIELDS(slotIdx, card, slot, currGp, currGem);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"currGp", "currGem"};
};

struct DailyMartBuyReq : WebRequest<DailyMartBuyReq, DailyMartBuyAck> {
    static constexpr std::string_view kName = "DailyMartBuyReq";

    int slotIdx = 0;
    int buyCnt = 0;

    FIELDS_AFTER(PlayerReq, slotIdx, buyCnt);
};

struct ShopPkgListAck {
    struct PackageInfo {
        int tid = 0;
        int leftTime = 0;
        int cnt = 0;  ///< Purchases still allowed.

        FIELDS(tid, leftTime, cnt);
    };

    WebList<PackageInfo> pkgList = {};

    FIELDS(pkgList);
};

struct ShopPkgListReq : WebRequest<ShopPkgListReq, ShopPkgListAck> {
    static constexpr std::string_view kName = "ShopPkgListReq";
};

struct ShopGemListAck {
    WebList<int> list = {};

    FIELDS(list);
};

struct ShopGemListReq : WebRequest<ShopGemListReq, ShopGemListAck> {
    static constexpr std::string_view kName = "ShopGemListReq";
};

struct GemToGpAck {
    int curr_gp = 0;
    int curr_gem = 0;

    FIELDS(curr_gp, curr_gem);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gp", "curr_gem"};
};

struct GemToGpReq : WebRequest<GemToGpReq, GemToGpAck> {
    static constexpr std::string_view kName = "GemToGpReq";

    int use_gem = 0;
    int add_gp = 0;

    FIELDS_AFTER(PlayerReq, use_gem, add_gp);
};
