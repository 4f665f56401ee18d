// What the champion display shows: the item looked at, its stats, the pages and the skin list.
#include "account/badges/badge.h"
#include "account/records/champ_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "events/badge_icon.h"
#include "frame/constants_shop.h"
#include "frame/widgets/object_button.h"
#include "frame/widgets/page_ui.h"
#include "lobby/champions/champ_display_ui.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/text.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

using ButtonType = uChampDisplaySlot::ButtonType;
using ButtonState = uChampDisplaySlot::ButtonState;

namespace {

constexpr int kNone = _DEFINE::siVoid_Value;
constexpr float kFadeSeconds = 0.7f, kStatSeconds = 0.7f;
/// What a bar shows at a stat's maximum.
constexpr float kFullFill = 0.83f;
/// By `StatType`.
constexpr int kStatMaximum[] = {40, 10, 10, 15, 5};
constexpr std::string_view kGPIcon = "NewLobby_Icon_GP";
/// The large pictures of dice and card backs are among the card illustrations.
constexpr std::string_view kStillBundle = "ui/cardillust";

// An empty name gives null without asking the bundle for anything. SetTexture relies on this to
// clear the picture.
ImagePtr LoadStill(std::string_view astrName) {
    if (astrName.empty()) return nullptr;
    return AssetBundleManager::InstantiateToAssetBundle<ImagePtr>(kStillBundle, astrName);
}

/// The skin's name and description, or else the champion's.
std::pair<std::string, std::string> Texts(const uSkinTemplate* aSkin, const uChampTemplate* aChampion) {
    // The skin wins when both rows are given, so a champion looked at in a skin goes by that
    // skin's name. With neither row both texts are empty, which blanks the labels.
    if (aSkin) return {LocalText(aSkin->ms_skin_name_gskey), LocalText(aSkin->ms_skin_desc_gskey)};
    if (aChampion) return {LocalText(aChampion->mstrName), LocalText(aChampion->mstrDesc)};
    return {};
}

}  // namespace

// Sets the flag and the button's look only. The list is filled and the stat bars are hidden when
// UpdateUI next runs and finds the flag set.
void uChampDisplayUI::TabButton::SelectTab(bool abToggle) {
    _mbToggle = abToggle;
    ObjOn->SetActive(abToggle);
    ObjOff->SetActive(!abToggle);
}

// Redraws the current tab from the stored IDs and changes no choice itself, so a caller must set
// the selected and worn IDs before calling it.
void uChampDisplayUI::UpdateUI() {
    if (_mTabType == TabType::Champion) {
        // Without a record for this champion the name, sale marks and illustration stay as they
        // were; the page and the badges are still redrawn.
        if (const ChampSkinTempData* record = FindSelectSkin(mSelectChampTID))
            SetChampInfo(mSelectChampTID, record->selectSkinTID);
        _mChampPageUI->ShowCurrentPage();
        const auto champion = sMGRUIController::Instance()->FindItem<uChampInfo>(mSelectChampTID);
        // Looks through the champion's whole skin list, so a new skin beyond the slots of the skin
        // list still lights the badge.
        const bool newSkin =
            champion && ChampSkinBadge && std::ranges::any_of(champion->mChampSkinList, [&](const auto& skin) {
                return ChampSkinBadge->IsContains(skin->ID);
            });
        if (_mChampSkinBadge) _mChampSkinBadge->SetActive(newSkin);
        // The open skin list takes the place of the stat bars. With the toggle off neither is
        // touched here, so closing the list and bringing the bars back is done elsewhere.
        if (_ToggleSkinList.IsToggle()) {
            _mSkinListRoot->SetActive(true);
            _GridStat->SetActive(false);
            SetSkinList();
        }
    } else {
        SetSkinInfo(_mTabType == TabType::Dice ? mSelectDiceTID : mSelectCardBackTID);
        _mDicePageUI->ShowCurrentPage();
    }
    UpdateBadge();
}

// The item looked at

