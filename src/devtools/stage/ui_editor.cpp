/*
 * Keeps at most one panel under its root, destroys it when another takes its place, and passes on
 * calls to it if it has the right component.
 */
#include "devtools/stage/ui_editor.h"

#include "frame/popup/dummy_base_ui.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"

REGISTER_COMPONENT(uUIEditor);

void uUIEditor::ShowUI(const Ref<SceneObject>& aObjUI) {
    if (!aObjUI) return;
    // Showing the hosted panel again must not destroy it, hence the comparison.
    if (aObjUI != mLoadUI) DestroyUI();
    aObjUI->SetParent(mUIRoot);
    aObjUI->SetPosition(kZero);
    aObjUI->SetLocalScale(kOne);
    mLoadUI = aObjUI;
    aObjUI->SetActive(true);
}

void uUIEditor::OnClick_Template(const std::string& astrPath) {
    ShowUI(Instantiate(astrPath, mUIRoot));
}

void uUIEditor::DestroyUI() {
    // The member is emptied first, so a second call finds nothing to destroy.
    if (const auto panel = std::exchange(mLoadUI, {})) panel->Destroy();
}

Ref<uDummyBaseUI> uUIEditor::HostedUI() const {
    return mLoadUI ? mLoadUI->GetComponent<uDummyBaseUI>() : nullptr;
}

void uUIEditor::Init() {
    if (const auto panel = HostedUI()) panel->Init();
}

void uUIEditor::Open() {
    if (const auto panel = HostedUI()) panel->Open();
}

void uUIEditor::Close() {
    if (const auto panel = HostedUI()) panel->Close();
}
