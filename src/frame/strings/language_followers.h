// Components that follow the current language.
#pragma once

#include "platform/scene/component.h"

class Label;

/// Keeps the label on its object showing the text of a key. Templates get it by writing `key`.
class uGSKEY_ForLabel : public Component {
public:
    void AutoTranslate();
    void OnChangeLanguage_ForLabel() { AutoTranslate(); }
    /// Takes what the label shows as the key.
    void LabelToGSKEY();

    void OnCreate() override;
    void OnDestroy() override;

    std::string mGlobalStrKey;

private:
    Label& GetLabel();

    Ref<Label> mLabel_caching;

    FIELDS(mGlobalStrKey);
};

/// Shows the one of its objects that stands at the language's index.
class uGSIMG_ForObject : public Component {
public:
    void AutoTranslate();

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<SceneObject>> _LocalImgs;

    FIELDS(_LocalImgs);
};

/// The base of components that write texts from code, and so must redraw when the language changes.
class uGSKEY_Parent : public Component {
public:
    void OnStart() override;
    virtual void OnChangeLanguage() {}
    void OnDestroy() override;
};