void uChampDisplayUI::SetSkinInfo(int aiSkinTID) {
    const auto skin = FindSkin(aiSkinTID);
    // A skin the player has no record of is still shown from its table row, with name, description
    // and a grey picture. It gets no sale mark, since the sale type is read from the record.
    const uSkinTemplate* row = skin ? skin->SkinTemplate : FindRow<uSkinTemplate>(aiSkinTID);
    const bool owned = skin && skin->IsExist();
    HideSaleMarks();
    if (skin && !owned) ShowSkinSale(*skin);
    SetTexture(row ? row->ms_image_big : "", !owned);
    const auto [name, description] = Texts(row, nullptr);
    _LabelDiceName->SetText(name);
    _LabelDiceDesc->SetText(description);
}

void uChampDisplayUI::SetChampInfo(int aiChampTID, int aiSkinTID) {
    const auto champion = sMGRUIController::Instance()->FindItem<uChampInfo>(aiChampTID);
    const auto skin = champion ? champion->FindChampSkin(aiSkinTID) : nullptr;
    const bool owned = skin && skin->IsExist();
    // The sale methods only switch marks on, so the marks of the item shown before must be cleared
    // first or both would be seen.
    HideSaleMarks();
    // A missing champion comes before a missing skin: while the champion is not owned only the
    // champion's own sale state is shown, even if the skin is not owned either.
    if (champion && !champion->IsExist()) {
        ShowChampSale(*champion);
    } else if (skin && !owned) {
        ShowSkinSale(*skin);
    }
    // Champions are shown by the manager's illustration, so the empty name clears a still picture
    // left by the dice or card-back tab. The grey flag has no effect without an image.
    SetTexture("", !owned);
    // Without a worn skin there is no illustration to show.
    skin ? mManager->SelectSkin(aiSkinTID, !owned) : mManager->ShowSpineChamp(false);
    const auto [name, description] = Texts(skin ? skin->SkinTemplate : nullptr, FindRow<uChampTemplate>(aiChampTID));
    _LabelChampName->SetText(name);
    _LabelChampDesc->SetText(description);
}

// Switches on the one mark that fits the sale type. Call HideSaleMarks first.
void uChampDisplayUI::ShowSkinSale(const uSkinInfo& aSkin) {
    switch (aSkin.SaleType()) {
        case uSkinInfo::SaleTypes::Release: return _ObjMoveMart->SetActive(true);
        case uSkinInfo::SaleTypes::Await: return _ObjAwaitSkin->SetActive(true);
        case uSkinInfo::SaleTypes::Disable: return _ObjDisableSkin->SetActive(true);
    }
}

// Works like ShowSkinSale and shares its disabled and awaiting marks, but adds a price button and
// an unlock level. Release reads MartTemplate and Unlock reads ChampTemplate unchecked, so a
// champion in those states must have that row.
void uChampDisplayUI::ShowChampSale(const uChampInfo& aChampion) {
    switch (aChampion.SaleType()) {
        case uChampInfo::SaleTypes::Release:
            _ObjBuyChamp->SetActive(true);
            // The price is wrapped in a colour tag: a cost of 500 becomes "[FFC600]500[-]".
            _ObjBuyChamp->SetText(Format("[FFC600]{0}[-]", aChampion.MartTemplate->mi_cost_gp));
            _SpriteBuyCostType->SetSpriteName(kGPIcon);
            _SpriteBuyCostType->SetNativeSize();
            return;
        case uChampInfo::SaleTypes::Disable: return _ObjDisableSkin->SetActive(true);
        case uChampInfo::SaleTypes::Unlock:
            _LabelUnLock->SetActive(true);
            _LabelUnLock->SetText(
                LocalText("champdisplay_unlocklevel_champion", aChampion.ChampTemplate->miUnlockLevel));
            return;
        case uChampInfo::SaleTypes::Await: return _ObjAwaitSkin->SetActive(true);
    }
}

