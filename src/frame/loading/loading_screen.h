// A champion, a tip and a creeping bar, shown while a scene loads. Scenes include "prefabUI/prLoadingScreen".
#pragma once

#include "frame/singleton.h"

class Label;
class Picture;
class ProgressBar;
class uBarCtrl_ShaderFill;

class sLoadingScreen : public ObjectSingleton<sLoadingScreen> {
public:
    /// The bar creeps up to it, and jumps down to it. At 100 it stays as it is.
    void SetLoadingProgress(int aiPercent);
    /// Picks another illustration and tip.
    void ResetContents();
    /// Downloads a picture and shows it.
    Routine GetTexture(std::string astrUrl);

    void OnEnable() override;
    void OnStart() override;

private:
    Routine CoProgress();
    Routine CoShowIllustration(std::string astrName);
    void SetLabelsActive(bool abActive);

    Ref<Picture> _mTexLoading;
    Ref<ProgressBar> _Progress;
    Ref<Label> _TitleLabel, _DescLabel, _TipLabel;
    Ref<uBarCtrl_ShaderFill> _LoadingBar;
    Ref<SceneObject> _PivotSpine;

    Ref<SceneObject> mFreezingSpine;
    /// In percent.
    float mCurRate = 0, mTargetRate = 0;
    RoutineHandle mCoProgress, mCoIllustration;

    FIELDS(_mTexLoading, _Progress, _TitleLabel, _DescLabel, _TipLabel, _LoadingBar, _PivotSpine);
};
