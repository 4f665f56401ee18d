/*
 * Runs the shop panel from its setup through tab changes to the daily card countdown and the
 * legend point gauge. SetManager has to come first, since it stores the manager and runs Init,
 * which creates the popup and collects the table rows that Open and the pages rely on. Open, the
 * tab clicks and the sub-tab toggles all meet in SetTabContent, which records the sub-tab, shows
 * its page and lets FillPage load it. Some pages are filled at once, others by a callback when the
 * controller replies. The recorded sub-tab also steers OnUpdate, UpdateUI and the purchase checks.
 */
#include "shop/catalogue/lobby_shop_ui.h"

#include "account/badge_types.h"
#include "account/player_manager.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/attach.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "platform/app/device.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uLobbyShopUI);

using SubTab = uLobbyShopUI::E_SHOP_SUB_TAB;
using enum uLobbyShopUI::E_SHOP_SUB_TAB;

namespace {

// Gem cells are made in Init, before any reply to GemList, so their number is fixed here; the GP
// cells take theirs from the scanned rows.
constexpr size_t kGemCells = 6;
constexpr int kTestGaugePrice = 5, kTestGaugeLimit = 10;

// The accordion tab and the index into _mTabContents. Sub-tabs can share both: the three package
// sub-tabs all sit at tab 1, page 2, while the two card sub-tabs share tab 0 but have pages 0 and
// 1.
struct Place {
    int tab, page;
};
/// By sub-tab.
constexpr Place kPlaces[] = {{0, 0}, {0, 1}, {1, 2}, {1, 2}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 5}};
/// By tab.
constexpr SubTab kFirstSubTabs[] = {CARD_PACK, PACKAGE_EVENT, GOODS_GEM, SKIN_CHAMP};

/// A banner's short cut can name any number, which has no page.
Place PlaceOf(SubTab aTab) {
    // GOODS_GEM is 6 and gives tab 2, page 4. A number such as 42 gives tab 0 and page -1, which
    // matches no page in SetTabContent, so all of them are hidden.
    const int index = ToInt(aTab);
    return index >= 0 && index < std::ssize(kPlaces) ? kPlaces[index] : Place{0, -1};
}

void PlayTabSound() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
}

// Takes the adopting method as a parameter because the daily card cell receives the shop through
// Init and the other cells through SetManager.
template <class Cell, class Manager>
void SetCellTemplate(const Ref<RecyclingGrid>& aList, std::string_view astrTemplate, uLobbyShopUI* aShop,
                     void (Cell::*aAdopt)(Ref<Manager>)) {
    // The captures are copies because the factory outlives this call. For astrTemplate only the
    // view is copied, so the text must live as long as the list, as the literals in Init do.
    aList->SetCellFactory({aShop, [=]() -> Ref<SceneObject> {
                               const Ref<Cell> cell = InstantiateUnder<Cell>(astrTemplate, aList->Object());
                               if (!cell) return nullptr;
                               (*cell.*aAdopt)(aShop);
                               return cell->Object();
                           }});
}

std::vector<Ref<uGoodsSlot>> CreateGoodsCells(Grid& aGrid, size_t aCount, uLobbyShopUI* aShop) {
    std::vector<Ref<uGoodsSlot>> cells;
    for (size_t i = 0; i < aCount; ++i) {
        cells.push_back(InstantiateUnder<uGoodsSlot>("prefabUI/SlotUI/prGoodsSlot", aGrid.Object()));
        cells.back()->SetManager(aShop);
    }
    // One layout pass after the loop places all the new cells together.
    aGrid.Reposition();
    return cells;
}

}  // namespace

void uLobbyShopUI::SetManager(Ref<ILobbyShopUIManager> aManager) {
    _mManager = std::move(aManager);
    SetActive(false);
    Init();
    _mbLoadDailyCardList = false;
}

void uLobbyShopUI::Init() {
    _mEmptyProduct->SetActive(false);
    SetCellTemplate(_mGridDailyCardList, "prefabUI/SlotUI/prDailyCardSlot", this, &uDailyCardSlot::Init);
    SetCellTemplate(_mGridCardPackList, "prefabUI/SlotUI/prCardPackSlot", this, &uCardPackSlot::SetManager);
    SetCellTemplate(_mGridPackageList, "prefabUI/SlotUI/prPackageSlot", this, &uPackageSlot::SetManager);
    SetCellTemplate(_mGridSkinList, "prefabUI/SlotUI/prSkinSlot", this, &uSkinSlot::SetManager);
    // The popup's absence also marks the table as unscanned. ScanMartRows appends to its lists, so
    // a second scan would double the rows. It must run before the gauge and the GP cells below,
    // which use what it finds.
    if (!_mMartPopup) {
        _mMartPopup = sMGRSystem::Instance()->CreatePopup<uMartPopup>(uMartPopup::kTemplate, kPopupDepth);
        _mMartPopup->SetManager(this);
        ScanMartRows();
    }
    _sTabMgr->InitTabMgr({this, &uLobbyShopUI::OnClick_Tab});
    if (_mLegendCardPackTemplate)
        _mLegendGuage.Init(_mLegendCardPackTemplate->mi_cost_lp, GameValue(E_GAMEVALUE_KEY::E_Legend_Max_Point));
    _mGemList = CreateGoodsCells(*_mGridGem, kGemCells, this);
    _mGPList = CreateGoodsCells(*_mGridGP, _mGPTemplateList.size(), this);
    _mDailyPrize->SetManager(this);
    _mDailyPrize->Init();
    _mDailyPrize->SetActive(false);
}

