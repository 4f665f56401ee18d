/*
 * Looks up what an account owns, derives its level from its experience and takes payments from its
 * balances. The lookups return pointers into the account's own vectors, so changes through them
 * reach the account, and growing such a vector can invalidate them.
 */
#include "standin/accounts/holdings.h"

#include "data/tables/champion_tables.h"
#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "standin/refusal.h"
#include "standin/tables.h"

namespace {

template <class Item>
Item* FindBy(std::vector<Item>& items, int Item::* key, int value) {
    const auto found = std::ranges::find(items, value, key);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

OwnedCard* FindCard(Account& account, int tid) {
    return FindBy(account.cards, &OwnedCard::id, tid);
}

OwnedChampion* FindChampion(Account& account, int tid) {
    return FindBy(account.champions, &OwnedChampion::tid, tid);
}

Deck* FindDeck(Account& account, int champion, int index) {
    OwnedChampion* owned = FindChampion(account, champion);
    return owned ? FindBy(owned->decks, &Deck::id, index) : nullptr;
}

// The first match in the list of skins in use wins. For types other than champion skins, the
// champion is ignored.
int WornSkin(const Account& account, const Tables& tables, int skinType, int champion) {
    for (const int tid : account.skinsInUse) {
        const auto* skin = tables.Find<uSkinTemplate>(tid);
        if (!skin || skin->mi_type != skinType) continue;
        if (skinType != E_SKIN_TYPE::e_CHAMPION || skin->mi_skin_champ == champion) return tid;
    }
    return 0;
}

int Level(const Account& account, const Tables& tables) {
    // If a level takes 100 experience, a total of 250 gives 250 / 100 + 1 = 3. The lower bound of
    // 1 prevents a division by zero.
    const int level = account.exp / std::max(tables.Number(E_GAMEVALUE_KEY::E_MaxExp), 1) + 1;
    return std::min(level, tables.Number(E_GAMEVALUE_KEY::E_Account_Lv_Limit, level));
}

// All three balances are checked before the first is lowered, so a refusal leaves no part of the
// price paid. The checks also keep each amount within an `int` balance, so the casts lose nothing.
void Pay(Account& account, Price price) {
    Require(price.gp >= 0 && price.gem >= 0 && price.lp >= 0, ReturnCode::BadRequest, "a negative price");
    Require(price.gp <= account.gp, ReturnCode::NotEnoughGp, "not enough GP");
    Require(price.gem <= account.gem, ReturnCode::NotEnoughGems, "not enough gems");
    Require(price.lp <= account.lp, ReturnCode::NotEnoughLegendPoints, "not enough legend points");
    account.gp -= static_cast<int>(price.gp);
    account.gem -= static_cast<int>(price.gem);
    account.lp -= static_cast<int>(price.lp);
}

const uBoxRewardTemplate* FreeBox(const Tables& tables) {
    return tables.First<uBoxRewardTemplate>([](auto& row) { return row.mi_reward_type == E_REWARD_BOX_TYPE::e_FREE; });
}
