/*
 * Gathers what is known about a problem at the moment it is reported, shows it in a form and
 * writes it to disk on request. `Open` fills `mLog` and `mScreenshotPng` while the form is still
 * hidden, `OnClick_Save` writes these stored copies with the description as it then stands, and
 * `OnClick_Close` drops them. The object's active flag is the guard: a second `Open` does nothing
 * until the form has been closed.
 */
#include "frame/report/problem_report.h"

#include "frame/strings/global_string.h"
#include "platform/app/device.h"
#include "platform/core/files.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

REGISTER_COMPONENT(uProblemReport);

namespace {

std::string RecentLog() {
    std::string text;
    for (const LogLine& line : EngineLog::Recent()) {
        text += line.context.empty() ? line.text + "\n" : Format("{0} ({1})\n", line.text, line.context);
    }
    return text;
}

std::string NewReportFolder() {
    // Two reports within one second would share a stem, so a number is added: if `..._12-30-05`
    // exists, the next tries `..._12-30-05_2`, then `_3`.
    const std::string stem = Device::CacheFolder() + "/reports/" + Clock::LocalNow().ToString("yyyy-MM-dd_HH-mm-ss");
    std::string folder = stem;
    for (int number = 2; Files::Exists(folder); ++number) folder = Format("{0}_{1}", stem, number);
    return folder;
}

}  // namespace

void uProblemReport::Open(std::string_view astrDescription) {
    if (Object()->IsActiveSelf()) return;
    mLog = RecentLog();
    // Must come before `SetActive(true)`, or the form itself could be in the picture.
    TakeScreenshot();
    // A problem may come before the title has loaded the texts.
    if (!sMGRGlobalString::IsExplicitInit()) sMGRGlobalString::InitExplicit();

    SetActive(true);
    _InputDescription->SetText(astrDescription);
    _LabelStatus->SetText("");
    _ObjSave->GetComponent<Button>()->SetEnabled(true);
}

void uProblemReport::TakeScreenshot() {
    mScreenshotPng.clear();
    try {
        // Without a window nothing is drawn until somebody asks for it. A first frame for the picture alone would start
        // the graphics, at a hundred times the cost of the report, to show a screen that nobody has seen.
        if (Window::HasContext()) mScreenshotPng = Screen::CapturePng();
    } catch (const std::exception& error) {
        mScreenshotPng.clear();
        Debug::LogWarning(Format("@@ Warning : No screenshot for the report : {0}", error.what()));
    }
    _Screenshot->SetTexture(mScreenshotPng.empty() ? nullptr : Image::Decode("screenshot", mScreenshotPng));
    _Screenshot->SetWidth(_Screenshot->Height() * Screen::Aspect());
}

void uProblemReport::OnClick_Save() {
    const std::string folder = NewReportFolder();
    const bool saved = WriteFiles(folder);
    _LabelStatus->SetText(LocalText(saved ? "report_saved" : "report_failed", folder));
    // Stays enabled after a failure so that the player can try again.
    _ObjSave->GetComponent<Button>()->SetEnabled(!saved);
}

// Stops at the first file that fails and leaves earlier ones in place; a missing screenshot counts
// as success.
bool uProblemReport::WriteFiles(const std::string& astrFolder) const {
    return Files::Write(astrFolder + "/description.txt", _InputDescription->Text()) &&
           Files::Write(astrFolder + "/log.txt", mLog) &&
           (mScreenshotPng.empty() || Files::Write(astrFolder + "/screenshot.png", mScreenshotPng));
}

void uProblemReport::OnClick_Close() {
    SetActive(false);
    _Screenshot->SetTexture(nullptr);
    mScreenshotPng = {};
    mLog = {};
}
