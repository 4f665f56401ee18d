/*
 * Keeps the index of the current page, shows it with dots and two fading arrows, and reports
 * changes to the owner. `Initialized` has to come first, as it sets the page count and the
 * callback. The moves refuse pages out of range and meet in `ChangePage`, which either updates at
 * once or starts a routine that announces the change, waits and then updates.
 */
#include "frame/widgets/page_ui.h"

#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/grid.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

REGISTER_COMPONENT(uPageUI);

namespace {

constexpr float kArrowFadeSeconds = 0.1f;

void ShowArranged(const Ref<Arrangement>& aSymbols, bool abShow) {
    if (!aSymbols) return;
    aSymbols->SetActive(abShow);
    if (abShow) aSymbols->Reposition();
}

}  // namespace

void uPageUI::Initialized(int aiItemCount, int aiViewCount, Callback<void(int)> aCallback) {
    SetActive(true);
    miViewCount = aiViewCount;
    // Rounds up: 10 items at 4 a page give 9 / 4 + 1 = 3 pages, and 8 items give 2. No items or a
    // view count of 0 give 0 pages, which also avoids dividing by zero.
    miMaxPageCount = aiItemCount > 0 && miViewCount > 0 ? (aiItemCount - 1) / miViewCount + 1 : 0;

    const bool paged = miMaxPageCount > 1;
    // Symbols are made and switched on or off before the grid or table is arranged, so that the
    // arrangement sees the final set.
    if (paged) ShowSymbols();
    ShowPageButton(paged);
    ShowArranged(_mGrid, paged);
    ShowArranged(_mTable, paged);

    miPageIndex = 0;
    mCallback = std::move(aCallback);
    ShowArrows();
}

void uPageUI::ShowSymbols() {
    if (!_ObjPageSymbol || (!_mGrid && !_mTable)) return;
    // Symbols are added but never destroyed. Going from 5 pages to 3 hides the last two, and they
    // are used again when the count grows.
    for (auto count = std::ssize(_ObjPageSymbolList); count < miMaxPageCount; ++count) AddSymbol();
    int page = 0;
    for (const PageDisplay& symbol : _ObjPageSymbolList) symbol._ObjRoot->SetActive(page++ < miMaxPageCount);
}

void uPageUI::AddSymbol() {
    // The table is the parent when both a table and a grid are set.
    const Ref<SceneObject> symbol = _ObjPageSymbol.Instantiate(_mTable ? _mTable->Object() : _mGrid->Object());
    symbol->SetLocalPosition(kZero);
    symbol->SetLocalScale(kOne);
    _ObjPageSymbolList.push_back({symbol, symbol->Find("On"), symbol->Find("Off")});
}

void uPageUI::SetDirection(Callback<void(int, int)> aCallback, float afSeconds) {
    mDrictionCallBack = std::move(aCallback);
    _mDirectionTime = afSeconds;
    _mbUseDriction = true;
}

bool uPageUI::LeftPage(bool abSound) {
    Debug::Log("LeftPage ");
    if (miPageIndex <= 0) return false;
    ChangePage(miPageIndex - 1, abSound);
    return true;
}

bool uPageUI::RightPage(bool abSound) {
    if (miPageIndex + 1 >= miMaxPageCount) return false;
    ChangePage(miPageIndex + 1, abSound);
    return true;
}

bool uPageUI::MovePage(int aiPageIndex) {
    // The current page is accepted too, and is then updated and reported again.
    if (aiPageIndex < 0 || aiPageIndex >= miMaxPageCount) return false;
    ChangePage(aiPageIndex, false);
    return true;
}

void uPageUI::ChangePage(int aiPageIndex, bool abSound) {
    if (abSound) sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3004");
    if (_mbUseDriction) {
        StartRoutine(UpdateDrictionPage(aiPageIndex));
    } else {
        UpdatePage(aiPageIndex);
    }
    // The arrows depend on `miPageIndex`, which the routine sets before its wait, so they need not
    // wait for the page to be shown.
    ShowArrows();
}

void uPageUI::ShowCurrentPage() {
    Debug::Log("ShowCurrentPage");
    UpdatePage(miPageIndex);
}

void uPageUI::UpdatePage(int aiPageIndex) {
    // With no pages the index becomes 0, so the callback still gets 0 from `ShowCurrentPage` on an
    // empty list.
    miPageIndex = Clamped(aiPageIndex);
    int page = 0;
    for (const PageDisplay& symbol : _ObjPageSymbolList) {
        const bool current = page++ == miPageIndex;
        symbol._ObjOn->SetActive(current);
        symbol._ObjOff->SetActive(!current);
    }
    if (_mTable) _mTable->Reposition();
    mCallback(miPageIndex);
}

Routine uPageUI::UpdateDrictionPage(int aiPageIndex) {
    const int page = Clamped(aiPageIndex);
    mDrictionCallBack(miPageIndex, page);
    miPageIndex = page;
    co_await Seconds(_mDirectionTime);
    // Uses the index as it is after the wait, not `page`: if another change came meanwhile, the
    // newest page is the one shown.
    UpdatePage(miPageIndex);
}

void uPageUI::ShowPageButton(bool abActive) {
    if (_ObjButtonRoot) _ObjButtonRoot->SetActive(abActive);
}

void uPageUI::ShowArrows() {
    ShowLeftPageButton(miPageIndex > 0);
    ShowRightPageButton(miPageIndex + 1 < miMaxPageCount);
}

void uPageUI::FadeArrow(Tween& aFade, const Ref<Sprite>& aSprite, const Ref<Collider>& aCollider, bool abShow) {
    // A fade in that is still running would otherwise enable the collider of an arrow that is now
    // being hidden.
    aFade.Kill();
    aFade = Tween::Alpha(aSprite, abShow ? 1 : 0, kArrowFadeSeconds);
    if (abShow) {
        // An arrow takes clicks only once it has fully appeared, but stops taking them as soon as
        // it begins to fade out.
        aFade.OnComplete({aCollider, [aCollider] { aCollider->SetEnabled(true); }});
    } else {
        aCollider->SetEnabled(false);
    }
}
