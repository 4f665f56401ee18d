// One card that has flown out of a box. It lies face down until it is tapped.
#pragma once

#include "platform/scene/component.h"

class Animator;
class Collider;
class Sprite;
class uRandomRewardSlot;
struct ProductContent;

class uTakenCard : public Component {
public:
    void Init();
    void SetCardBack(std::string_view aSpriteName);
    /// Tells whether it is a card that the player did not have.
    bool SetRewardCard(const ProductContent& aResult);
    void OpenCard();
    void OnFocus(bool bOn);
    void btClick() { OpenCard(); }

    bool isOpen() const { return mbOpened; }
    Ref<Collider> MyCollider() const { return _MyCollider; }

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetGradeEffect(int aGradeIndex);
    void Turn();

    Ref<uRandomRewardSlot> _RrewardCard;
    Ref<Collider> _MyCollider;
    Ref<Animator> _animatorTakenCard;
    OptionalRef<SceneObject> _ParticlePos;
    Ref<Sprite> _SpriteCardBack;
    std::vector<Ref<SceneObject>> _mGradeParticles;
    bool mbOpened = false, mbFocus = false;
    /// A `uRandomRewardSlot::E_UI_CARD_GRADE`.
    int mCardGrade = 0;

    FIELDS(_RrewardCard, _MyCollider, _animatorTakenCard, _ParticlePos, _SpriteCardBack, _mGradeParticles);
    HANDLERS(btClick);
};

/// Takes the events of a card's clips.
class uAnimatorCard : public Component {
public:
    void AniEventOpenCard();
    void AniEventOpenCardHero();
    void event_reveal_card() {}
    void AniEventOpenCardLegend() {}
    void AniEventDownCardLegend() {}

private:
    HANDLERS(AniEventOpenCard, AniEventOpenCardHero, event_reveal_card, AniEventOpenCardLegend, AniEventDownCardLegend);
};
