// Paging, filtering and searching a book of 5,000 cards: each, with the frame that follows, must fit in one frame.
#include <benchmark/benchmark.h>

#include "account/records/card_info.h"
#include "frame/widgets/page_ui.h"
#include "lobby/deck/deck_edit_ui.h"
#include "platform/core/files.h"
#include "tests/support/lobby_test.h"

namespace {

// Minion copies take the TIDs 30000000 to 30004999, and the count check in `LargeBook` uses the
// same `kCards`.
constexpr int kCards = 5000, kFirstTID = 30000000;
constexpr size_t kTypeColumn = 3;

/// The sample table, and copies of its minions under new TIDs.
std::string LargeCardTable() {
    std::string table = Files::Read(Files::ProgramFolder() + "/cdn/tables/Card.txt").value();
    std::vector<std::vector<std::string>> minions;
    for (const std::string& line : SplitWords(table, "\r\n")) {
        // `cells` is moved only once the row has passed both tests. The 999 test matches a whole
        // cell with a tab on either side, so a longer number that contains 999 does not drop the
        // row.
        if (auto cells = Split(line, '\t'); cells[kTypeColumn] == "2" && !Contains(line, "\t999\t"))
            minions.push_back(std::move(cells));
    }
    // Without a closing line break the first copy would run on from the last sample row.
    if (!table.ends_with('\n')) table += '\n';
    for (int i = 0; i < kCards; ++i) {
        // A reference, so the row is overwritten in place. That does no harm: both changed cells
        // are set anew on each use. With 40 minions, copy 40 takes row 0 again, under TID
        // 30000040.
        auto& cells = minions[i % minions.size()];
        cells[0] = ToText(kFirstTID + i);
        cells[1] = Format("copy_{0}", i);
        table += Join(cells, "\t") + "\n";
    }
    return table;
}

struct LargeBook : LobbyTest {
    LargeBook() {
        WriteTable(uCardTemplate::TABLE.TXT_FILEPATH, LargeCardTable());
        EnterLobby();
        // Stops the program if the copies did not reach the inventory, since times from a small
        // book would say nothing.
        if (Player()->PlayerItemInventory.GetCount<uCardInfo>() < kCards) throw std::runtime_error("the book is small");
        GoTo("Decks");
        Tap("Minions/Off");
        Settle();
    }
    void TestBody() override {}

    static Ref<SceneObject> Editor() { return Find<uDeckEditUI>()->Object(); }
};

// `act` is copied into the registered function, which runs only in `RunSpecifiedBenchmarks`, long
// after this call has returned.
void Measure(const char* name, std::function<void(int)> act) {
    const auto run = [act](benchmark::State& state) {
        // Untimed, so that no measurement starts with the filter that an earlier one left.
        LargeBook::Editor()->Send("OnClick_Reset_Filter");
        int turn = 0;
        for (auto _ : state) {
            act(turn++);
            App::Frame(App::kFrameSeconds);
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(100)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const LargeBook book;
    const Ref<SceneObject> editor = LargeBook::Editor();
    const Ref<uPageUI> pager = editor->GetComponentInChildren<uPageUI>();
    const Ref<SceneObject> costTwo = editor->Find("Edit/Filters/Cost/2");

    // The frame alone, to be taken off the other three.
    Measure("Book/Idle", [](int) {});
    // The actions hold locals of `main` by reference, which is sound because the benchmarks run
    // before `main` returns.
    Measure("Book/Page", [&](int) { pager->RightPage(false); });
    Measure("Book/Filter", [&](int) { editor->Send("Toggle_Filter", {costTwo}); });
    Measure("Book/Search", [&](int turn) {
        // The text alternates, so that no turn repeats the search of the one before.
        editor->Send("Input_Search_Text", {std::string(turn % 2 == 0 ? "damage" : "deal enemy")});
    });
    benchmark::RunSpecifiedBenchmarks();
}
