// The root of a champion's illustration: layered pictures with an idle motion.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class ClipPlayer;
class uEffectControlEx;
class Widget;

class uSpineElement : public Component {
public:
    NESTED_ENUM(SpinePosType, Battle, DeckEdit, ChampDisplay);

    void ShowSpine(bool bGray, float aAlpha);
    /// Slides to a place marker. Nothing for a place that it lacks.
    Tween MoveSpine(int posType, float delay);
    void ApplyGrayEffect() { ShowSpine(true, 1); }
    void ApplyNormal() { ShowSpine(false, 1); }
    void Pause() { PauseSpine(true); }
    /// Freezes it in its present pose. Unfreezing restarts only the effects.
    void PauseSpine(bool abPause);

    void OnCreate() override;
    void OnStart() override { PauseSpine(mbPause); }

private:
    Ref<SceneObject> mTransPivot;
    /// Holds the layers and their clip.
    Ref<Widget> mRender;
    std::vector<Ref<SceneObject>> mTransformArray;
    FIELDS(mTransPivot, mRender, mTransformArray);

    Ref<ClipPlayer> mSkelAni;
    std::vector<Ref<uEffectControlEx>> mChildEffctrArr;
    bool mbPause = false;
};
