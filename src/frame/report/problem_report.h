// The form that comes up after an exception. It saves a description, a screenshot and the recent log.
#pragma once

#include "platform/scene/component.h"

class InputField;
class Label;
class Picture;

/// It is no popup, so that neither a scene change nor the escape key takes it away.
class uProblemReport : public Component {
public:
    /// Takes the screenshot and the log as they are now. While the form is up, it keeps to the first problem.
    void Open(std::string_view astrDescription);

    /// Into a new folder of reports/ in the data folder.
    void OnClick_Save();
    void OnClick_Close();

private:
    void TakeScreenshot();
    bool WriteFiles(const std::string& astrFolder) const;

    Ref<InputField> _InputDescription;
    Ref<Picture> _Screenshot;
    Ref<Label> _LabelStatus;
    Ref<SceneObject> _ObjSave;

    std::string mScreenshotPng;
    std::string mLog;

    FIELDS(_InputDescription, _Screenshot, _LabelStatus, _ObjSave);
    HANDLERS(OnClick_Save, OnClick_Close);
};
