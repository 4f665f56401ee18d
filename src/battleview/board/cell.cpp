/*
 * Holds champions and minions in a left and a right slot and derives each one's standing place
 * from who else is here. Pushing and popping change the slots first and then call RefreshActorPos,
 * which sends everyone in a slot to the place that follows from the new occupancy. Minions can
 * also recolour the ground, which uses material copies made by SetRenderMaterial. The brightness
 * is remembered, because the ground's material is swapped as its owner changes.
 */
#include "battleview/board/cell.h"

#include "battle/model/game_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/gimmick_control.h"
#include "frame/attach.h"
#include "frame/sound/game_sound.h"
#include "platform/anim/clip_player.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"

REGISTER_COMPONENT(uCell);

namespace {

// These values index mMatInstArray, so their order must match that of the authored material lists.
enum Ground { kNeutralGround, kPlayerGround, kEnemyGround };

/// How far those who share a cell stand from its middle.
constexpr float kStepAside = 1;
constexpr float kFaceRight = 90, kFaceLeft = -90, kFaceFront = 180;
constexpr std::string_view kBrightness = "_BrightnessAmount";

int OtherSlot(int slot) {
    return 1 - slot;
}

// An empty actor would match the first empty slot, so it is ruled out and gives -1.
int SlotOf(std::span<const Ref<uActorControl>> slots, const Ref<uActorControl>& actor) {
    const auto found = std::ranges::find(slots, actor);
    return actor && found != slots.end() ? static_cast<int>(found - slots.begin()) : -1;
}

}  // namespace

void uCell::OnStart() {
    mCellSel = InstantiateUnder("NewEffect/Effectcommon/prCellSelEff", Object());
    SetSelEffect(false);
}

void uCell::Initialize(int aiCellID, E_CELL_TYPE aeCellType) {
    if (!mCollider) mCollider = GetComponent<Collider>();
    miCellID = aiCellID;
    // Only a cell authored as normal can grow a bush; on any other type the request just gives the
    // plain look.
    const bool bush = aeCellType == E_CELL_TYPE::eCT_BUSH && _CellType == E_CELL_TYPE::eCT_NORMAL;
    if (_ObjBush) _ObjBush->SetActive(bush);
    SetRenderMaterial(_RendererArray, bush ? _MaterialBushArray : _MaterialArray);
    // The slots are emptied without a word to the actors that stood in them.
    mChampControlArray = {};
    mMinionControlArray = {};
}

void uCell::Initialize(int aiCellID, const Ref<uCell>& aNextCell, E_CELL_TYPE aeCellType) {
    Initialize(aiCellID, aeCellType);
    mNextCell = aNextCell;
    // The back link is written into the neighbour. It survives that cell's own setup through this
    // overload, which leaves mPreviousCell alone, so a ring can be linked in a single pass.
    if (mNextCell) mNextCell->mPreviousCell = this;
}

void uCell::Initialize(int aiCellID, const Ref<uCell>& aNextCell, const Ref<uCell>& aPreviousCell,
                       E_CELL_TYPE aeCellType) {
    Initialize(aiCellID, aeCellType);
    mNextCell = aNextCell;
    mPreviousCell = aPreviousCell;
}

Ref<uCell> uCell::GetNextCell(E_ROTATION_DIR aDir) const {
    if (aDir == E_ROTATION_DIR::eRD_CW) return mNextCell;
    if (aDir == E_ROTATION_DIR::eRD_CCW) return mPreviousCell;
    Debug::LogWarning("@@ Champ Direction Error ");
    return {};
}

Ref<uCell> uCell::GetPreviousCell(E_ROTATION_DIR aDir) const {
    if (aDir == E_ROTATION_DIR::eRD_CW) return mPreviousCell;
    return aDir == E_ROTATION_DIR::eRD_CCW ? mNextCell : nullptr;
}

void uCell::SetTouchSelect(bool abFlag) {
    if (mCollider) mCollider->SetEnabled(abFlag);
}

// The casts pick the path, and an actor that is neither champion nor minion is ignored. The rotate
// flag matters only to champions and the ground flag only to minions.
void uCell::PushActorControl(const Ref<uActorControl>& aActor, const Ref<uCell>& aFromCell, float afDuration,
                             bool abIsRotate, bool abIsChangeGround) {
    if (const auto champ = aActor.As<uChampControl>()) PushChampControl(champ, aFromCell, afDuration, abIsRotate);
    if (const auto minion = aActor.As<uMinionControl>())
        PushMinionControl(minion, aFromCell, afDuration, abIsChangeGround);
}