void uChampDisplayUI::ShowStats(const uChampTemplate* aRow, bool abShow) {
    if (abShow && aRow) {
        // The order must be that of StatType, as the same index picks the bar in _StatArray and
        // the maximum in kStatMaximum. The loop stops at the shorter of the bars and the values,
        // so a panel with fewer bars leaves the last stats out.
        const int values[] = {aRow->miHP, aRow->miMP, aRow->miAPower, aRow->miMPower, aRow->miArmor};
        for (size_t i = 0; i < std::min(_StatArray.size(), std::size(values)); ++i)
            _StatArray[i].SetValue(*this, values[i], kStatMaximum[i]);
        _GridStat->Reposition();
    }
    // A null row hides the whole grid even when showing was asked for.
    _GridStat->SetActive(abShow && aRow);
}

void uChampDisplayUI::Stat::SetValue(const Tracked& aOwner, int aiValue, int aiMax) {
    if (aiValue <= 0) return _Progress->SetActive(false);
    _Progress->SetActive(true);
    _LabelStat->SetText(ToText(aiValue));
    // Both numbers are cast first, as whole-number division would give 0 for anything below the
    // maximum. Health 20 of 40 fills 0.5 * 0.83 = 0.415; an attack of 12 against a maximum of 10
    // fills 0.996.
    const float fill = static_cast<float>(aiValue) / static_cast<float>(aiMax) * kFullFill;
    tween.Kill();
    // The callbacks hold the bar and not this Stat, so they do not depend on where the Stat lies
    // in its vector.
    const Ref<ProgressBar> bar = _Progress;
    tween = Tween::Value(aOwner, 0.f, fill, kStatSeconds, [bar](float value) {
                bar->SetValue(value);
            }).OnComplete({bar, [bar, fill] { bar->SetValue(fill); }});
}

// The still picture of dice and card backs

void uChampDisplayUI::SetTexture(std::string_view astrName, bool abGray) {
    const ImagePtr image = LoadStill(astrName);
    // A picture with a material and no image would be drawn white.
    const MaterialPtr material = abGray && image ? _Matgray : nullptr;
    const auto show = [](const Ref<Picture>& picture, ImagePtr shown, MaterialPtr look) {
        picture->SetTexture(std::move(shown));
        picture->SetMaterial(std::move(look));
        picture->SetNativeSize();
        picture->SetActive(true);
    };
    // With nothing on the front there is nothing to fade from, so the picture appears at once.
    // This is the case for the first picture and for the one after an empty name.
    if (!_TexFadeIn->Texture()) {
        show(_TexFadeIn, image, material);
        _TexFadeOut->SetActive(false);
        return;
    }
    // The back must take over the front's texture and material before the next line overwrites
    // them. A grey picture so stays grey while it fades out.
    show(_TexFadeOut, _TexFadeIn->Texture(), _TexFadeIn->GetMaterial());
    show(_TexFadeIn, image, material);
    _TexFadeIn->SetColor(alphaColor);
    _TexFadeOut->SetColor(defaultColor);
    // Fades still running from a quick earlier change are stopped, or two tweens would drive the
    // colour of the same picture.
    tweenFadein.Kill();
    tweenFadeout.Kill();
    tweenFadein = Tween::Tint(_TexFadeIn, defaultColor, kFadeSeconds).OnFixedStep();
    const Ref<Picture> back = _TexFadeOut;
    tweenFadeout =
        Tween::Tint(_TexFadeOut, alphaColor, kFadeSeconds).OnFixedStep().OnComplete({back, [back] {
                                                                                         back->SetActive(false);
                                                                                     }});
}

// Pages and the skin list

ButtonState uChampDisplayUI::StateOf(bool abOwned, int aiTID, int aiEquipTID, int aiSelectTID) {
    if (abOwned) return aiTID == aiEquipTID ? ButtonState::Selected : ButtonState::Default;
    return aiTID == aiSelectTID ? ButtonState::Selected_Lock : ButtonState::Lock;
}

