// The shop.
#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "net/records/shop_records.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

ShopGemListAck GemList(const ShopGemListReq&, Account&, Backend& backend) {
    std::vector<int> products;
    for (const uMartTemplate& row : backend.tables.All<uMartTemplate>()) {
        if (row.mi_orderable && row.mi_product_type == E_MART_PRODUCT_TYPE::e_GEM) products.push_back(row.mi_tid);
    }
    return {.list = products};
}

/// Nothing waits for a release date.
ChampSkinMartInfoAck SaleTimes(const ChampSkinMartInfoReq&, Account&, Backend&) {
    ChampSkinMartInfoAck ack;
    ack.list.emplace();
    return ack;
}

// TODO(#16): purchases, packages, the daily cards and the gem exchange.
const WebRoute kRoutes[] = {GemList, SaleTimes};

}  // namespace