void uCell::PopActorControl(const Ref<uActorControl>& aActor, bool abIsChangeGround) {
    if (const auto champ = aActor.As<uChampControl>()) PopChampControl(champ);
    if (const auto minion = aActor.As<uMinionControl>()) PopMinionControl(minion, abIsChangeGround);
}

// The side from which the actor comes: moving from x = 2 to x = 5 enters on the left, slot 0. An
// equal x counts as coming from the right, slot 1.
int uCell::EnteredSlot(const uCell& aFromCell) const {
    return Object()->Position().x > aFromCell.Object()->Position().x ? 0 : 1;
}

void uCell::PushChampControl(const Ref<uChampControl>& aChamp, const Ref<uCell>& aFromCell, float afDuration,
                             bool abIsRotate) {
    auto& champs = mChampControlArray;
    // A champion that already has a slot keeps it and is only sent to its place again.
    if (GetChampArrayIndex(aChamp) < 0) {
        if (aFromCell && aFromCell != this) {
            const int slot = EnteredSlot(*aFromCell);
            // The newcomer takes the side it enters by, so a champion standing there moves across.
            if (champs[slot]) champs[OtherSlot(slot)] = champs[slot];
            champs[slot] = aChamp;
            // The minions are sorted once the champion's side is settled, since they are arranged
            // around it.
            SortMinionsBehind(slot, aChamp->UserID());
        } else if (!champs[0] || !champs[1]) {
            // With no other cell to come from there is no entry side, so the left slot is
            // preferred and the right one is used when the left is taken.
            champs[champs[0] ? 1 : 0] = aChamp;
        }
    }
    RefreshActorPos(aChamp, afDuration, abIsRotate);
}

// Puts the champion's own minion in its slot and an opposing one across. If user 1's champion
// enters slot 0, where user 2's minion stands alone, neither side is right and the swap sends that
// minion to slot 1. One correct minion is enough to leave both where they are, as a swap would
// misplace it.
void uCell::SortMinionsBehind(int aiChampSlot, int aiUserID) {
    auto &beside = mMinionControlArray[aiChampSlot], &opposite = mMinionControlArray[OtherSlot(aiChampSlot)];
    const bool besideIsRight = beside && beside->UserID() == aiUserID;
    const bool oppositeIsRight = opposite && opposite->UserID() != aiUserID;
    if (!besideIsRight && !oppositeIsRight) std::swap(beside, opposite);
}

// Finds the slot for a new minion, and may shift the one that stands there. The first champion
// found decides: its own user's minion joins it, another's goes opposite. With user 1's champion
// in slot 0, user 2's minion gets slot 1. Without champions the entry side decides, or the first
// free slot when there is no cell of origin.
int uCell::ChooseMinionSlot(int aiUserID, const Ref<uCell>& aFromCell) {
    for (int slot = 0; slot < siActorControlLength; ++slot) {
        if (const auto& champ = mChampControlArray[slot]) return champ->UserID() == aiUserID ? slot : OtherSlot(slot);
    }
    if (!aFromCell) return mMinionControlArray[0] ? 1 : 0;
    const int slot = EnteredSlot(*aFromCell);
    // Makes room on the entry side; the caller then writes the newcomer into the returned slot.
    if (mMinionControlArray[slot]) mMinionControlArray[OtherSlot(slot)] = mMinionControlArray[slot];
    return slot;
}

void uCell::PushMinionControl(const Ref<uMinionControl>& aMinion, const Ref<uCell>& aFromCell, float afDuration,
                              bool abIsChangeGround) {
    if (GetMinionArrayIndex(aMinion) < 0) {
        auto& place = mMinionControlArray[ChooseMinionSlot(aMinion->UserID(), aFromCell)];
        // When the place still holds a minion of the same user, that one's model and UI are
        // hidden, so that the two do not show on top of each other.
        if (const auto covered = place.As<uMinionControl>(); covered && covered->UserID() == aMinion->UserID()) {
            if (const auto model = covered->GetModelControl()) model->SetActive(false);
            covered->SetActiveUI(false);
        }
        place = aMinion;
    }
    RefreshActorPos(aMinion, afDuration, false);
    // With minions in both slots the ground keeps its colour; it changes only when the newcomer
    // leaves a slot empty.
    if (abIsChangeGround && (!mMinionControlArray[0] || !mMinionControlArray[1])) SetGround(aMinion->UserID());
}

