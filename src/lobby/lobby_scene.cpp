/*
 * Takes the lobby from loading to closing and switches between its four panels. CoLoading settles
 * the champion and deck in use and keeps the outcome in mbLoaded. OnInitialize builds the popups
 * and opens the battle panel only when that flag is set, and CoOpenAction either leaves for the
 * title or fades in and starts the music. SetLobbyPanel closes the old panel, opens the new one
 * and ends in UpdateUI, the refresh that many other actions share. CoFinalize releases what would
 * otherwise outlast the scene.
 */
#include "lobby/lobby_scene.h"

#include "account/player_manager.h"
#include "account/records/champ_info.h"
#include "events/banners/event_banner_manager.h"
#include "events/banners/notice_banner_manager.h"
#include "events/banners/web_view_popup.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "lobby/lobby_loading.h"
#include "lobby/popups/review_popup.h"
#include "lobby/spine_champ.h"
#include "net/cdn/asset_bundle_manager.h"
#include "net/cdn/build_version.h"
#include "net/cdn/connecting_info.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "shop/product_manager.h"
#include "tutorial/tutorial_manager.h"

REGISTER_COMPONENT(uLobbyScene);

using enum E_LOBBY_PANEL;

namespace {

constexpr int kFirstChampion = 1;
constexpr int kPopupDepth = 1, kNeedMoneyDepth = 2, kBannerDepth = 30;
constexpr int kLockedUIState = 0;
constexpr int kShortCutShop = 2, kShortCutEvents = 10;
constexpr float kFadeSeconds = 0.4f, kMusicDelay = 0.2f, kMusicVolume = 0.7f, kMusicFadeSeconds = 2;
constexpr float kBackdropBlend = 0.3f, kGreyChampionAlpha = 0.3f;

/// By `E_LOBBY_PANEL`.
constexpr const char* kBackdropStates[] = {"ani_lobby_champ_idle", "ani_lobby_deck_idle", "ani_lobby_battle_idle",
                                           "ani_lobby_mart_idle"};

Ref<sMGRSystem> System() {
    return sMGRSystem::Instance();
}

/// False when there is one already.
template <class T>
bool CreateIfMissing(Ref<T>& popup, std::string_view path, int depth) {
    // Callers wire a popup up only when this gives true, so an existing one is not set up twice.
    if (popup) return false;
    popup = System()->CreatePopup<T>(path, depth);
    return true;
}

}  // namespace

void uLobbyScene::OnCreate() {
    uBaseScene::OnCreate();
    for (const auto& panel :
         {_sMartUI->Object(), _sChampDisplayUI->Object(), _sLobbyUI->Object(), _sDeckEditUI->Object()})
        panel->SetPosition(Vector3(0));
}

Routine uLobbyScene::CoLoading() {
    RoutineHandle watch = StartRoutine(CoUnveilBox());
    // The order matters: CoChooseChampion asks whether a tutorial is complete, which needs the
    // list fetched here.
    mbLoaded = co_await sMGRPlayer::Instance()->CoRefreshTutorialList() && co_await CoChooseChampion();
    // Stopped after success and failure alike. Left running, it would hide the windows at the
    // first popup of the open lobby.
    watch.Stop();
}

// The screen is black while the scene loads, and the veil would keep a retry box from being seen and answered.
Routine uLobbyScene::CoUnveilBox() {
    co_await Until([] { return System()->GetPopupCount() > 0; });
    // The windows are not ready to be seen when the veil lifts. If loading still succeeds, the
    // UpdateUI in SetLobbyPanel shows them again.
    _GroupPrefabWnds->SetActive(false);
    co_await System()->CoFadeIn(0);
}