void uChampDisplayUI::ShowChampPage(int aiPage) {
    for (int i = 0; i < std::ssize(_ChampSlotList); ++i) {
        const auto& slot = _ChampSlotList[i];
        // The slot's place in the whole list. On page 1, slot 2 shows entry 1 * 6 + 2 = 8, so with
        // 8 entries, numbered 0 to 7, that slot is hidden.
        const int index = aiPage * MaxSlotCount + i;
        slot->SetActive(index < std::ssize(mSelectSkinList));
        if (index >= std::ssize(mSelectSkinList)) continue;

        const ChampSkinTempData& entry = mSelectSkinList[index];
        const auto* champRow = FindRow<uChampTemplate>(entry.champTID);
        // The slot pictures the skin chosen to wear, not the one last looked at, so browsing
        // locked skins does not change the page.
        const auto* skinRow = FindRow<uSkinTemplate>(entry.equipSkinTID);
        // A champion who wears nothing is pictured in their default skin.
        if (!skinRow && champRow) skinRow = FindRow<uSkinTemplate>(champRow->miDefaultSkinTID);
        const auto champion = sMGRUIController::Instance()->FindItem<uChampInfo>(entry.champTID);
        if (ChampBadge) ChampBadge->Remove(entry.champTID);
        slot->Initialize(ButtonType::Champ, champRow, skinRow, ChampBadge && ChampBadge->IsContains(entry.champTID));
        slot->SetButtonState(StateOf(champion && champion->IsExist(), entry.champTID, mEquipChampTID, mSelectChampTID));
    }
    _GridChampList->Reposition();
}

void uChampDisplayUI::ShowDicePage(int aiPage) {
    // Both tabs share the same slots, so the tab type must be set before a page is shown: it picks
    // the rows, the badge and the pair of IDs compared below.
    const bool cards = _mTabType == TabType::CardBack;
    const auto& rows = cards ? _mCardSkinList : _mDiceSkinList;
    const auto& badge = cards ? CardSkinBadge : DiceSkinBadge;
    for (int i = 0; i < std::ssize(_DiceSlotList); ++i) {
        const auto& slot = _DiceSlotList[i];
        const int index = aiPage * MaxSlotCount + i;
        slot->SetActive(index < std::ssize(rows));
        if (index >= std::ssize(rows)) continue;

        const uSkinTemplate& row = *rows[index];
        if (badge) badge->Remove(row.mi_tid);
        slot->Initialize(cards ? ButtonType::CardBack : ButtonType::Dice, &row, badge && badge->IsContains(row.mi_tid));
        // A row without a player record counts as not owned and is shown locked.
        const auto skin = FindSkin(row.mi_tid);
        slot->SetButtonState(StateOf(skin && skin->IsExist(), row.mi_tid, cards ? mEquipCardBackTID : mEquipDiceTID,
                                     cards ? mSelectCardBackTID : mSelectDiceTID));
    }
    _GridDiceList->Reposition();
}

void uChampDisplayUI::SetSkinList() {
    const auto champion = sMGRUIController::Instance()->FindItem<uChampInfo>(mSelectChampTID);
    const ChampSkinTempData* record = FindSelectSkin(mSelectChampTID);
    for (int i = 0; i < std::ssize(_SkinSlotList); ++i) {
        const auto& slot = _SkinSlotList[i];
        // Slots past the limit, and all slots when the champion has no record, get a null skin and
        // are hidden.
        const auto skin = champion && i < MaxSkinSlotCount ? champion->GetChampSkinByListIndex(i) : nullptr;
        slot->SetActive(skin != nullptr);
        if (!skin) continue;

        if (ChampSkinBadge) ChampSkinBadge->Remove(skin->ID);
        slot->Initialize(ButtonType::Skin, champion->ChampTemplate, skin->SkinTemplate,
                         ChampSkinBadge && ChampSkinBadge->IsContains(skin->ID));
        // Without a record both IDs are the void value, so no skin is marked as worn or looked at.
        slot->SetButtonState(StateOf(skin->IsExist(), skin->ID, record ? record->equipSkinTID : kNone,
                                     record ? record->selectSkinTID : kNone));
    }
    _mSkinListRoot->SetActive(true);
    _GridSkinList->Reposition();
}