void uCell::PopChampControl(const Ref<uChampControl>& aChamp) {
    if (const int slot = GetChampArrayIndex(aChamp); slot >= 0) mChampControlArray[slot] = nullptr;
    // No actor is pushed here, so those who remain take a side step, and one left alone returns to
    // the middle. This runs even if the champion had no slot.
    RefreshActorPos(nullptr, 0, false);
}

void uCell::PopMinionControl(const Ref<uMinionControl>& aMinion, bool abIsChangeGround) {
    if (const int slot = GetMinionArrayIndex(aMinion); slot >= 0) mMinionControlArray[slot] = nullptr;
    RefreshActorPos(nullptr, 0, false);
    if (!abIsChangeGround) return;
    // Picks whichever minion remains, not only one on the left. If both slots are empty the
    // reference is empty too, and the ground turns neutral.
    const auto& left = mMinionControlArray[mMinionControlArray[0] ? 0 : 1];
    SetGround(left ? left->UserID() : -1);
}

void uCell::PushGimmickControl(const Ref<uGimmickControl>& aGimmick) {
    // A gimmick takes no slot, so it stands in the middle and does not make the actors step aside.
    aGimmick->Trans()->SetPosition(Object()->Position());
}

int uCell::GetChampArrayIndex(const Ref<uActorControl>& aActor) const {
    return SlotOf(mChampControlArray, aActor);
}

int uCell::GetMinionArrayIndex(const Ref<uActorControl>& aActor) const {
    return SlotOf(mMinionControlArray, aActor);
}

Vector3 uCell::GetActorCellPos(const Ref<uActorControl>& aActor) const {
    if (const int slot = GetChampArrayIndex(aActor); slot >= 0) return GetChampionPos(slot);
    if (const int slot = GetMinionArrayIndex(aActor); slot >= 0) return GetMinionPos(slot);
    return kZero;
}

// Anyone in the opposite slot, champion or minion, makes this one step aside. In a cell at x = 10
// the two sides stand at 9 and 11, while a side that is alone stays at 10.
Vector3 uCell::SlotPos(int aiIndex, float afDepth) const {
    const bool shared = mChampControlArray[OtherSlot(aiIndex)] || mMinionControlArray[OtherSlot(aiIndex)];
    const float side = aiIndex == 0 ? -kStepAside : kStepAside;
    return Object()->Position() + Vector3(shared ? side : 0, _DEFINE::sfCellActorY, afDepth);
}

Vector3 uCell::GetChampionPos(int aiIndex) const {
    // A champion and a minion in one slot part in depth: the champion moves 1 along z and the
    // minion 1 the other way. Either stays at depth 0 without the other.
    return SlotPos(aiIndex, mMinionControlArray[aiIndex] ? kStepAside : 0);
}

Vector3 uCell::GetMinionPos(int aiIndex) const {
    return SlotPos(aiIndex, mChampControlArray[aiIndex] ? -kStepAside : 0);
}

void uCell::RefreshActorPos(const Ref<uActorControl>& aPushedActor, float afDuration, bool abIsRotate) {
    const auto send = [&](const Ref<uActorControl>& actor, bool rotate) {
        // Empty slots are skipped before the comparison, so an empty pushed actor matches nobody.
        if (!actor) return;
        if (actor == aPushedActor) {
            actor->ActionMove(E_CONTROL_ACTION::eCA_MOVE, GetActorCellPos(actor), afDuration, rotate);
        } else {
            actor->ActionMove(E_CONTROL_ACTION::eCA_SIDE, GetActorCellPos(actor), _DEFINE::sfMoveSideTime, false);
        }
    };
    for (const auto& champ : mChampControlArray) send(champ, abIsRotate);
    for (const auto& minion : mMinionControlArray) send(minion, false);
}

void uCell::RefreshBattleRotate(int aiPlayerUserID) {
    const auto forEachActor = [this](auto visit) {
        for (int slot = 0; slot < siActorControlLength; ++slot) {
            if (mChampControlArray[slot]) visit(*mChampControlArray[slot], slot);
            if (mMinionControlArray[slot]) visit(*mMinionControlArray[slot], slot);
        }
    };
    bool hasPlayer = false, hasEnemy = false;
    // The first pass finds out which sides are present, and must finish before anyone is turned:
    // the angle of the first actor may depend on the last.
    forEachActor([&](uActorControl& actor, int) { (actor.UserID() == aiPlayerUserID ? hasPlayer : hasEnemy) = true; });
    forEachActor([&](uActorControl& actor, int slot) {
        actor.SetTargetAngle(hasPlayer && hasEnemy ? (slot == 0 ? kFaceRight : kFaceLeft) : kFaceFront, false);
    });
}

