/*
 * Keeps the illustrations it has made by name, shows one of them and slides it to the place for
 * the current lobby panel. `SetSpineSkin` chooses the current illustration, and `MoveSpine` acts
 * on that one alone. A separate small component restarts a frame animation on a timer.
 */
#include "lobby/spine_champ.h"

#include "data/static_table.h"
#include "lobby/spine_element.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"
#include "platform/ui/sprite_animation.h"

REGISTER_COMPONENT(uSpineChamp);
REGISTER_COMPONENT(u2DAniRepeater);

namespace {

using Place = uSpineElement::SpinePosType;

constexpr float kSlideSeconds = 0.3f;
/// By `E_LOBBY_PANEL`; the shop comes next.
constexpr Place kPlaces[] = {Place::ChampDisplay, Place::DeckEdit, Place::Battle};

}  // namespace

void uSpineChamp::SetSpineSkin(int aSkinTID, bool bGray, float fAlpha_d) {
    const auto* skin = FindRow<uSkinTemplate>(aSkinTID);
    // An unknown skin leaves the present illustration standing.
    if (!skin) return;
    // Hidden before the new one is fetched, since both may be the same element, which `ShowSpine`
    // then turns on again.
    if (_mCurrentSpine) _mCurrentSpine->SetActive(false);
    _mCurrentSpine = GetSpineElement(skin->ms_skin_img);
    if (_mCurrentSpine) _mCurrentSpine->ShowSpine(bGray, fAlpha_d);
}

Ref<uSpineElement> uSpineChamp::GetSpineElement(const std::string& strName) {
    if (const auto made = _mdicSpine.find(strName); made != _mdicSpine.end()) return made->second;
    const auto object =
        AssetBundleManager::InstantiateToAssetBundle<Template>("ui/champspine", strName, false).Instantiate(Object());
    // A failure is not remembered, so the next request for this name tries again.
    if (!object) return {};
    object->ResetLocalTransform();
    return _mdicSpine[strName] = object->GetComponent<uSpineElement>();
}

void uSpineChamp::MoveSpine(int type) {
    SetActive(true);
    // Ends the earlier slide, so that two do not pull at one illustration.
    TweenMoveAni.Kill();
    // The table has three places, so panel 3 closes the view, while panel 1 slides to `DeckEdit`.
    // Other values only make it visible.
    if (type == std::ssize(kPlaces)) return Close();
    if (type >= 0 && type < std::ssize(kPlaces) && _mCurrentSpine)
        TweenMoveAni = _mCurrentSpine->MoveSpine(ToInt(kPlaces[type]), kSlideSeconds);
}

void u2DAniRepeater::OnStart() {
    if (!_m2dAni) _m2dAni = GetComponent<SpriteAnimation>();
    // Looping is turned off so that `OnUpdate` alone decides when it plays again.
    _m2dAni->loop = false;
}

void u2DAniRepeater::OnUpdate() {
    delta += Time::Delta();
    if (delta < _mDelay) return;
    _m2dAni->ResetToBeginning();
    // The excess is dropped: with a delay of 2, a restart at 2.1 counts from 0 again. A delay of 0
    // restarts it at every update.
    delta = 0;
}
