/*
 * Starts the app for a test, steps it frame by frame and shuts it down. Waiting here means running
 * frames, so things move on only inside Step, StepSeconds or StepUntil. The bundles and the
 * routine host are made on demand and kept by the fixture.
 */
#include "tests/support/engine_test.h"

#include "platform/control/control_channel.h"

// Starting from the present count leaves out exceptions that were logged before this test.
EngineTest::EngineTest(AppOptions options) : mExpectedExceptions(EngineLog::ExceptionCount()) {
    options.dataDir = mDataDir.Path();
    options.headless = true;
    if (!options.seed) options.seed = 1;
    // try_emplace keeps a value that the test has set itself.
    options.settings.try_emplace("Language", "en");
    options.settings.try_emplace("TimeZone", "UTC");
    options.settings.try_emplace("SkipTutorial", "true");
    App::Init(std::move(options));
}

EngineTest::~EngineTest() {
    // Shutdown comes first, so that exceptions logged during it count too.
    App::Shutdown();
    EXPECT_EQ(EngineLog::ExceptionCount(), mExpectedExceptions) << "logged exceptions";
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) App::Step();
}

void EngineTest::StepSeconds(double seconds) {
    // Half a second makes 30 frames.
    Step(RoundToInt(seconds / App::kFrameSeconds));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and before the deadline, so one that already
    // holds costs no frame.
    for (const double deadline = Time::Real() + seconds; !condition(); Step()) {
        if (Time::Real() >= deadline) return false;
    }
    return true;
}

Ref<SceneObject> EngineTest::Build(std::string_view xml, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = Template::Parse(xml).Instantiate(parent);
    if (!object) throw std::runtime_error("the template is faulty; see the log");
    return object;
}

void EngineTest::AddResources(ZipEntries files) {
    auto sources = Resources::Sources();
    sources.insert(sources.begin(), Bundle::FromEntries("test", std::move(files)));
    Resources::SetSources(std::move(sources));
    Theme::Reload();
}

std::shared_ptr<Bundle> EngineTest::OpenBundle(const std::string& name) {
    const auto zip = Files::Read(Files::ProgramFolder() + "/cdn/bundles/Android/" + name);
    return mBundles.emplace_back(Bundle::FromZip(name, zip.value()));
}

RoutineHandle EngineTest::Start(RoutineBase&& routine) {
    // The host is made once and persists, so that a scene change does not end its routines.
    if (!mHost) {
        mHost = SceneObject::Create("TestHost")->AddComponent<Component>();
        mHost->Object()->MakePersistent();
    }
    return mHost->StartRoutine(std::move(routine));
}

void EngineTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("VELLOMAR_SHOTS"))
        ControlChannel::Answer(Format(R"({{"do":"shot","file":"{0}/{1}.png"}})", folder, name));
}
