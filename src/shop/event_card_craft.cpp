#include "shop/event_card_craft.h"

#include "account/analytics.h"
#include "data/static_table.h"
#include "frame/system_manager.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "lobby/deck/card_slot.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uEventCardCraft);

namespace {

struct SourceKeys {
    std::string_view tid, count;
};
constexpr SourceKeys kSourceKeys[] = {
    {"legend_craft_src_card_1_tid", "legend_craft_src_card_1_cnt"},
    {"legend_craft_src_card_2_tid", "legend_craft_src_card_2_cnt"},
};

constexpr Color kLitLine{1, 0.9f, 0.4f}, kDullLine{0.6f, 0.6f, 0.6f};
constexpr int kPopupDepth = 1;
constexpr float kOpenSeconds = 1;

int TargetTID() {
    return GameValue("legend_craft_target_card_tid");
}

}  // namespace

void uEventCardCraft::Init() {
    if (_mCraftPopup) return;
    _mCraftPopup =
        sMGRSystem::Instance()->CreatePopup<uEventCardCraftPopup>("prefabUI/Popup/prPopup_EventCardCraft", kPopupDepth);
    if (_mCraftPopup) _mCraftPopup->SetManager(this);
}

void uEventCardCraft::OnCreate() {
    for (int i = 0; i < kSources; ++i) mSrcNeedCnt[i] = GameValue(kSourceKeys[i].count);
}

void uEventCardCraft::refresh() {
    StopAllRoutines();
    if (IsActiveAndEnabled()) StartRoutine(CoOpen());
}

Routine uEventCardCraft::CoOpen() {
    ShowCraftCard(*_TargetCard, TargetTID());
    for (int i = 0; i < kSources; ++i) ShowSource(i);

    mbCraftEnable = std::ranges::all_of(mSrcEnables, std::identity());
    _ButtonCraft->SetActive(mbCraftEnable);
    _DisableMsg->SetActive(!mbCraftEnable);
    _Lines[kSources]->SetColor(mbCraftEnable ? kLitLine : kDullLine);
    ShowCraftPrice(*_mAlignLabelPrice);
    co_await Seconds(kOpenSeconds);
}

void uEventCardCraft::ShowSource(int aIndex) {
    const int needed = mSrcNeedCnt[aIndex];
    const int held = mSrcCurCnt[aIndex] = ShowCraftCard(*_SourceCards[aIndex], GameValue(kSourceKeys[aIndex].tid));
    _SourceCardCnt[aIndex]->SetFraction(0, needed);
    _SourceCardCnt[aIndex]->SetFraction(held, needed, true);
    mSrcEnables[aIndex] = held >= needed;
    _Lines[aIndex]->SetColor(mSrcEnables[aIndex] ? kLitLine : kDullLine);
}

void uEventCardCraft::btCraft() {
    _mCraftPopup->ShowPopup(TargetTID());
}

void uEventCardCraft::Craft() {
    const int tid = TargetTID();
    sMGR_Web::Instance()->request_EVENT_CARD_CRAFT(tid);
    sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::EVENT_CARD_CRAFT, "item_id", tid);
}

void uEventCardCraft::NotEnoughGP(int aShortfall) {
    if (mManager) mManager->NotEnoughGP(aShortfall);
}
