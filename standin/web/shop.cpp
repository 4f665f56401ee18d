/*
 * Sells the rows of the mart table and the day's cards, and trades gems for GP. A purchase checks
 * the request and the stock, takes payment, grants through `Rewards` and answers with the new
 * balances; a cash purchase brings a receipt instead of paying from the account. Stock is not
 * stored but worked out from `packagesBought` and the counts in `account.today`. Package counts
 * start anew with each sale period, so `RenewOffers` has to run before they are read. The lobby
 * uses the same rules through `TellOffers`.
 */
#include "standin/web/shop.h"

#include <algorithm>

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "net/records/shop_records.h"
#include "platform/core/md5.h"
#include "platform/core/text.h"
#include "standin/accounts/daily_prizes.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

using Kind = E_MART_PRODUCT_TYPE;

constexpr int kSecondsPerHour = 3600;
// Told as the time left of a package that has no sale period.
constexpr int kEndlessSale = 1000 * ServerClock::kSecondsPerDay;
// How many a player may buy in one sale period, except of always-offered packages and daily
// prizes, which `PackagesLeft` limits to one.
constexpr int kPackageLimit = 3;
// Also bounds how often the granting loop in `BuyProduct` runs.
constexpr int kLargestOrder = 100;
// In ten-thousandths of the first price: each further copy costs 15% of it more.
constexpr int kDailyPriceGrowth = 1500;

// One slot of the daily mart: the grade it draws from, the currency, the price of the first copy
// and the copies for a day.
struct DailyOffer {
    int grade, costType, firstPrice, copies;
};
// The position is the `slotIdx` of the requests and the index into `dailyCardsBought`, so
// reordering the rows would move what players have bought today to other slots.
constexpr DailyOffer kDailyOffers[] = {
    {E_CARD_GRADE::e_NORMAL, E_MART_PAY_TYPE::e_GP, 20, 20}, {E_CARD_GRADE::e_NORMAL, E_MART_PAY_TYPE::e_GP, 20, 20},
    {E_CARD_GRADE::e_RARE, E_MART_PAY_TYPE::e_GP, 100, 10},  {E_CARD_GRADE::e_RARE, E_MART_PAY_TYPE::e_GP, 100, 10},
    {E_CARD_GRADE::e_HERO, E_MART_PAY_TYPE::e_GEM, 30, 5},   {E_CARD_GRADE::e_LEGEND, E_MART_PAY_TYPE::e_GEM, 200, 1}};

/// In single precision at every step, as the client works it out.
int PriceOfCopy(const DailyMartSlot& slot, int copy) {
    // Copies count from 1, and the fraction is cut off. At a first price of 20 the second copy
    // costs 23; at 30 it costs 34, from 34.5.
    const float growth = static_cast<float>(slot.proportion) / 10000.f;
    return static_cast<int>((growth * static_cast<float>(copy - 1) + 1.f) * static_cast<float>(slot.cost));
}

// Relies on the daily prize kinds standing next to one another in the enum.
bool IsDailyPrize(const uMartTemplate& row) {
    return row.mi_product_type >= Kind::e_GEM_DAILY_PRIZE && row.mi_product_type <= Kind::e_CARD_DAILY_PRIZE;
}

/// A first-purchase row stands in for the plain row of the same pack, which has its picture, until it is bought.
ShopGemListAck GemList(const ShopGemListReq&, Account& account, Backend& backend) {
    const auto& rows = backend.tables.All<uMartTemplate>();
    const auto firstOffered = [&](const uMartTemplate& row) {
        return row.mi_orderable && row.mi_product_type == Kind::e_GEM_FIRST && account.packagesBought[row.mi_tid] == 0;
    };
    // The picture is the only link between the two rows. Once the first-purchase row counts as
    // bought, this turns false and the plain row is listed again.
    const auto replaced = [&](const uMartTemplate& plain) {
        return std::ranges::any_of(rows, [&](const uMartTemplate& first) {
            return first.ms_product_img == plain.ms_product_img && firstOffered(first);
        });
    };
    std::vector<int> products;
    for (const uMartTemplate& row : rows) {
        const bool plain = row.mi_orderable && row.mi_product_type == Kind::e_GEM && !replaced(row);
        if (plain || firstOffered(row)) products.push_back(row.mi_tid);
    }
    return {.list = products};
}

