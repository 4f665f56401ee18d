/*
 * Answers what a card pack cell asks, from two sources: the shared free box record and rows of the
 * mart table. The values are read anew at each call, so a cell that asks again sees a changed box.
 * The daily pack's reset time is the exception, being fixed when its record is built.
 */
#include "shop/catalogue/card_pack_data.h"

#include "account/player_manager.h"
#include "account/records/reward_box_info.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/widgets/ui_util.h"
#include "platform/app/device.h"

// A null row and any other way of paying both give kNone, so callers need no check of their own.
int uBaseCardPackData::GetCost(const uMartTemplate* aRow) {
    if (aRow && aRow->mi_pay_type == E_MART_PAY_TYPE::e_GP) return aRow->mi_cost_gp;
    if (aRow && aRow->mi_pay_type == E_MART_PAY_TYPE::e_GEM) return aRow->mi_cost_gem;
    return kNone;
}

int uFreeCardPackData::MaxCnt() const {
    return _mFreeBoxInfo->MaxBoxCnt;
}
int uFreeCardPackData::RemainCnt() const {
    return _mFreeBoxInfo->GetBoxCount();
}
double uFreeCardPackData::RemainTime() const {
    return _mFreeBoxInfo->GetRemainTime();
}
double uFreeCardPackData::OverTime() const {
    return _mFreeBoxInfo->GetOverTime();
}
// Zero while the box has no template.
float uFreeCardPackData::MaxTimeSec() const {
    return _mFreeBoxInfo->BoxTemplate ? static_cast<float>(_mFreeBoxInfo->BoxTemplate->mi_open_time) : 0;
}

int uCardPackData::TID() const {
    return _mMartTemplate->mi_tid;
}
std::string uCardPackData::SpriteName() const {
    return _mMartTemplate->ms_product_img;
}
std::string uCardPackData::ProductNameKey() const {
    return _mMartTemplate->ms_product_name;
}
int uCardPackData::PayType() const {
    return _mMartTemplate->mi_pay_type;
}

uGPCardPackData::uGPCardPackData(const uMartTemplate& aRow)
    : uCardPackData(aRow), ResetTime(uUIUtil::GetNextRefreshTime()) {}

int uGPCardPackData::MaxCnt() const {
    return GameValue(E_GAMEVALUE_KEY::E_Daily_GPpack_Cnt);
}
int uGPCardPackData::RemainCnt() const {
    return sMGRPlayer::Instance()->EnableGPCardpack() ? 1 : 0;
}
// Falls to zero and below once the reset has passed, which the cell takes as the end of the
// countdown.
double uGPCardPackData::RemainTime() const {
    return ResetTime - Clock::UtcNow();
}
