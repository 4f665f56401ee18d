// The drawn frame against one screen-sized textured quad, and the cost of a frame without input, on the gallery.
#include "bench/support/frames.h"
#include "platform/app/app.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kOneQuad = R"(
<object name="Baseline">
  <Camera/>
  <MeshRenderer shape="Quad" size="3.5556 2" image="ui/backdrop"/>
</object>)";

/// A headless game at 1280 x 720.
class HeadlessGame {
public:
    HeadlessGame() {
        AppOptions options;
        options.dataDir = mFolder.Path();
        options.headless = true;
        App::Init(options);
    }
    ~HeadlessGame() { App::Shutdown(); }

private:
    TempFolder mFolder;
};

void DrawOneQuad(benchmark::State& state) {
    const HeadlessGame game;
    Template::Parse(kOneQuad).Instantiate();
    MeasureFrames(state, true);
}

void Gallery(benchmark::State& state, bool drawn) {
    const HeadlessGame game;
    if (!Scenes::LoadNow("ui_gallery")) return state.SkipWithError("the gallery did not load");
    MeasureFrames(state, drawn);
}

BENCHMARK(DrawOneQuad)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Gallery, Drawn, true)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Gallery, Idle, false)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
