// The fixture for tests that run frames: a headless engine with a data folder of its own.
#pragma once

#include <gmock/gmock.h>

#include "platform/app/app.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

/// A logged exception that the test did not expect fails it.
class EngineTest : public testing::Test {
protected:
    /// `options` may set a screen size or settings.
    explicit EngineTest(AppOptions options = {});
    ~EngineTest() override;

    static void Step(int frames = 1);
    /// In real seconds, that is, sixty frames each.
    static void StepSeconds(double seconds);
    /// Runs frames until the condition holds; false after that many seconds.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Instantiates a template given as text. Throws when it is faulty.
    static Ref<SceneObject> Build(std::string_view xml, const Ref<SceneObject>& parent = {});
    /// Adds built-in files (by path with extension), hiding the real ones.
    static void AddResources(ZipEntries files);
    /// Opens a packed bundle, such as "ui/cardillust", until the test ends.
    std::shared_ptr<Bundle> OpenBundle(const std::string& name);
    /// Starts a routine on a persistent object.
    RoutineHandle Start(RoutineBase&& routine);
    /// Saves a picture, when the environment's VELLOMAR_SHOTS names a folder.
    static void Shot(std::string_view name);
    void ExpectExceptions(int count) { mExpectedExceptions += count; }

    TempFolder mDataDir;
    LogCapture mLog;

private:
    std::vector<std::shared_ptr<Bundle>> mBundles;
    Ref<Component> mHost;
    int mExpectedExceptions = 0;
};
