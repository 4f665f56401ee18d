/*
 * Runs the shop's clips as a small state machine. PlayShopAni starts an opening or closing clip,
 * and CoAniEndCheck waits for its length before calling PlayShopAni again with the matching
 * resting clip.
 */
#include "battleview/board/shop_control.h"

#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "frame/sound/game_sound.h"
#include "platform/anim/clip_player.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uShopControl);

void uShopControl::PlayShopAni(E_SHOP_ANI aShopAniType) {
    using enum E_SHOP_ANI;
    if (!_DEFINE::Verify::InArray(ToInt(aShopAniType), static_cast<int>(_strAniNameArray.size()))) return;
    const std::string& clip = _strAniNameArray[ToInt(aShopAniType)];
    const bool moves = aShopAniType == eSA_OPEN || aShopAniType == eSA_CLOSE;
    const E_SHOP_ANI rest = aShopAniType == eSA_OPEN ? eSA_STAND_OPEN : eSA_STAND_CLOSE;
    // For eSA_OPEN, rest is eSA_STAND_OPEN, so a repeated opening is dropped both during the move
    // and after it. Resting clips skip this test, which lets the follow-up call through.
    if (clip.empty() || (moves && (mShopAniType == aShopAniType || mShopAniType == rest))) return;

    mShopAniType = aShopAniType;
    _Ani->Play(clip);
    if (moves) StartRoutine(CoAniEndCheck(_Ani->Length(clip), rest));
    // The sound and the effect belong to opening alone.
    if (aShopAniType != eSA_OPEN) return;
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2018");
    if (const auto effect = sMGRWorld::Instance()->CreateEffectByAlias<uEffectControl>("effect_shop_open"))
        effect->PlayEffect(_TransShopEffect, true);
}

Routine uShopControl::CoAniEndCheck(float afLength, E_SHOP_ANI aNextAniType) {
    co_await Seconds(afLength);
    PlayShopAni(aNextAniType);
}
