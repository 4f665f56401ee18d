/*
 * Stands in for the interface controller in tool scenes, where no server or match answers. On
 * initialization it makes up a champion and fills a dummy inventory with cards and champions from
 * the static tables, so screens have something to show. Requests that would change an account or a
 * match are only logged, or answered at once with an empty result.
 */
#include "devtools/ui_controller_for_tool.h"

#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "battle/model/units.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "frame/define.h"
#include "net/records/product_content.h"

namespace {

constexpr std::string_view kToolScenes[] = {"_tool_ui", "sc_test_boxopen", "sc_test_boxopen2", "sc_test_cardcraft"};

constexpr int kUserID = 0, kChampTID = 1, kGold = 10;
constexpr std::array kEquipment = {50010090, 50010050, 50010040};
constexpr int kOwnedCards = 20, kCopies = 100, kCardLevel = 1;
// One row for each deck a champion can have, with thirteen cards in each.
constexpr std::array<int, 13> kDecks[uChampInfo::kDeckCount] = {
    {10001060, 10001070, 10001080, 10001010, 10001100, 20010280, 20010030, 20010150, 20010130, 20010110, 20010070,
     20010230, 20010080},
    {10001020, 10001020, 10001030, 10001040, 10001050, 20010200, 20010050, 20010060, 20010180, 20010010, 20010170,
     20010070, 20010080},
    {10001010, 10001020, 10001030, 20010020, 20010010, 20010030, 20010050, 20010060, 20010070, 20010080, 20010090,
     20010100, 20010110},
};
constexpr int kLowStep = 0, kHighStep = 1;

}  // namespace

// The name must match an entry exactly; a prefix is not enough.
bool sMGRUIControllerForTool::ServesScene(std::string_view astrSceneName) {
    return std::ranges::count(kToolScenes, astrSceneName) > 0;
}

void sMGRUIControllerForTool::Initialized() {
    CreateChampion();
    CollectCards();
    CollectChampions();
}

void sMGRUIControllerForTool::CreateChampion() {
    const auto status = std::make_shared<uActorStatus>();
    status->InitChamp(kUserID, kChampTID, _DEFINE::siStartCellID);
    mChamp = std::make_unique<uChampion>();
    mChamp->Initialize("TEST", kUserID, kChampTID, 0, 0, 0, E_ROTATION_DIR::eRD_CW, status);
    status->gold = kGold;
    mChamp->SetItemArray({kEquipment.begin(), kEquipment.end()});
}

void sMGRUIControllerForTool::CollectCards() {
    // The rows are taken by reference because each record gets a pointer to its row, which must
    // not be that of a passing copy.
    for (const uCardTemplate& card : StaticTable::Instance()->CheckCreated<uCardTemplate>()) {
        if (card.miCardType != E_CARD_TYPE::eCT_MINION && card.miCardType != E_CARD_TYPE::eCT_SKILL) continue;
        // Counted before the insertion, so the first twenty cards are owned, and the twenty-first,
        // which finds 20 there, and those after it are not. Screens thus get cards of both kinds.
        const bool owned = DummyInventory.GetCount<uCardInfo>() < kOwnedCards;
        DummyInventory.InsertItem(std::make_shared<uCardInfo>(owned, kCopies, kCardLevel, &card));
    }
}

void sMGRUIControllerForTool::CollectChampions() {
    for (const uChampTemplate& row : StaticTable::Instance()->CheckCreated<uChampTemplate>()) {
        const auto champion = std::make_shared<uChampInfo>(true, &row, nullptr);
        // Every champion gets the same decks, each with its own copy of the numbers.
        for (int i = 0; i < uChampInfo::kDeckCount; ++i)
            champion->AddChampDeck(
                std::make_shared<uChampDeck>(i, "", std::vector(kDecks[i].begin(), kDecks[i].end())));
        // The decks were filled in here, so they are marked as loaded.
        champion->SetIsLoadedDeck(true);
        DummyInventory.InsertItem(champion);
    }
}

void sMGRUIControllerForTool::Log(std::string_view astrCommand, std::string_view astrDetail) {
    Debug::Log(Format("----------------Tool {0}----------------{1}{2}", astrCommand, astrDetail.empty() ? "" : " : ",
                      astrDetail));
}

// The empty ticket stands for a request that never left.
WebTicket sMGRUIControllerForTool::Unsent(std::string_view astrCommand) {
    Log(astrCommand);
    return {};
}

WebTicket sMGRUIControllerForTool::CompleteEditDeck(int, int, const std::string&, const std::vector<int>&,
                                                    const std::vector<int>&) {
    return Unsent("CompleteEditDeck");
}

void sMGRUIControllerForTool::BuyMartProduct(int aMartTID, ProductCallback aCallback, int) {
    // The callback runs before this returns, with empty contents, so a caller must be ready for
    // the answer by the time it calls.
    aCallback(aMartTID, {});
}

Ref<uMinion> sMGRUIControllerForTool::GetMinionByUID(int) const {
    return {};
}

// Only the number of cards is logged, not which they are.
void sMGRUIControllerForTool::PickMulligan(const std::vector<int>& aCardList) {
    Log("PickMulligan", ToText(aCardList.size()));
}

void sMGRUIControllerForTool::ConfirmMulligan(const std::vector<int>& aCardList) {
    Log("ConfirmMulligan", ToText(aCardList.size()));
}

// A step other than these two logs nothing.
void sMGRUIControllerForTool::SetDiceGauge(int aiDiceStep) {
    if (aiDiceStep == kHighStep) Log("SetDiceGauge", "High");
    if (aiDiceStep == kLowStep) Log("SetDiceGauge", "Low");
}

void sMGRUIControllerForTool::Buy(int aiItemTID) {
    Log("Buy", ToText(aiItemTID));
}

void sMGRUIControllerForTool::Sell(int aiItemTID) {
    Log("Sell", ToText(aiItemTID));
}
