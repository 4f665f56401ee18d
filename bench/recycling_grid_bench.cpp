// A frame of a scrolling list must cost the same whatever the list's length.
#include <benchmark/benchmark.h>

#include "platform/app/app.h"
#include "platform/scene/scenes.h"
#include "platform/ui/recycling_grid.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr float kUnitsPerFrame = 40;
// A sweep covers up to 200 x 40 = 8,000 units before it turns.
constexpr int kFramesPerSweep = 200;

void ScrollRows(benchmark::State& state) {
    const TempFolder folder;
    AppOptions options;
    options.dataDir = folder.Path();
    options.headless = true;
    App::Init(options);
    Scenes::LoadNow("ui_gallery");
    App::Frame(App::kFrameSeconds);

    const auto list = Scenes::FindComponent<RecyclingGrid>();
    // The gallery's own entries go first, so that the count is exactly the argument.
    list->Clear();
    while (list->Count() < state.range(0)) list->Add(std::make_shared<IReuseCellData>());
    list->ScrollTo(list->Count());

    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 199 give 0 and go back, 200 to 399 give 1 and go forward. Back comes first
        // because the list starts at its end.
        const bool back = frame++ / kFramesPerSweep % 2 == 0;
        list->GetScrollView()->MoveBy({0, back ? -kUnitsPerFrame : kUnitsPerFrame});
        // Holds a list that is shorter than a sweep at its edge.
        list->GetScrollView()->KeepInBounds();
        App::Frame(App::kFrameSeconds);
    }
    // The cells that exist, not the entries: about the same number for both lengths if cells are
    // reused.
    state.counters["cells"] = list->Object()->ChildCount();
    App::Shutdown();
}

BENCHMARK(ScrollRows)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
