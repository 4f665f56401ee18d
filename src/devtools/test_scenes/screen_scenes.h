// The small test scenes, each of which shows one screen or popup by itself.
#pragma once

#include "platform/scene/component.h"

class Animator;
class BlurEffect;
class uAttendanceUI;
class uBasePopup;

class uScTestBlurPopup : public Component {
public:
    /// Hides it and shows it in turn.
    void ShowPopup();

private:
    bool mbShow = true;
    Ref<uBasePopup> _popup;
    Ref<BlurEffect> _mBlurEffect;

    FIELDS(_popup, _mBlurEffect);
    HANDLERS(ShowPopup);
};

class uScTestLoading : public Component {
public:
    void OnUpdate() override;
    void SetProgress(float afProgress) { _로딩바진행률 = afProgress; }
    void test_loading();
    void test_Init() { StartRoutine(CoInit()); }

private:
    static Routine CoInit();

    /// The bar's progress, from 0 to 1.
    float _로딩바진행률 = 0;

    FIELDS(_로딩바진행률);
    HANDLERS(SetProgress, test_loading, test_Init);
};

class uScTestMart : public Component {
public:
    void OnStart() override;

private:
    Ref<Animator> mCardAnimator;

    FIELDS(mCardAnimator);
};

class uScTestCardCraft : public Component {
    Ref<uAttendanceUI> _EventWnd;

    FIELDS(_EventWnd);
};

class uScTestAccordion : public Component {};

/// Gives the card on its object a face.
class uSampleCard : public Component {
public:
    void OnStart() override;

private:
    int _iCardTID = 0;

    FIELDS(_iCardTID);
};

class uEditorWWW {};