// Keeps pointers into the table, so the rows must stay in place. Where several rows share a card
// pack kind, the last one wins.
void uLobbyShopUI::ScanMartRows() {
    using Kind = E_MART_PRODUCT_TYPE;
    for (const uMartTemplate& row : StaticTable::Instance()->Rows<uMartTemplate>()) {
        const int kind = row.mi_product_type;
        if (kind == Kind::e_CARD_PACK) _mCardPackTemplate = &row;
        if (kind == Kind::e_CARD_PACK_GP) _mGPCardPackTemplate = &row;
        if (kind == Kind::e_LEGEND_CARD_PACK) _mLegendCardPackTemplate = &row;
        // The card pack rows above are taken even when they are not orderable; the lists below
        // hold orderable rows only.
        if (!row.mi_orderable) continue;
        if (kind == Kind::e_GP) _mGPTemplateList.push_back(&row);
        if (kind == Kind::e_CHAMPION_SKIN) _mChmapSkinList.push_back(&row);
        if (kind == Kind::e_DICE_SKIN) _mDiceSkinList.push_back(&row);
    }
}

void uLobbyShopUI::Open() {
    SetActive(true);
    uDummyBaseUI::Open();
    // Without a player the panel is active, but no tab is chosen and no page is filled.
    if (!sMGRPlayer::Check()) return;
    _mPackageBadge_Event = sMGRPlayer::Instance()->GetArrayBadge(BADGE_TYPE::MART_PACKAGE_EVENT);
    _mPackageBadge_Always = sMGRPlayer::Instance()->GetArrayBadge(BADGE_TYPE::MART_PACKAGE_ALWAYS);

    // Taking the tab also puts CARD_PACK back, so a request made by SetOpenPage serves a single
    // opening.
    const SubTab tab = std::exchange(_mOpenTab, CARD_PACK);
    _sTabMgr->SelectAccTab(PlaceOf(tab).tab, true);
    CheckToggle(tab);
    SetTabContent(tab);
    _mbLoadDailyCardList = false;
    _mMartPopup->Onclick_Close();
}

void uLobbyShopUI::Close() {
    Debug::Log("Close UI");
    _mManager->UpdateUI();
}

void uLobbyShopUI::OnUpdate() {
    if (_mSubTabType != CARD_DAILY || !_mbLoadDailyCardList) return;
    const double remaining = sMGRProduct::Instance()->RefreshDailyCardTime() - Clock::LocalNow();
    // Open goes to CARD_PACK unless SetOpenPage has named another sub-tab, and it clears the
    // loaded flag, which ends the countdown.
    if (remaining <= 0) return Open();
    mDailyCardCountdown.Show(*_mLabelDailyCardRefreshTime, remaining, "cashshop_dailycard_notice_01");
}

void uLobbyShopUI::UpdateUI() {
    if (_mSubTabType != CARD_PACK) return;
    _sTabMgr->SelectAccTab(PlaceOf(CARD_PACK).tab, true);
    const int limit = GameValue(E_GAMEVALUE_KEY::E_Legend_Max_Point), points = sMGRPlayer::Instance()->LegendPoint();
    // Compares with the count drawn last, so it must precede UpdateGauge. With a limit of 100,
    // going from 90 to 105 shows the message once; the next call finds 105 already drawn and stays
    // quiet.
    if (_mLegendGuage.CurrentCnt < limit && points >= limit)
        sMGRSystem::Instance()->ShowErrorMessage(LocalText("pointshop_message_001"));
    _mLegendGuage.UpdateGauge(points);
}

// A main tab opens on its entry in kFirstSubTabs, so tab 0 leads to CARD_PACK, not CARD_DAILY. An
// index outside the table only plays the sound.
void uLobbyShopUI::OnClick_Tab(int aiIndex) {
    PlayTabSound();
    if (aiIndex >= 0 && aiIndex < std::ssize(kFirstSubTabs)) SetTabContent(kFirstSubTabs[aiIndex]);
}

