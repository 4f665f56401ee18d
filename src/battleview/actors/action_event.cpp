/*
 * Fires the timed events of an animation as effects, sounds, material changes and pet actions. One
 * table of value counts serves both sides: CheckValueLength sizes an event's lists by it, and
 * EventUpdate refuses an event that falls short of it. That check lets the firing functions index
 * the lists directly. Sorting puts the events in firing order, with end events last.
 */
#include "battleview/actors/action_event.h"

#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/effects/effect_flying.h"
#include "battleview/board/world_manager.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"

namespace {

using enum E_ACTION_EVENT;

struct Layout {
    E_ACTION_EVENT type;
    size_t floats, ints, strings;
};

// Each count must cover the highest index that the firing code reads: eAE_PET_MOVE reads floats 0
// to 3 and int 0, hence 4, 1, 0. A type without a row here is logged and never fires.
constexpr Layout kLayouts[] = {
    {eAE_END, 0, 0, 0},      {eAE_EFFECT, 0, 0, 1},     {eAE_MATERIAL, 4, 3, 0},
    {eAE_SOUND, 1, 0, 1},    {eAE_VOICE, 1, 0, 1},      {eAE_PET_ACTIVE, 0, 2, 0},
    {eAE_PET_ANI, 0, 0, 1},  {eAE_PET_EFFECT, 0, 0, 1}, {eAE_PET_EFFECT_FLYING, 0, 0, 1},
    {eAE_PET_MOVE, 4, 1, 0}, {eAE_PET_ROTATE, 2, 1, 0}, {eAE_PET_MATERIAL, 4, 3, 0},
};

const Layout* LayoutOf(E_ACTION_EVENT type) {
    const Layout* found = std::ranges::find(kLayouts, type, &Layout::type);
    return found == std::end(kLayouts) ? nullptr : found;
}

bool CanFire(const uActionEvent& event) {
    const Layout* layout = LayoutOf(event._EventType);
    return layout && event._FloatArray.size() >= layout->floats && event._IntArray.size() >= layout->ints &&
           event._StrArray.size() >= layout->strings;
}

void PlayEffect(const uActionEvent& event, const Ref<uActorControl>& actor) {
    if (const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectControl>(event._StrArray[0]))
        effect->PlayEffect(actor, true);
}

// Floats 0 and 1 are the duration and the shader time, 2 and 3 the two free values. Int 0 is the
// material type, and ints 1 and 2 are packed colours.
void SetMaterial(const uActionEvent& event, uActorControl& actor) {
    const auto& floats = event._FloatArray;
    const auto& ints = event._IntArray;
    actor.SetMaterial(static_cast<E_MATERIAL_TYPE>(ints[0]), floats[0], floats[1], _DEFINE::IntToColor(ints[1]),
                      _DEFINE::IntToColor(ints[2]), floats[2], floats[3]);
}

void PlayPetAnimation(const std::string& name, const uPetControl& pet) {
    const auto type = ParseEnum<E_ANI_TYPE>(name);
    if (!type || !IsEnumMember(*type)) return Debug::LogWarning("uActionEvent // unknown animation : " + name);
    // This goes straight to the pet's model with no callback, not through PlayAnimation, so
    // nothing here sets the pet standing again afterwards.
    if (const auto model = pet.GetModelControl()) model->PlayAction(*type, nullptr, 1, false);
}

void FlyFromPet(const std::string& name, const Ref<uActorControl>& pet, const Ref<uActorControl>& owner) {
    const auto world = sMGRWorld::Instance();
    const auto centre = world->GetCenterCell();
    // The centre cell is checked first, so no effect is created that has nowhere to fly over.
    if (const auto effect = centre ? world->CreateEffect<uEffectFlying>(name) : nullptr)
        effect->PlayFlying(pet, owner, centre->Trans(), true);
}

void FireOnPet(const uActionEvent& event, const Ref<uPetControl>& pet, const Ref<uActorControl>& owner) {
    const auto& floats = event._FloatArray;
    const auto& ints = event._IntArray;
    switch (event._EventType) {
        case eAE_PET_ACTIVE: return pet->SetActiveRenderer(ints[0], ints[1] == 1, false);
        case eAE_PET_ANI: return PlayPetAnimation(event._StrArray[0], *pet);
        case eAE_PET_EFFECT: return PlayEffect(event, pet);
        case eAE_PET_EFFECT_FLYING: return FlyFromPet(event._StrArray[0], pet, owner);
        case eAE_PET_MOVE:
            return pet->SetPosMove(owner, static_cast<E_DUMMY_TYPE>(ints[0]), floats[0], floats[1], floats[2],
                                   floats[3]);
        case eAE_PET_ROTATE:
            return pet->SetRotMove(static_cast<E_IMPACT_ROTATE_PET>(ints[0]), owner->GetDummy(E_DUMMY_TYPE::eDT_NONE),
                                   floats[0], floats[1]);
        case eAE_PET_MATERIAL: return SetMaterial(event, *pet);
        default: return;
    }
}

void Fire(const uActionEvent& event, const Ref<uActorControl>& actor) {
    const E_ACTION_EVENT type = event._EventType;
    // Sounds come before the actor check because they play without an actor too.
    if (type == eAE_SOUND || type == eAE_VOICE) {
        const auto kind = type == eAE_VOICE ? E_SOUNDTYPE::eST_VOICE : E_SOUNDTYPE::eST_EFFECT;
        return sMGRGameSound::Instance()->PlayEffSnd(event._StrArray[0], event._FloatArray[0], kind);
    }
    if (!actor) return;
    if (type == eAE_EFFECT) return PlayEffect(event, actor);
    if (type == eAE_MATERIAL) return SetMaterial(event, *actor);
    // Pet events on an actor without a pet do nothing. An end event also gets this far and falls
    // to the default case.
    if (const auto pet = actor->GetPetControl()) FireOnPet(event, pet, actor);
}

auto SortKey(const uActionEvent& event) {
    const bool byMoveTime = event._EventType == eAE_PET_MOVE && !event._FloatArray.empty();
    const bool byMesh = event._EventType == eAE_PET_ACTIVE && !event._IntArray.empty();
    // False sorts before true, so end events come last whatever their time: a sound at 0.2, an
    // effect at 0.8 and an end at 0.5 fire in that order. Ties in time go by type number, then by
    // the first float of a pet move or the mesh index of a pet activation. Both are read only if
    // present, as sorting does not check the value counts.
    return std::tuple(event._EventType == eAE_END, event._fEventTime, event._EventType,
                      byMoveTime ? event._FloatArray[0] : 0, byMesh ? event._IntArray[0] : 0);
}

}  // namespace

