/*
 * Gives pooled effects their common life: setup under an id, visuals that can be shown, hidden or
 * left to fade, and a repeated check for the end. Initialize calls the virtual EffectLoading,
 * where a subclass hands its parts to Visual::Load. The other Visual methods accept a missing
 * part, so a subclass may leave one out.
 */
#include "battleview/board/effects/effect_parent.h"

#include "data/static_table.h"
#include "platform/anim/clip_player.h"
#include "platform/render/particle_system.h"

namespace {

constexpr float kEndCheckSeconds = 0.5f;

}  // namespace

void uEffectParent::Initialize(int aiEffectID, std::string astrEffectName, const Ref<SceneObject>& aTransParent) {
    miEffectID = aiEffectID;
    mstrEffectName = std::move(astrEffectName);
    SetParent(aTransParent);
    EffectLoading();
}

// The wait comes before the first check, which gives the visuals time to start. Removal can
// therefore lag: an effect that ends after 0.6 seconds goes at about 1.0.
Routine uEffectParent::CoCheckDestory(Callback<bool()> aIsAlive, Action aRemove) {
    do {
        co_await Seconds(kEndCheckSeconds);
    } while (aIsAlive());
    aRemove();
}

void uEffectParent::Visual::Load(const Ref<SceneObject>& aObject, const Ref<SceneObject>& aParent) {
    // Initialize runs again on reuse, and this keeps a part that is already set up as it is.
    if (object || !aObject) return;
    object = aObject;
    object->SetActive(false);
    object->SetParent(aParent);
    // The object was deactivated just above, so the search has to include inactive ones.
    particles = object->GetComponentInChildren<ParticleSystem>(Search::WithInactive);
    animation = object->GetComponent<ClipPlayer>();
    if (animation) animation->SetAutoPlay(false);
}

void uEffectParent::Visual::Play() const {
    if (object) object->SetActive(true);
    if (particles) particles->Play();
    if (!animation) return;
    // It may have been removed during a hit-stop.
    animation->SetSpeed(1);
    animation->Play();
}

void uEffectParent::Visual::Hide() const {
    if (object) object->SetActive(false);
}

void uEffectParent::Visual::StopEmitting() const {
    if (particles) particles->Stop();
}

bool uEffectParent::Visual::HasLiveParticles() const {
    return particles && particles->IsAlive();
}

bool uEffectParent::Visual::IsAlive() const {
    return HasLiveParticles() || (animation && animation->IsPlaying());
}

std::string IEffectManager::ResourceOf(std::string_view astrAlias) {
    const uResPathTemplate* row = StaticTable::Instance()->GetResPathTemplateByStr(astrAlias);
    return row ? row->mstrResource : "";
}
