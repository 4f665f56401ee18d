/*
 * Builds a list of contents from two fixed records and the given TIDs, and hands it to the box
 * opening on creation and at each reopening.
 */
#include "devtools/test_scenes/box_open_scene.h"

#include "frame/constants_shop.h"
#include "platform/scene/registry.h"
#include "shop/rewards/box_open.h"

REGISTER_COMPONENT(uScTestBoxOpen);

namespace {

constexpr ProductContent kGP{.added_type = E_POCKET_CONTENT_TYPE::e_GP, .added_count = 500, .total_count = 5470};
constexpr ProductContent kCards{.added_type = E_POCKET_CONTENT_TYPE::e_CARD, .added_count = 10, .total_count = 10};
constexpr int kGPEvery = 5;

}  // namespace

void uScTestBoxOpen::OnCreate() {
    Init();
    sMGRBoxOpen::Instance()->ShowPopupEx(_mTestContents, nullptr);
}

void uScTestBoxOpen::Init() {
    _mTestContents.clear();
    // With seven TIDs and a count of 7, entries 0 and 5 are GP; with four TIDs the list stops at
    // four.
    for (int i = 0; i < _resultCardCnt && i < std::ssize(_카드TID); ++i)
        _mTestContents.emplace_back(i % kGPEvery == 0 ? kGP : kCards).added_tid = _카드TID[i];
}

void uScTestBoxOpen::Reopen(bool abFast) {
    Init();
    const auto box = sMGRBoxOpen::Instance();
    box->SetBoxGradeIdx(_BoxGrade);
    box->ShowPopupEx(_mTestContents, nullptr, abFast);
    box->SetRemainCnt(_남은팩_개수);
}
