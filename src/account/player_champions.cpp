/*
 * Loads the player's champions, their decks and the skins, and applies skin changes and release
 * times. Champion skins live inside their champion's record, while dice and card backs lie in the
 * item store, so loading and lookup both choose by skin type. Champions have to be loaded before
 * skins. A deck reply is matched to its champion through mLoadingDeckChampInfo, which is why deck
 * loads run one after another.
 */
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/champ_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants_shop.h"
#include "frame/system_manager.h"
#include "net/records/collection_records.h"
#include "net/records/shop_records.h"
#include "net/web/web_manager.h"
#include "platform/core/scope_exit.h"

namespace {

// A list that is absent from the reply counts as an empty one.
bool Lists(const WebList<int>& aTIDs, int aiTID) {
    return aTIDs && std::ranges::find(*aTIDs, aiTID) != aTIDs->end();
}

void AddSkin(ItemInventory& aStore, const uSkinTemplate& aRow, const SkinListAck& aAck) {
    const bool isUsed = Lists(aAck.useSkinList, aRow.mi_tid);
    // A skin in use counts as owned even if the reply's owned list leaves it out.
    const bool isOwned = isUsed || Lists(aAck.skinList, aRow.mi_tid);
    const auto skin = std::make_shared<uSkinInfo>(isOwned, isUsed, &aRow, FindRow<uMartTemplate>(aRow.mi_mart_tid));

    if (aRow.mi_type == E_SKIN_TYPE::e_DICE || aRow.mi_type == E_SKIN_TYPE::e_CARD_BACK) return aStore.InsertItem(skin);
    if (aRow.mi_type != E_SKIN_TYPE::e_CHAMPION) return Debug::LogFormat("Error Ack_SkinList : Type {0}", aRow.mi_type);

    const auto champion = aStore.FindItem<uChampInfo>(aRow.mi_skin_champ);
    // Without the champion's record there is nowhere to put the skin, so it is dropped.
    if (!champion) return;
    // A champion who is only being looked at still needs something to wear.
    if (!isOwned) skin->SetIsUse(aRow.mi_tid == champion->ChampTemplate->miDefaultSkinTID);
    champion->AddChampSkin(skin);
}

// Follows the same split as AddSkin. An id that the table lacks is looked up in the store.
std::shared_ptr<uSkinInfo> FindSkin(const ItemInventory& aStore, int aiTID) {
    const auto* row = FindRow<uSkinTemplate>(aiTID);
    if (!row || row->mi_type != E_SKIN_TYPE::e_CHAMPION) return aStore.FindItem<uSkinInfo>(aiTID);
    const auto champion = aStore.FindItem<uChampInfo>(row->mi_skin_champ);
    return champion ? champion->FindChampSkin(aiTID) : nullptr;
}

void AnnounceRelease(const auto& aChampOrSkin, float afSeconds) {
    // Owned items keep their release time untouched, and a lookup that found nothing is passed
    // over.
    if (aChampOrSkin && !aChampOrSkin->IsExist()) aChampOrSkin->SetReleaseTime(afSeconds);
}

}  // namespace

RoutineOf<bool> sMGRPlayer::CoRefreshChampList(Action aCallback) {
    PendingRequest request(*this);
    request.SetAside<uChampInfo>(PlayerItemInventory);
    const auto isFilled = [this] { return !IsEmpty<uChampInfo>(); };
    if (!co_await request.Await(sMGR_Web::Instance()->request_CHAMP_LIST(), isFilled)) co_return false;
    aCallback();
    co_return true;
}

void sMGRPlayer::Ack_ChampList(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<ChampListAck>(astrJson);
    if (!ack) return;
    // The records are new objects, so a pointer taken before the refresh still refers to the old
    // one.
    PlayerItemInventory.Clear<uChampInfo>();
    for (const uChampTemplate& row : StaticTable::Instance()->CheckCreated<uChampTemplate>()) {
        const auto* product = FindRow<uMartTemplate>(row.miMartTID);
        PlayerItemInventory.InsertItem(std::make_shared<uChampInfo>(Lists(ack->champList, row.miTID), &row, product));
    }
}

RoutineOf<bool> sMGRPlayer::CoRefreshChampDeck(int aiChampTID, bool abIsConnecting, Action aCallback) {
    const auto champion = FindItem<uChampInfo>(aiChampTID);
    if (!champion) co_return false;
    // A deck reply does not name its champion, so one that a stopped routine left behind has to pass first.
    co_await Until([&] { return champion->IsLoadedDeck() || !(mLoadingDeckChampInfo || mDeckTicket.IsPending()); });
    // The deck may have arrived during the wait above, in which case no second request is sent.
    if (!champion->IsLoadedDeck() && !co_await CoLoadDecks(champion, abIsConnecting)) co_return false;
    aCallback();
    co_return true;
}