RoutineOf<bool> uLobbyScene::CoChooseChampion() {
    sMGRTutorial::Instance()->Complete(false);
    const auto player = sMGRPlayer::Instance();
    const auto stored = player->FindItem<uChampInfo>(sMGRPlayer::GetUseChamp());
    // Falls back to the first champion while the champion tutorial is unfinished, or when the
    // stored champion's record says it is not owned. A champion with no record at all passes here
    // and is dealt with below.
    if (!player->IsCompleteTutorial(E_ACHIEVEMENT_TYPE::eRT_TUTORIAL_CHAMPDISPLAY) || (stored && !stored->IsExist()))
        sMGRPlayer::SetUseChamp(kFirstChampion);
    // Read back, because the lines above may have changed it. The deck index depends on the
    // champion, so it comes second.
    miUserChampTID = sMGRPlayer::GetUseChamp();
    miUserDeckIndex = sMGRPlayer::GetUseDeck(miUserChampTID);
    InitBlur();
    // No record means no deck to ask for, and that does not count as a failed loading.
    if (!player->FindItem<uChampInfo>(miUserChampTID)) co_return true;
    co_return co_await player->CoRefreshChampDeck(miUserChampTID, false);
}

void uLobbyScene::OnInitialize() {
    // After a failed loading nothing below is built, so the popups and the goods bar stay null.
    // CoFinalize tests them for that reason too.
    if (!mbLoaded) return _GroupPrefabWnds->SetActive(false);
    ShowBuildInfo();
    _sLobbyUI->Initialize(miUserChampTID, miUserDeckIndex);
    _sLobbyUI->SetManager(this);
    _sLobbyUI->SetActive(true);
    if (_mLobbyAlram) {
        _mLobbyAlram->SetManager(this);
        _mLobbyAlram->SetActive(false);
    }
    CreatePopups();
    _mRewards.CreateBoxOpen(mUIRoot);
    AdoptWindows();
    System()->StartSavingMode();
    // The current panel is still e_MAX, so this is not taken for a repeat: it closes nothing and
    // opens the battle panel. The goods bar and the windows must be set up by now, since it ends
    // in UpdateUI.
    SetLobbyPanel(eLP_BATTLE);
    // Last, because a box opening hides the lobby, which nothing above must bring back.
    PresentWaitingPurchase();
}

void uLobbyScene::ShowBuildInfo() {
    _VersionLabel->SetText("ver" + sBuildVersion::GetFullVersion().value_or(""));
    // The server's name appears nine times, three to a line on three lines, and is hidden only
    // when it matches the live name exactly.
    const std::string line = Format("{0}    {0}    {0}", sConnectingInfo::mServerName);
    _DevServerInfo->SetText(Format("{0}\n{0}\n{0}", line));
    _DevServerInfo->SetActive(sConnectingInfo::mServerName != "Server : LIVE");
}

void uLobbyScene::CreatePopups() {
    if (CreateIfMissing(_mPostPopup, "prefabUI/Popup/prPopup_Post_0525", kPopupDepth)) {
        _mPostPopup->InitPacketHandler();
        _mPostPopup->SetManager(this);
        _mPostPopup->Close();
    }
    if (CreateIfMissing(_mOptionPopup, "prefabUI/Popup/prPopup_Option_0718", kPopupDepth)) {
        _mOptionPopup->SetManager(this);
        _mOptionPopup->InitPacketHandler();
        _mOptionPopup->Close();
    }
    if (CreateIfMissing(_mNeedMoneyPopup, "prefabUI/Popup/prPopup_NeedMoney_0314", kNeedMoneyDepth))
        _mNeedMoneyPopup->SetManager(this);
    if (CreateIfMissing(_mSFGPopup, "prefabUI/Popup/prPopup_SFG", kPopupDepth)) _mSFGPopup->SetManager(this);
    // UpdateUI passes over the goods bar while it is null, so the first amounts are filled in
    // here, once it exists.
    if (!_mGlobalGoods) {
        _mGlobalGoods = System()->CreateSystemObject<uGlobalGoods>("prefabUI/prGlobal_Goods");
        _mGlobalGoods->SetActive(true);
        _mGlobalGoods->SetManager(this);
        UpdateUI();
    }
    if (CreateIfMissing(_mRandomRewardPopup, "prefabUI/Popup/prPopup_RandomReward", kPopupDepth))
        _mRandomRewardPopup->SetManager(this);
}

