// The root component of a scene. It sits on the top-level object that is named like the scene.
#pragma once

#include "platform/scene/component.h"

class BlurEffect;
class Camera;

/// `sMGRSystem` runs the steps in the order below. The component is disabled until `OnInitialize` has run, and again
/// from `CoCloseAction` on.
class uBaseScene : public Component {
public:
    virtual bool IsLobbyScene() const { return false; }
    virtual bool IsInGameScene() const { return false; }
    virtual void OnClick_Escape() {}

    virtual Routine CoLoading();
    virtual void OnInitialize() {}
    virtual Routine CoOpenAction();
    /// Runs on the root's own object, so it ends with the scene. The other steps run on the system object.
    virtual Routine CoUpdate();
    virtual Routine CoCloseAction();
    virtual Routine CoFinalize();

    /// Without a system manager it boots the game instead.
    void OnCreate() override;

    /// Finds the camera and the blur below `_TransPopup`.
    void InitBlur();
    void EnableBlurEffect(bool abEnable);
    void SetActiveCamera(bool abActive);

    OptionalRef<SceneObject> _TransPopup;

protected:
    /// What the power-saving screen switches off.
    OptionalRef<Camera> _mCamera;
    OptionalRef<BlurEffect> _mBlurEffect;

    FIELDS(_TransPopup, _mCamera, _mBlurEffect);
};

/// Knows the root of the current scene.
class uScene {
public:
    static Ref<uBaseScene> CurrScene() { return msCurrScene; }
    static void SetScene(Ref<uBaseScene> aScene) { msCurrScene = std::move(aScene); }

    /// Empty when there is none, or it is of another class.
    template <class T>
    static Ref<T> Current() {
        return msCurrScene.As<T>();
    }

private:
    static inline Ref<uBaseScene> msCurrScene;
};
