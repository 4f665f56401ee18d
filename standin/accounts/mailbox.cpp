/*
 * Turns a reward box into a mail in the account's mailbox, with an expiry time, and removes mails
 * whose time has come.
 */
#include "standin/accounts/mailbox.h"

#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "standin/backend.h"
#include "standin/refusal.h"

namespace {

constexpr int kSecondsKept = 30 * ServerClock::kSecondsPerDay;

// Only a box with exactly one entry can become a plain amount; one holding GP and gems stays a
// box, since a mail has a single item. An amount that does not parse is sent as 0.
Mail Attach(const uBoxRewardTemplate& box) {
    if (box.mRewardList.size() == 1) {
        const RewardStrData& only = box.mRewardList.front();
        const int amount = ParseInt(only.Value).value_or(0);
        if (only.Type == E_PRODUCT_CONTENT_TYPE_NAME::e_GP)
            return {.itemType = E_MAIL_ITEM_TYPE::e_GP, .itemCnt = amount};
        if (only.Type == E_PRODUCT_CONTENT_TYPE_NAME::e_GEM)
            return {.itemType = E_MAIL_ITEM_TYPE::e_GEM, .itemCnt = amount};
    }
    return {.itemType = E_MAIL_ITEM_TYPE::e_BOX, .itemID = box.mi_tid, .itemCnt = 1};
}

}  // namespace

void SendBoxByMail(Account& account, Backend& backend, int boxTid, int senderType, std::string memo) {
    const auto* box = backend.tables.Find<uBoxRewardTemplate>(boxTid);
    Require(box, ReturnCode::ServerFault, "a mail names no box");
    Mail mail = Attach(*box);
    // The number comes from a running counter, not the mailbox's size, so dropping expired mail
    // does not cause its number to be given again.
    mail.id = ++account.mailsSent;
    mail.senderType = senderType;
    mail.memo = std::move(memo);
    account.mailbox.push_back({.mail = mail, .expiresAt = backend.clock.Now() + kSecondsKept});
}

void DropExpiredMail(Account& account, Backend& backend) {
    std::erase_if(account.mailbox, [&](const KeptMail& kept) { return kept.expiresAt <= backend.clock.Now(); });
}
