/*
 * Holds the player's mails, shows them in a recycling grid and receives them one at a time through
 * the server. Open shows the held list or asks for a new one, and the answers come back through
 * handlers registered by request name, so SetManager and InitPacketHandler have to run before the
 * window is used. ReciveMail sends an ID; its answer updates the balances, drops the mail and
 * reports the reward. After a change to the list, UpdateMailList brings the panels, the badge and
 * the grid in line with it.
 */
#include "events/mail/post_ui.h"

#include "account/badge_types.h"
#include "account/player_manager.h"
#include "account/ui_controller.h"
#include "data/json_parser.h"
#include "frame/constants.h"
#include "frame/system_manager.h"
#include "net/web/web_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uPostUI);

namespace {

constexpr double kSecondsFresh = 1;

std::string ReceivedText(std::string_view astrFormat, int aiAmount) {
    return LocalText("guide_mailbox_receive", Format(astrFormat, aiAmount));
}

}  // namespace

void uPostUI::SetManager(Ref<PostUIManager> aManager) {
    mManager = std::move(aManager);
    // The cells get this window as their manager, not mManager, since it is the window that
    // receives and removes mails.
    UseCells<uPostSlot>(*grid, "prefabUI/SlotUI/prPostSlot", this);
}

void uPostUI::InitPacketHandler() {
    sMGR_Web::Instance()->AddHandler(MailListReq::kName, {this, &uPostUI::Ack_MailList});
    sMGR_Web::Instance()->AddHandler(MailReadReq::kName, {this, &uPostUI::Ack_Mail_Recive});
}

void uPostUI::ClearPacketHandler() {
    // Has to name the same requests and methods as InitPacketHandler; a handler added there and
    // missed here would stay registered.
    sMGR_Web::Instance()->DeleteHandler(MailListReq::kName, {this, &uPostUI::Ack_MailList});
    sMGR_Web::Instance()->DeleteHandler(MailReadReq::kName, {this, &uPostUI::Ack_Mail_Recive});
}

void uPostUI::Open() {
    // Both panels stay hidden until UpdateMailList picks one, so the note for an empty box does
    // not show while an answer is awaited.
    mObjScrollView->SetActive(false);
    mObjEmpty->SetActive(false);
    // A list asked for at 20.0 is shown again at 20.6 without a new request; at 21.5 it is asked
    // for anew.
    if (mopenTime != 0 && Time::IsWithin(mopenTime, kSecondsFresh)) {
        UpdateMailList();
    } else {
        mopenTime = Time::Now();
        sMGRUIController::Instance()->Req_MailList();
    }
    uBasePopup::Open();
}

void uPostUI::Close() {
    if (mManager) mManager->ClosePostUI();
    uBasePopup::Close();
}

void uPostUI::Ack_MailList(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<MailListAck>(astrJson);
    Debug::Log(astrJson);
    if (!ack) return;
    mails.clear();
    grid->Clear();
    // The list and the grid share each mail object, which is how a cell sees the time that
    // OnLateUpdate takes off.
    for (const Mail& mail : OrEmpty(ack->mailList)) grid->Add(mails.emplace_back(std::make_shared<MailContent>(mail)));
    UpdateMailList();
}

void uPostUI::UpdateMailList() {
    mObjScrollView->SetActive(!mails.empty());
    mObjEmpty->SetActive(mails.empty());
    sMGRPlayer::Instance()->SetBadgeCnt(BADGE_TYPE::BATTLE_POST, static_cast<int>(mails.size()));
    grid->Refresh();
}

void uPostUI::OnLateUpdate() {
    // A mail that starts below 0 only moves further down, so it keeps the text for negative times.
    for (const auto& mail : mails) mail->remainSec -= Time::Delta();
}

void uPostUI::RemoveMail(std::shared_ptr<MailContent> aMail) {
    if (!aMail) return;
    // Compares pointers, not IDs, so the caller must pass the very object that the list holds.
    std::erase(mails, aMail);
    grid->Remove(aMail);
    UpdateMailList();
}

void uPostUI::ReciveMail(int aiMailID) {
    sMGRSystem::Instance()->SetConnecting(true);
    sMGR_Web::Instance()->request_RECIVE_MAIL(aiMailID);
}

void uPostUI::Ack_Mail_Recive(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<MailReadAck>(astrJson);
    Debug::Log(astrJson);
    // Comes before the check of the answer, so that an unreadable one also ends the connecting
    // state that ReciveMail began.
    sMGRSystem::Instance()->SetConnecting(false);
    if (!ack) return;
    // The answer holds the new totals, which replace the old ones; the amount in the mail is used
    // for the message alone.
    sMGRProduct::Instance()->SetUserGem(ack->curr_gem);
    sMGRProduct::Instance()->SetUserGP(ack->curr_gp);
    sMGRPlayer::Instance()->SetLegendPoint(ack->curr_lp);

    const auto listed = std::ranges::find(mails, ack->mailId, &MailContent::mailID);
    // The mail can have left the list while the request was under way. The balances are updated by
    // then, and no reward message follows.
    if (listed == mails.end()) return;
    // A copy of the pointer, because RemoveMail erases the element that the iterator refers to,
    // while the item type is still needed below.
    const std::shared_ptr<MailContent> mail = *listed;
    RemoveMail(mail);
    switch (mail->itemType) {
        case E_MAIL_ITEM_TYPE::e_GP: return mManager->OpenMailReward(ReceivedText("{0} GP", mail->itemICnt));
        case E_MAIL_ITEM_TYPE::e_GEM: return mManager->OpenMailReward(ReceivedText("{0} GEM", mail->itemICnt));
        case E_MAIL_ITEM_TYPE::e_BOX:
            if (OrEmpty(ack->added_product_pocket).empty()) return;
            sMGRPlayer::Instance()->UpdateProductList(*ack->added_product_pocket);
            Close();
            return mManager->OpenMailRandomRewardPopUp(ack->boxtid, *ack->added_product_pocket);
        default: Debug::Log("Undefine Post Type : " + ToText(mail->itemType));
    }
}