/// Nothing waits for a release date.
ChampSkinMartInfoAck SaleTimes(const ChampSkinMartInfoReq&, Account&, Backend&) {
    ChampSkinMartInfoAck ack;
    // The list is sent empty rather than left out.
    ack.list.emplace();
    return ack;
}

// Decides what is listed as a package and what is limited by `PackagesLeft`. Daily prizes belong
// here too, although their stock is counted differently.
bool IsPackage(const uMartTemplate& row) {
    constexpr int kKinds[] = {Kind::e_RANDOM_PACKAGE,  Kind::e_ALWAYS_PACKAGE,  Kind::e_GRADE_PACKAGE,
                              Kind::e_WEEKDAY_PACKAGE, Kind::e_WEEKEND_PACKAGE, Kind::e_EVENT_PACKAGE};
    return std::ranges::count(kKinds, row.mi_product_type) > 0 || IsDailyPrize(row);
}

int PackagesLeft(Account& account, const uMartTemplate& row) {
    // A daily prize is sold out while its program is among the account's, and available again once
    // it is not.
    if (IsDailyPrize(row)) return std::ranges::count(account.prizePrograms, row.mi_tid, &PrizeProgram::martTid) ? 0 : 1;
    const int limit = row.mi_product_type == Kind::e_ALWAYS_PACKAGE ? 1 : kPackageLimit;
    // Cash purchases are counted without a stock check and may pass the limit: 4 bought of 3
    // leaves 0, not -1.
    return std::max(limit - account.packagesBought[row.mi_tid], 0);
}

/// A timed package is offered anew, with its full stock, whenever its hours have passed.
void RenewOffers(Account& account, Backend& backend) {
    const int64_t now = backend.clock.Now(), before = std::exchange(account.offersCheckedAt, now);
    // The first check only notes the time, as there is no earlier one to compare with.
    if (before == 0) return;
    for (const uMartTemplate& row : backend.tables.All<uMartTemplate>()) {
        const int period = row.mi_sell_duration * kSecondsPerHour;
        if (!row.mi_orderable || !IsPackage(row) || IsDailyPrize(row) || period <= 0) continue;
        // Periods are counted from the clock's zero, not from the purchase, so they turn for all
        // players at once. With one hour, checks at 3599 and 3600 fall into periods 0 and 1 and
        // renew the package, though a second apart.
        if (now / period <= before / period) continue;
        account.packagesBought.erase(row.mi_tid);
        // Several periods may pass before the lobby tells the news, and each package should be
        // named once.
        if (!Holds(account.news.renewedPackages, row.mi_tid)) account.news.renewedPackages.push_back(row.mi_tid);
    }
}

ShopPkgListAck PackageList(const ShopPkgListReq&, Account& account, Backend& backend) {
    // Without this the list could show a package as sold out although its new period has begun.
    RenewOffers(account, backend);
    ShopPkgListAck ack;
    ack.pkgList.emplace();
    for (const uMartTemplate& row : backend.tables.All<uMartTemplate>()) {
        if (!row.mi_orderable || !IsPackage(row)) continue;
        const int period = row.mi_sell_duration * kSecondsPerHour;
        // Uses the same periods as `RenewOffers`. The result runs from the full period at its
        // start down to 1, and never reaches 0.
        const int left = period > 0 ? period - static_cast<int>(backend.clock.Now() % period) : kEndlessSale;
        ack.pkgList->push_back({row.mi_tid, left, PackagesLeft(account, row)});
    }
    return ack;
}

/// Counts the purchase against the product's limit.
void TakeFromStock(Account& account, Backend& backend, const uMartTemplate& row, int count) {
    // The stock is compared with the whole order, so an order for 3 with 2 left is refused rather
    // than cut to 2.
    if (IsPackage(row)) {
        Require(count <= PackagesLeft(account, row), ReturnCode::LimitReached, "sold out");
        account.packagesBought[row.mi_tid] += count;
    } else if (row.mi_product_type == Kind::e_CARD_PACK_GP) {
        account.today.gpPacksBought += count;
        Require(account.today.gpPacksBought <= backend.tables.Number(E_GAMEVALUE_KEY::E_Daily_GPpack_Cnt),
                ReturnCode::LimitReached, "no more today");
    } else if (row.mi_product_type >= Kind::e_CHAMPION && row.mi_product_type <= Kind::e_CARD_BACK) {
        // The first reward names the champion, or the item that is looked up among the skins,
        // where card backs are kept as well.
        const int tid = ParseInt(row.mRewardList.at(0).Value).value_or(0);
        const bool owned = row.mi_product_type == Kind::e_CHAMPION
                               ? std::ranges::count(account.champions, tid, &OwnedChampion::tid) > 0
                               : std::ranges::count(account.skins, tid) > 0;
        // These can be owned only once, so an order for two is refused as well.
        Require(!owned && count == 1, ReturnCode::AlreadyOwned, "already owned");
    }
}