void uLobbyScene::AdoptWindows() {
    const auto adopt = [this](const auto& window) {
        window->SetManager(this);
        window->SetActive(false);
    };
    // Takes the windows from left to right, and each is initialized before it gets its manager and
    // is hidden.
    const auto initAndAdopt = [&](const auto&... windows) { ((windows->Init(), adopt(windows)), ...); };

    adopt(_sChampDisplayUI);
    _sMenuUI->SetActive(true);
    _sMenuUI->SetManager(this);
    _sDeckEditUI->Initialize();
    adopt(_sDeckEditUI);
    initAndAdopt(_sPersonalInfoUI, _sAchievementUI, _sRankInfoUI, _mAttendanceUI, _mRewardChartUI, _mHighGrowthUI,
                 _mDailyPrizeUI, _mDailyQuestUI);
    _sMartUI->SetManager(this);
}

Routine uLobbyScene::CoOpenAction() {
    if (!mbLoaded) {
        // The veil has to lift here as well, or the error's box would stay behind a black screen.
        co_await System()->CoFadeIn(kFadeSeconds);
        StartRoutine(CoReturnToTitle());
        co_return;
    }
    ForgetUntoldFailures();
    // LobbyTutorial is asked first because it may start the introduction as it answers. Banners
    // open only if it did not and the interface is not locked, so they never cover the
    // introduction.
    if (!LobbyTutorial() && sMGRPlayer::Instance()->UIState() != kLockedUIState) OpenWebBanner();
    // Started and not awaited: the music begins 0.2 seconds in, half way through the 0.4 seconds
    // of the fade.
    StartRoutine(System()->CoFadeIn(kFadeSeconds));
    co_await Seconds(kMusicDelay);
    sMGRGameSound::Instance()->BGM_LinkPlay("Temp_Intro", "Temp_Loop", kMusicVolume);
    ShowChampion(false, 1);
}

Routine uLobbyScene::CoUpdate() {
    co_await NextFrame();
}

Routine uLobbyScene::CoCloseAction() {
    sMGRGameSound::Instance()->BGM_FadeOut(kMusicFadeSeconds);
    // Only the screen's fade is waited for; the music's is longer and is merely started.
    co_await System()->CoFadeOut(kFadeSeconds);
    co_await NextFrame();
}

Routine uLobbyScene::CoFinalize() {
    // The loading scene fetches these two again before the next entry.
    AssetBundleManager::UnloadAssetBundle(AssetBundleManager::BundleNames{"ui/eventimg", "ui/productimage"});
    _sLobbyUI->ClearPacketHandler();
    _sDeckEditUI->ClearPacketHandler();
    // A scene change has destroyed the popups by now, and their handlers with them.
    if (_mPostPopup) _mPostPopup->ClearPacketHandler();
    if (_mOptionPopup) _mOptionPopup->ClearPacketHandler();
    sMGRProduct::Instance()->ClearPacketHandler();
    sMGRTutorial::Instance()->Complete(false);
    System()->StopSavingMode();
    // Created as a system object and not as part of the scene, so the lobby destroys it itself.
    if (_mGlobalGoods) _mGlobalGoods->Object()->Destroy();
    // A box opening may have left the popups hidden, and the system manager serves the next scene
    // too.
    System()->ShowPopups(true);
    co_return;
}

void uLobbyScene::SelectMenu(uMenuNavigatorUI::MenuType aType) {
    using enum uMenuNavigatorUI::MenuType;
    switch (aType) {
        case ChampDisplay: return SetLobbyPanel(eLP_CHAMP_DISPLAY);
        case DeckEdit: return SetLobbyPanel(eLP_DECK_EDIT);
        case Battle: return SetLobbyPanel(eLP_BATTLE);
        case Shop: return SetLobbyPanel(eLP_SHOP);
        case Community: return;
    }
}

void uLobbyScene::SetLobbyPanel(E_LOBBY_PANEL aPanel) {
    // A repeat changes nothing, so the panel is neither closed nor opened again.
    if (aPanel == mCurrnetUIType) return;
    if (_mLobbyAlram) _mLobbyAlram->SetActive(false);
    // Both fields are set before any panel is touched, so code called from here on sees the new
    // state. From deck to shop, the former becomes eLP_DECK_EDIT and the current one eLP_SHOP.
    mBeforeUIType = std::exchange(mCurrnetUIType, aPanel);
    ClosePanel(mBeforeUIType);
    OpenPanel(aPanel);
    // There is no backdrop state for e_MAX, which would index past the table. The first panel of a
    // visit therefore starts without a blend.
    if (mBeforeUIType != e_MAX && aPanel != e_MAX)
        _LobbyAnimator->CrossFade(kBackdropStates[ToInt(aPanel)], kBackdropBlend);
    ShowSpineChamp(true);
    AniController->PlayAnimaition(mBeforeUIType, aPanel);
    UpdateUI();
}

