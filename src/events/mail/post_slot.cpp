/*
 * Turns one mail into a line of the mail box: a text chosen by its sender, the picture and name of
 * its item, and the time it has left. UpdateData receives the mail, SetMailSlot keeps it in mData
 * and binds the button to its ID, and OnUpdate goes on reading the remaining time from that same
 * object. The cell does not count down itself, and it leaves receiving and removing a mail to its
 * manager.
 */
#include "events/mail/post_slot.h"

#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/log/debug.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uPostSlot);

namespace {

// Text that is not a number counts as 0, so a malformed memo ends in a lookup of TID 0 instead of
// an error.
int NumberIn(std::string_view astrText) {
    return ParseInt(astrText).value_or(0);
}

/// The memo is "value,TID of a season reward".
std::optional<std::string> SeasonText(std::string_view astrMemo) {
    // For "3,12" the row with TID 12 supplies the text key and 3 is the value put into that text.
    // A memo with any other number of parts looks up TID 0 with the value 0.
    const std::vector<std::string> parts = Split(astrMemo, ',');
    const bool isPair = parts.size() == 2;
    const auto* reward = FindRow<uSeasonRewardTemplate>(isPair ? NumberIn(parts[1]) : 0);
    if (!reward) return std::nullopt;
    return LocalText(reward->ms_season_mail_memo, isPair ? NumberIn(parts[0]) : 0);
}

/// The memo is the TID of the row that the reward is named after.
template <class Row>
std::optional<std::string> RewardText(std::string_view astrMemo, std::string Row::* aNameKey) {
    // The member pointer says which column holds the name key, so one function serves several
    // tables. The name is translated first and then placed into the title text.
    const Row* row = FindRow<Row>(NumberIn(astrMemo));
    if (!row) return std::nullopt;
    return LocalText("reward_mail_title", LocalText(row->*aNameKey));
}

std::optional<std::string> MailText(const MailContent& aMail) {
    using Sender = E_MAIL_SENDER_TYPE;
    switch (aMail.senderType) {
        case Sender::e_SYSTEM: return LocalText("mail_system_reward01");
        case Sender::e_EVENT: return LocalText("mail_system_reward02");
        case Sender::e_ATTENDANCE: return RewardText(aMail.content, &uAchieveEventTemplate::ms_ach_name);
        case Sender::e_SEASON_REWARD: return SeasonText(aMail.content);
        // Here the memo itself is the text key, with no table between.
        case Sender::e_CUSTOM: return LocalText(aMail.content);
        case Sender::e_DAILY_PRIZE: return RewardText(aMail.content, &uMartTemplate::ms_product_name);
        default: Debug::Log("Undefine Post SenderType : " + ToText(aMail.senderType)); return std::nullopt;
    }
}

}  // namespace

// A mail without a memo gets an empty content, so the code that parses it needs no null check.
MailContent::MailContent(const Mail& aMail)
    : mailID(aMail.id),
      senderType(aMail.senderType),
      content(aMail.memo.value_or("")),
      itemType(aMail.itemType),
      itemIndex(aMail.itemID),
      itemICnt(aMail.itemCnt),
      remainSec(static_cast<float>(aMail.leftSec)) {}

void uPostSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    if (const auto mail = std::dynamic_pointer_cast<MailContent>(aData)) SetMailSlot(mail);
}

void uPostSlot::SetMailSlot(std::shared_ptr<MailContent> aMail) {
    mRoot->SetActive(true);
    mData = std::move(aMail);
    if (const auto text = MailText(*mData)) LabelContent->SetText(*text);
    ShowItem();
    // The call carries the mail's ID and not its position, so it still means this mail after
    // others have left the list.
    Button->onClick.Set(NamedCall{this, "OnClick_MailSlot", {mData->mailID}});
}

void uPostSlot::ShowItem() {
    const auto show = [this](std::string_view picture, std::string_view name) {
        uUIUtil::SetProductImage(SpriteIcon, uUIUtil::kProductAtlas, picture);
        LabeltemName->SetText(name);
    };
    switch (mData->itemType) {
        case E_MAIL_ITEM_TYPE::e_GP: return show("GP_02", Format("[FFC600]{0} GP", mData->itemICnt));
        case E_MAIL_ITEM_TYPE::e_GEM: return show("Gem_04", Format("[63DBF6]{0} Gem", mData->itemICnt));
        case E_MAIL_ITEM_TYPE::e_BOX:
            if (const auto* box = FindRow<uBoxRewardTemplate>(mData->itemIndex))
                show(box->ms_reward_img, LocalText(box->ms_reward_name));
            return;
        default: Debug::Log("Undefine Type : " + ToText(mData->itemType));
    }
}

void uPostSlot::OnUpdate() {
    if (!mData) return;
    // The sign chooses the case: below 0 shows a fixed text, above 0 the time left, and exactly 0
    // asks the manager to take the mail off the list.
    if (mData->remainSec < 0) {
        LabelRemainTime->SetText(LocalText("etc_com_time_05"));
    } else if (mData->remainSec > 0) {
        LabelRemainTime->SetText(LocalText("etc_com_time_delete", uUIUtil::GetTimeText(mData->remainSec)));
    } else {
        mManager->RemoveMail(mData);
    }
}