/// The receipts whose digests an account keeps, newest last. A receipt comes again when its reply was lost, soon after
/// the purchase, and never hundreds of purchases later; the oldest make room for the newest.
constexpr size_t kMostReceipts = 500;

/// False for a receipt that has been granted before.
bool Redeem(Account& account, const uMartTemplate& row, const std::string& receipt) {
    // The receipt must carry this product's store id, so one for another product is not accepted
    // here.
    Require(receipt.starts_with("local:" + row.ms_iap_id + ":"), ReturnCode::BadReceipt, "not this product's receipt");
    const std::string digest = Md5Hex(receipt);
    // A known receipt is no error: the caller then grants nothing but still answers, so the game
    // can finish a purchase whose reply it missed.
    if (std::ranges::count(account.receipts, digest) > 0) return false;
    account.receipts.push_back(digest);
    if (account.receipts.size() > kMostReceipts) {
        // Cuts from the front, where the oldest are: 501 digests lose one, and a longer list also
        // comes down to 500.
        account.receipts.erase(account.receipts.begin(),
                               account.receipts.end() - static_cast<ptrdiff_t>(kMostReceipts));
    }
    return true;
}

ShopBuyProductAck BuyProduct(const ShopBuyProductReq& request, Account& account, Backend& backend) {
    const auto* row = backend.tables.Find<uMartTemplate>(request.product_id);
    Require(row && row->mi_orderable && row->mi_pay_type != E_MART_PAY_TYPE::e_DISABLE, ReturnCode::NotAvailable,
            "not on sale");
    Require(request.buyCnt >= 1 && request.buyCnt <= kLargestOrder, ReturnCode::BadRequest, "bad count");
    // Before the stock is checked, so that a package whose new period has begun is not refused for
    // purchases of the last.
    RenewOffers(account, backend);
    // From here on, the number to count and grant. For cash it becomes 1 for a new receipt and 0
    // for a known one, whatever `buyCnt` says, as a receipt stands for one product.
    int count = request.buyCnt;
    if (row->mi_pay_type == E_MART_PAY_TYPE::e_CASH) {
        // What the store has taken money for is not refused for its stock.
        count = Redeem(account, *row, request.product_receipt.value_or("")) ? 1 : 0;
        account.packagesBought[row->mi_tid] += count;
    } else {
        TakeFromStock(account, backend, *row, count);
        // Widened before multiplying, so that a high price times 100 does not overflow an `int`.
        // The stock check comes first, so nothing is paid for an order that it refuses.
        Pay(account,
            {int64_t{row->mi_cost_gp} * count, int64_t{row->mi_cost_gem} * count, int64_t{row->mi_cost_lp} * count});
    }

    ShopBuyProductAck ack;
    ack.product_id = row->mi_tid;
    ack.added_product_pocket.emplace();
    // Each piece is granted by itself and gets its own entry in the reply. With a count of 0 the
    // list stays empty.
    for (int i = 0; i < count; ++i) {
        ack.added_product_pocket->push_back(IsDailyPrize(*row) ? StartDailyPrizes(account, backend, row->mi_tid)
                                                               : Rewards(account, backend).Product(*row).Granted());
    }
    TellBalances(ack, account);
    return ack;
}