void uLobbyShopUI::SelectSubTab(SubTab aTab) {
    if (const auto toggle = ToggleOf(aTab); toggle && toggle->Value()) return;
    PlayTabSound();
    SetTabContent(aTab);
}

// Subtracts the first sub-tab of the group: PACKAGE_ALWAYS is 3 and PACKAGE_EVENT 2, so it takes
// toggle 1. A toggle list that is too short makes at() throw.
Ref<Toggle> uLobbyShopUI::ToggleOf(SubTab aTab) const {
    if (aTab >= PACKAGE_EVENT && aTab <= PACKAGE_DAILY_PRIZE)
        return _mTogglePackageSubTabs.at(ToInt(aTab) - ToInt(PACKAGE_EVENT));
    if (aTab == SKIN_CHAMP || aTab == SKIN_DICE) return _mToggleSkinSubTabs.at(ToInt(aTab) - ToInt(SKIN_CHAMP));
    return nullptr;
}

void uLobbyShopUI::CheckToggle(SubTab aTab) {
    if (const auto toggle = ToggleOf(aTab)) toggle->SetValue(true);
}

// _mSubTabType must be set before FillPage, which chooses the page's loader by it.
void uLobbyShopUI::SetTabContent(SubTab aTab) {
    _mEmptyProduct->SetActive(false);
    _mSubTabType = aTab;
    _mSelectDailyCard = kNoSlot;
    UpdateBadge();
    for (int page = 0; page < std::ssize(_mTabContents); ++page)
        _mTabContents[page]->SetActive(page == PlaceOf(aTab).page);
    FillPage();
}

void uLobbyShopUI::FillPage() {
    const auto commands = sMGRUIController::Instance();
    switch (_mSubTabType) {
        case CARD_DAILY:
            ShowDailyCardToolTip(false);
            return commands->DailyCardList({this, &uLobbyShopUI::ShowDailyCard});
        case CARD_PACK: ShowCardPackPage(); return _mLegendGuage.ShwoToolTip(false);
        case PACKAGE_EVENT:
        case PACKAGE_ALWAYS:
        case PACKAGE_DAILY_PRIZE: return commands->PackageList({this, &uLobbyShopUI::ShowPackage});
        case GOODS_GP: return ShowGPList();
        case GOODS_GEM: return commands->GemList({this, &uLobbyShopUI::ShowGemList});
        case SKIN_CHAMP: return ShowChampSkinPage();
        case SKIN_DICE: return ShowDiceSkinPage();
    }
}

void uLobbyShopUI::ShowDailyCardToolTip(bool abShow) {
    bToggle = abShow;
    _mDailyCardToolTip->SetActive(abShow);
}

void uLobbyShopUI::Onclick_Legend_Button() {
    if (_mLegendCardPackTemplate) _mMartPopup->ShowCardPackPopup(*_mLegendCardPackTemplate, 1);
}

void uLobbyShopUI::Onclick_CoolingOffInfo() {
    Debug::Log("-------Onclick_CoolingOffInfo--------");
}

// Shows 0 on the first call, turns Enable on the sixth with 5 points and Max on the eleventh with
// 10. The test thresholds stay in the gauge until it is initialised again.
void uLobbyShopUI::LegendGaugeTest() {
    _mLegendGuage.Init(kTestGaugePrice, kTestGaugeLimit);
    _mLegendGuage.UpdateGauge(cnt++);
}

void uLobbyShopUI::LegendGuage::Init(int enable, int max) {
    mEnableCnt = enable;
    MaxCnt = max;
    ShwoToolTip(false);
}

// Max is tested first because a full gauge also meets the price. With a price of 30 and a limit of
// 100, 29 is Normal, 30 is Enable and 100 is Max.
uLobbyShopUI::LegendGuage::States uLobbyShopUI::LegendGuage::State() const {
    if (CurrentCnt >= MaxCnt) return States::Max;
    return CurrentCnt >= mEnableCnt ? States::Enable : States::Normal;
}

// The label counts against the price, not the limit, so 40 points at a price of 30 read as 40 of
// 30. CurrentCnt is stored first because State reads it.
void uLobbyShopUI::LegendGuage::UpdateGauge(int current) {
    CurrentCnt = current;
    const States state = State();
    _mLabelGauge->SetFraction(current, mEnableCnt);
    _mLabelGauge->SetTintColor(state == States::Max ? MaxColor : state == States::Enable ? EnableColor : NormalColor);
    _mAlret->SetActive(state == States::Max);
    _mEffect->SetActive(state != States::Normal);
}

void uLobbyShopUI::LegendGuage::ShwoToolTip(bool show) {
    mbShow = show;
    _mTooltip->SetActive(show);
}
