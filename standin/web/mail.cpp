// Listing the mailbox, and taking what a mail holds.
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/mailbox.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

MailListAck ListMail(const MailListReq&, Account& account, Backend& backend) {
    DropExpiredMail(account, backend);
    // The seconds left are worked out at each listing and written into copies, while the mailbox
    // keeps only the expiry time.
    std::vector<Mail> mails;
    for (const KeptMail& kept : account.mailbox)
        mails.emplace_back(kept.mail).leftSec = backend.clock.SecondsUntil(kept.expiresAt);
    return {.mailList = mails};
}

MailReadAck TakeMail(const MailReadReq& request, Account& account, Backend& backend) {
    // Done before the search, so a mail that ran out since it was listed is answered as not there.
    DropExpiredMail(account, backend);
    const auto kept = std::ranges::find(account.mailbox, request.mailId, [](auto& each) { return each.mail.id; });
    Require(kept != account.mailbox.end(), ReturnCode::NotAvailable, "no such mail");
    // Copied because erasing ends the life of what `kept` points to, while the reward and the
    // reply still need the mail. As it is gone from the mailbox, a second request for it finds
    // nothing.
    const Mail mail = kept->mail;
    account.mailbox.erase(kept);

    Rewards rewards(account, backend);
    // GP and gems go by `itemCnt`, whereas for a box `itemID` names which one.
    if (mail.itemType == E_MAIL_ITEM_TYPE::e_GP) rewards.Gp(mail.itemCnt);
    if (mail.itemType == E_MAIL_ITEM_TYPE::e_GEM) rewards.Gems(mail.itemCnt);
    if (mail.itemType == E_MAIL_ITEM_TYPE::e_BOX) rewards.Box(mail.itemID);

    MailReadAck ack{.mailId = mail.id, .boxtid = mail.itemID, .added_product_pocket = rewards.Granted()};
    TellBalances(ack, account);
    return ack;
}

const WebRoute kRoutes[] = {{ListMail, kReads}, {TakeMail, kSpends}};

}  // namespace