/// The day's minions follow one another through the card table.
std::vector<DailyMartSlot> DailyCards(Account& account, const Backend& backend) {
    // The slots are not stored: each call works them out from the day and the account's counts, so
    // listing and buying see the same cards within a day.
    std::vector<DailyMartSlot> slots;
    for (const DailyOffer& offer : kDailyOffers) {
        std::vector<int> cards;
        for (const uCardTemplate& card : backend.tables.All<uCardTemplate>()) {
            if (card.miCardType == E_CARD_TYPE::eCT_MINION && card.miCardGrade == offer.grade && card.miCardReward > 0)
                cards.push_back(card.miTID);
        }
        const int index = static_cast<int>(slots.size());
        // Adding the index gives two slots of one grade neighbouring cards: on day 10, with 40
        // cards, slots 0 and 1 show those at 10 and 11, and a day later those at 11 and 12.
        DailyMartSlot slot{cards.at((backend.clock.Today() + index) % cards.size()),
                           offer.costType,
                           0,
                           account.today.dailyCardsBought[index],
                           offer.copies,
                           kDailyPriceGrowth,
                           offer.firstPrice};
        // The price of the next copy. It is set afterwards because `PriceOfCopy` reads the first
        // price and the growth from the slot itself.
        slot.costCur = PriceOfCopy(slot, slot.buyCntCur + 1);
        slots.push_back(slot);
    }
    return slots;
}

DailyMartInfoAck DailyMartInfo(const DailyMartInfoReq&, Account& account, Backend& backend) {
    // Puts out the daily mart's badge, which `TellOffers` shows until then.
    account.today.dailyCardsSeen = true;
    return {DailyCards(account, backend), backend.clock.SecondsLeftToday()};
}

/// The total comes from the first and the last copy's prices, as the client shows it.
DailyMartBuyAck DailyMartBuy(const DailyMartBuyReq& request, Account& account, Backend& backend) {
    const auto slots = DailyCards(account, backend);
    Require(request.slotIdx >= 0 && request.slotIdx < std::ssize(slots) && request.buyCnt >= 1, ReturnCode::BadRequest,
            "bad slot or count");
    const DailyMartSlot& slot = slots[request.slotIdx];
    // Checked before the price is worked out, which also keeps the count small enough for the
    // multiplication below.
    Require(request.buyCnt <= slot.buyCntMax - slot.buyCntCur, ReturnCode::LimitReached, "no more today");
    // Multiplied before halving, so that no odd sum is rounded too early: two copies from 20 cost
    // 2 * (20 + 23) / 2 = 43, where halving first would give 42. For one copy both prices are the
    // same.
    const int price = request.buyCnt * (slot.costCur + PriceOfCopy(slot, slot.buyCntCur + request.buyCnt)) / 2;
    Pay(account, slot.costType == E_MART_PAY_TYPE::e_GP ? Price{.gp = price} : Price{.gem = price});
    account.today.dailyCardsBought[request.slotIdx] += request.buyCnt;
    const ProductContent card = Rewards(account, backend).Card(slot.cardId, request.buyCnt).Granted().at(0);
    // The slots are worked out again because the count has changed: the reply shows the new count
    // and the next copy's price, while `slot` still holds the old ones.
    return {request.slotIdx, card, DailyCards(account, backend)[request.slotIdx], account.gp, account.gem};
}

GemToGpAck Exchange(const GemToGpReq& request, Account& account, Backend& backend) {
    const int64_t worth = int64_t{request.use_gem} * backend.tables.Number("gem_to_gp");
    // The game names both amounts, and GP up to the gems' worth is accepted: at a rate of 10, 5
    // gems bring at most 50. Both must be positive, so the exchange cannot run backwards.
    Require(request.use_gem > 0 && request.add_gp > 0 && request.add_gp <= worth, ReturnCode::BadRequest,
            "not a fair exchange");
    // Payment comes first, so the GP are granted only after the gems are taken.
    Pay(account, {.gem = request.use_gem});
    Rewards(account, backend).Gp(request.add_gp);
    return {account.gp, account.gem};
}

const WebRoute kRoutes[] = {{GemList, kReads},     {SaleTimes, kReads},     {PackageList, kReads},
                            {BuyProduct, kSpends}, {DailyMartInfo, kReads}, {DailyMartBuy, kSpends},
                            {Exchange, kSpends}};

}  // namespace

void TellOffers(LobbyInfoAck& ack, Account& account, Backend& backend) {
    // Notes renewed packages in `account.news`, so the lobby must call this before it tells the
    // news.
    RenewOffers(account, backend);
    auto& onSale = ack.packages.emplace();
    for (const uMartTemplate& row : backend.tables.All<uMartTemplate>()) {
        // Sold-out packages are listed too, as the stock is not looked at here.
        if (row.mi_orderable && IsPackage(row)) onSale.push_back(row.mi_tid);
    }
    ack.badge->dailyMart = account.today.dailyCardsSeen ? 0 : 1;
}