void uCell::SetRenderMaterial(const std::vector<Ref<Renderer>>& aRendererArray, const Materials& aMaterialArray) {
    // An empty list leaves the present renderers or materials in place.
    if (!aRendererArray.empty()) mRenderLinkArray = aRendererArray;
    if (aMaterialArray.empty()) return;
    mMatInstArray.clear();
    // Each cell works on copies, so changing its brightness does not alter the authored materials
    // that other cells may share.
    for (const auto& material : aMaterialArray) mMatInstArray.push_back(material->Copy());
    if (!aRendererArray.empty()) SetCellMaterial(kNeutralGround);
}

void uCell::SetCellMaterial(int aiIndex) {
    // Without renderers there is no ground to colour, and front() on an empty vector would be
    // undefined.
    if (mRenderLinkArray.empty() || !_DEFINE::Verify::InArray(aiIndex, static_cast<int>(mMatInstArray.size()))) return;
    mRenderLinkArray.front()->SetSharedMaterial(mMatInstArray[aiIndex]);
}

void uCell::SetGround(int aiUserID) {
    if (aiUserID == -1) {
        SetCellMaterial(kNeutralGround);
    } else {
        SetCellMaterial(sMGRGame::Instance()->CheckPlayer(aiUserID) ? kPlayerGround : kEnemyGround);
    }
    // Each copy carries its own brightness, and SetBright reaches only the one in use. A cell
    // dimmed to 0.5 while neutral would otherwise light up again on changing to the player's
    // material.
    SetBright(mfBrightness);
}

void uCell::SetBright(float afBright) {
    mfBrightness = afBright;
    for (const auto& renderer : mRenderLinkArray) {
        // The ground's material is already this cell's own.
        const bool isGround = renderer == mRenderLinkArray.front();
        // The function takes a span, so the single material is passed by its address with a length
        // of 1.
        SetMaterialValue({isGround ? &renderer->SharedMaterial() : &renderer->OwnMaterial(), 1}, kBrightness, afBright);
    }
}

void uCell::SetMaterialValue(std::span<const MaterialPtr> aMaterialArray, std::string_view astrName, float afValue) {
    for (const auto& material : aMaterialArray) material->SetFloat(astrName, afValue);
}

void uCell::SetSelEffect(bool abFlag) {
    if (mCellSel) mCellSel->SetActive(abFlag);
}

void uCell::PlayBushAni(E_BUSH_ANI aeBushAni) {
    // While the routine of an earlier rustle still waits, further calls are dropped, so neither
    // the clip nor the sound starts over.
    if (aeBushAni != E_BUSH_ANI::eBA_MOVE || mCoAniEndCheck.IsRunning()) return;
    // The list must reach the move clip, which also guarantees the stand clip that CoAniEndCheck
    // needs later.
    if (!HasBush() || !_AniBush || std::ssize(_strAniNameArray) <= ToInt(aeBushAni)) return;
    const std::string& clip = _strAniNameArray[ToInt(aeBushAni)];
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2005");
    _AniBush->CrossFade(clip, _DEFINE::sfCrossFadeTime);
    mCoAniEndCheck = StartRoutine(CoAniEndCheck(_AniBush->Length(clip)));
}

Routine uCell::CoAniEndCheck(float afLength) {
    // Waits out the move clip and then blends back to standing, relying on the checks made in
    // PlayBushAni.
    co_await Seconds(afLength);
    _AniBush->CrossFade(_strAniNameArray[ToInt(E_BUSH_ANI::eBA_STAND)], _DEFINE::sfCrossFadeTime);
}

void uCell::AddEffectControl(const Ref<uEffectControl>& aEffectControl) {
    // The first effect under an ID stays; a later one with the same ID is not recorded.
    if (aEffectControl && !mEffectControlDic.Contains(aEffectControl->GetEffecID()))
        mEffectControlDic[aEffectControl->GetEffecID()] = aEffectControl;
}

void uCell::ClearEffectControl() {
    // The map is emptied before the loop, which runs over the old contents. Nothing that Remove
    // sets off can then disturb the iteration.
    for (const auto& [id, effect] : std::exchange(mEffectControlDic, {})) {
        // An effect whose ID no longer equals its key is not the one that was registered, so it is
        // left alone. The false flag fits because the entries are already gone.
        if (effect && effect->GetEffecID() == id) effect->Remove(false);
    }
}