RoutineOf<bool> sMGRPlayer::CoLoadDecks(std::shared_ptr<uChampInfo> aChampion, bool abIsConnecting) {
    // Set before the request goes out, since Ack_ChampDeck has no other way to know whose deck it
    // receives.
    mLoadingDeckChampInfo = aChampion;
    const ScopeExit release([player = Ref<sMGRPlayer>(this), aChampion] {
        // Runs on a stopped routine as well. The comparison keeps it from clearing a champion that
        // another load has set since.
        if (player && player->mLoadingDeckChampInfo == aChampion) player->mLoadingDeckChampInfo.reset();
    });
    PendingRequest request(*this);
    if (abIsConnecting) request.ShowIndicator();
    // Kept in a member so that other deck loads can see the request pending after this routine is
    // gone.
    mDeckTicket = sMGR_Web::Instance()->request_CHAMP_DECK(aChampion->ChampTID());
    // The champion is captured by value because this test can run after the routine has ended.
    co_return co_await request.Await(mDeckTicket, [aChampion] { return aChampion->IsLoadedDeck(); });
}

void sMGRPlayer::Ack_ChampDeck(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<ChampDeckAck>(astrJson);
    // If the load of one champion was stopped, the member is null and its late reply is dropped
    // here. The next load waits until that ticket is no longer pending, so the late deck cannot
    // land in the wrong champion.
    if (ack && mLoadingDeckChampInfo) mLoadingDeckChampInfo->SetDeckList(*ack);
}

RoutineOf<bool> sMGRPlayer::CoSkinList(Action aCallback) {
    PendingRequest request(*this);
    for (const auto& champion : Items<uChampInfo>()) {
        // Copied before the clear below. These steps run after the store's skins are put back, as
        // SetAside is called later.
        request.UndoOnFailure([champion, skins = champion->mChampSkinList] {
            if (!skins.empty()) champion->mChampSkinList = skins;
        });
        champion->ClearChampSkin();
    }
    request.SetAside<uSkinInfo>(PlayerItemInventory);
    // Looks at the store alone, which holds dice and card backs. AddSkin enters those whether
    // owned or not, so a readable reply fills it even for a player who owns none.
    const auto isFilled = [this] { return !IsEmpty<uSkinInfo>(); };
    if (!co_await request.Await(sMGR_Web::Instance()->request_SKIN_LIST(), isFilled)) co_return false;
    aCallback();
    co_return true;
}

void sMGRPlayer::Ack_SkinList(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<SkinListAck>(astrJson);
    if (!ack) return;
    // Both places are cleared, as the loop below fills both again from the whole table.
    ForEach<uChampInfo>([](uChampInfo& champion) { champion.ClearChampSkin(); });
    PlayerItemInventory.Clear<uSkinInfo>();
    for (const uSkinTemplate& row : StaticTable::Instance()->CheckCreated<uSkinTemplate>())
        AddSkin(PlayerItemInventory, row, *ack);
}

RoutineOf<bool> sMGRPlayer::CoSkinMartInfo(Action aCallback) {
    PendingRequest request(*this);
    // The request takes over hiding the indicator, so it also goes away when the wait fails or the
    // routine is stopped.
    request.AdoptIndicator();
    if (!co_await request.AwaitFlag(sMGR_Web::Instance()->request_SKIN_MART_INFO(), bLoadSkinInfo)) co_return false;
    request.HideIndicator();
    bLoadSkinInfo = false;
    aCallback();
    co_return true;
}

void sMGRPlayer::Ack_SkinMartInfo(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<ChampSkinMartInfoAck>(astrJson)) {
        for (const auto& product : OrEmpty(ack->list)) {
            if (product.productType == E_POCKET_CONTENT_TYPE::e_SKIN) {
                AnnounceRelease(FindSkin(PlayerItemInventory, product.productTid), product.leftSec);
            } else if (product.productType == E_POCKET_CONTENT_TYPE::e_CHAMP) {
                AnnounceRelease(FindItem<uChampInfo>(product.productTid), product.leftSec);
            } else {
                Debug::LogFormat("Ack_SkinMartInfo  UnDefine Type : {0}", product.productType);
            }
        }
    }
    // Raised once the reply has been handled, readable or not, since CoSkinMartInfo waits on it.
    bLoadSkinInfo = true;
}

void sMGRPlayer::Ack_Change_Champ_Skin(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<SkinChampChangeAck>(astrJson);
    if (const auto champion = ack ? FindItem<uChampInfo>(ack->champType) : nullptr) {
        // Sets the mark on the chosen skin and takes it off the champion's others in the same
        // pass, so two cannot be in use at once.
        for (const auto& skin : champion->mChampSkinList) skin->SetIsUse(skin->ID == ack->skinTid);
    }
    // Runs for an unreadable reply or an unknown champion too, so the indicator does not stay up.
    sMGRSystem::Instance()->SetConnecting(false);
}

void sMGRPlayer::Ack_Change_Skin(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<SkinChangeAck>(astrJson)) {
        for (const auto& skin : Items<uSkinInfo>()) {
            // Limits the change to one type: choosing new dice leaves the card back in use as it
            // was.
            if (skin->SkinTemplate->mi_type == ack->skinType) {
                skin->SetIsUse(skin->ID == ack->skinTid);
            } else {
                Debug::Log("Error Ack_Change_Skin");
            }
        }
    }
    sMGRSystem::Instance()->SetConnecting(false);
}
