// Hosts one panel outside its scene.
#pragma once

#include "platform/scene/component.h"

class uDummyBaseUI;

class uUIEditor : public Component {
public:
    /// It replaces the hosted panel.
    void ShowUI(const Ref<SceneObject>& aObjUI);
    /// The same with a new copy of a built-in template.
    void OnClick_Template(const std::string& astrPath);
    void DestroyUI();

    // These reach a panel that is a `uDummyBaseUI`.
    void Init();
    void Open();
    void Close();

private:
    Ref<uDummyBaseUI> HostedUI() const;

    Ref<SceneObject> mUIRoot;
    OptionalRef<SceneObject> mLoadUI;

    FIELDS(mUIRoot, mLoadUI);
    HANDLERS(OnClick_Template, DestroyUI, Init, Open, Close);
};