void uLobbyScene::ClosePanel(E_LOBBY_PANEL aPanel) {
    switch (aPanel) {
        case eLP_CHAMP_DISPLAY: return _sChampDisplayUI->Close();
        case eLP_DECK_EDIT: return _sDeckEditUI->Close();
        case eLP_BATTLE: return _sLobbyUI->Close();
        case eLP_SHOP: return _sMartUI->Close();
        case e_MAX: return;
    }
}

void uLobbyScene::OpenPanel(E_LOBBY_PANEL aPanel) {
    switch (aPanel) {
        case eLP_CHAMP_DISPLAY: return _sChampDisplayUI->Open(miUserChampTID);
        case eLP_DECK_EDIT:
            _sDeckEditUI->Open(miUserChampTID, miUserDeckIndex);
            // The champion stays behind the deck editor, grey and at 0.3 alpha; opening the battle
            // panel restores its colour.
            return ShowChampion(true, kGreyChampionAlpha);
        case eLP_BATTLE:
            // Before the panel, whose notice of a new champion takes the records away for a while.
            ShowChampion(false, 1);
            _sLobbyUI->Open(miUserChampTID, miUserDeckIndex);
            return OpenReviewPopup();
        case eLP_SHOP: _sMartUI->Open(); return ShowSpineChamp(false);
        case e_MAX: return;
    }
}

void uLobbyScene::ShowChampion(bool abGray, float afAlpha) {
    // Without a record the champion keeps the look it had.
    if (const auto champion = sMGRPlayer::Instance()->FindItem<uChampInfo>(miUserChampTID))
        _mSpineChamp->SetSpineSkin(champion->UseChampSkinTID(), abGray, afAlpha);
}

void uLobbyScene::UpdateUI() {
    // While a box is shown the amounts and badges are still refreshed, but the lobby stays hidden.
    if (!_mRewards.IsBoxShown()) ShowNormalLobby(true);
    const auto products = sMGRProduct::Instance();
    if (_mGlobalGoods) _mGlobalGoods->UpdateGoods(products->UserGP(), products->UserGem());
    // The deck editor is refreshed only while it is the current panel, whereas the shop is
    // refreshed whichever panel is shown.
    if (mCurrnetUIType == eLP_DECK_EDIT) _sDeckEditUI->UpdateUI();
    _sLobbyUI->UpdateBadge();
    _sMenuUI->UpdateBadge();
    _sMartUI->UpdateUI();
}

void uLobbyScene::ShowNormalLobby(bool abShow) {
    _GroupPrefabWnds->SetActive(abShow);
    _sMenuUI->SetActive(abShow);
    System()->ShowPopups(abShow);
}

int uLobbyScene::OpenWebBanner() {
    // A copy, so that adding the event banners leaves the notice manager's own list as it was.
    std::vector<Banner> banners = *sNoticeBannerMgr::Instance()->GetAlarmBannerList();
    std::ranges::copy(*sEventBannerMgr::Instance()->GetEventBannerList(), std::back_inserter(banners));
    uWebViewPopup::CheckEventBannerOnce(banners);
    if (!banners.empty()) {
        System()
            ->CreatePopup<uWebViewPopup>(uWebViewPopup::kTemplate, kBannerDepth)
            ->Init_Banner(banners, {}, {this, &uLobbyScene::Callback_ShortCut});
    }
    // Counted after CheckEventBannerOnce has had the list; 0 means that no popup was opened.
    return static_cast<int>(banners.size());
}

void uLobbyScene::Callback_ShortCut(int aiIndex, int aiTab, int) {
    // The index picks the destination and the tab is passed on to it: 10 with tab 3 opens
    // attendance group 3, and 2 with tab 3 opens the shop on that tab. Any other index is only
    // logged.
    switch (aiIndex) {
        case kShortCutEvents: return OpenAttendanceUI(aiTab);
        case kShortCutShop: return GoToShop(static_cast<ShopTab>(aiTab));
        default: Debug::Log(Format("UnDefined UITYPE : {0}", aiIndex));
    }
}
