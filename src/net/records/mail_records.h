// The mailbox.
#pragma once

#include "net/records/product_content.h"
#include "net/records/web_record.h"

struct Mail {
    int id = 0;
    int senderType = 0;  ///< An `E_MAIL_SENDER_TYPE`, which decides how the memo is read.
    WebText memo = {};
    int itemType = 0;  ///< An `E_MAIL_ITEM_TYPE`.
    int itemID = 0;    ///< The TID of a box.
    int itemCnt = 0;   ///< The amount of GP or gems.
    int leftSec = 0;

    FIELDS(id, senderType, memo, itemType, itemID, itemCnt, leftSec);
};

struct MailListAck {
    WebList<Mail> mailList = {};

    FIELDS(mailList);
};

struct MailListReq : WebRequest<MailListReq, MailListAck> {
    static constexpr std::string_view kName = "MailListReq";
};

struct MailReadAck {
    int mailId = 0;
    int curr_gem = 0;
    int curr_gp = 0;
    int curr_lp = 0;
    int boxtid = 0;
    WebList<ProductContent> added_product_pocket = {};

    FIELDS(mailId, curr_gem, curr_gp, curr_lp, boxtid, added_product_pocket);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gem", "curr_gp", "curr_lp"};
};

struct MailReadReq : WebRequest<MailReadReq, MailReadAck> {
    static constexpr std::string_view kName = "MailReadReq";

    int mailId = 0;

    FIELDS_AFTER(PlayerReq, mailId);
};