uActionEvent::uActionEvent(E_ACTION_EVENT aEventType, float afEventTime)
    : _EventType(aEventType), _fEventTime(afEventTime) {
    // This must run first: it creates the float that a sound or voice sets to 1 below.
    CheckValueLength();
    if (_EventType == eAE_SOUND || _EventType == eAE_VOICE) _FloatArray[0] = 1;
}

// Padding gives zeros and empty strings, so a sound that lacked its float gets 0 here, not the
// constructor's 1. A type without a table row keeps its values as they are.
void uActionEvent::CheckValueLength() {
    const Layout* layout = LayoutOf(_EventType);
    if (!layout) return;
    _FloatArray.resize(layout->floats);
    _IntArray.resize(layout->ints);
    _StrArray.resize(layout->strings);
}

// An event is due from its exact time on. Nothing records that it has fired, so the caller must
// move past it after true, or it fires again.
bool uActionEvent::EventUpdate(const Ref<uActorControl>& aActorControl, float afTime) const {
    if (_fEventTime > afTime) return false;
    if (CanFire(*this)) {
        Fire(*this, aActorControl);
    } else {
        Debug::LogWarning("uActionEvent // unknown type or too few values : " + EnumName(_EventType));
    }
    return true;
}

uActionEventClass::uActionEventClass(E_ANI_TYPE aAniType)
    : _AniType(aAniType), _ActionEventList{uActionEvent(eAE_END, 0)} {}

// Gives the first end event if there are several. The pointer leads into the list, so adding,
// removing or sorting events can make it dangle or point to another event.
uActionEvent* uActionEventClass::GetActionEnd() {
    const auto found = std::ranges::find(_ActionEventList, eAE_END, &uActionEvent::_EventType);
    return found == _ActionEventList.end() ? nullptr : &*found;
}

void uActionEventClass::SortEvent() {
    std::ranges::sort(_ActionEventList, {}, SortKey);
}

void uActionEventXml::SortActionClass() {
    std::ranges::sort(actionEventClassList, {}, &uActionEventClass::_AniType);
}

void uActionEventXml::SortActionEvent() {
    for (auto& action : actionEventClassList) action.SortEvent();
}
