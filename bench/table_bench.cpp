// Table load must be linear (ten times the rows in at most twelve times the time), and lookups constant.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "data/tables/card_tables.h"
#include "data/tables/template_container.h"
#include "platform/core/text.h"

namespace {

constexpr int kFirstTID = 20'000'000;

/// The game loads a table once, but this loads and frees one thousands of times. By default the allocator then hands
/// the larger blocks back to the system after every load, and moves the limit at which it does so with each block it
/// frees: the time of one size came to depend on which size ran before it, by as much as a third. Keeping the memory
/// measures the load alone, the same way for both sizes.
const bool kKeepsFreedMemory = [] {
    constexpr int kLargeBlock = 16 << 20;
    constexpr int kKeptTop = 256 << 20;
    return mallopt(M_MMAP_THRESHOLD, kLargeBlock) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptTop) == 1;
}();

std::string CardTable(int64_t aRows) {
    std::string text = std::string(uCardTemplate::TABLE.cellCount - 1, '\t') + '\n';
    for (int i = 0; i < aRows; ++i) {
        text += Format(
            "{0}\tminion_{0}\tcard_{0}\t2\t0\t1\t406\t406\t1\tcard_{0}_desc\tCard_Atlas\tcard_{0}"
            "\t0\t1\t3\t4\t0\t0\t0\t0"
            "\t8196\tmodel/minions.minion_{0}\t\n",
            kFirstTID + i * 10);
    }
    return text;
}

void LoadCards(benchmark::State& state) {
    if (!kKeepsFreedMemory) state.SkipWithError("the allocator cannot be told to keep its memory");
    const std::string text = CardTable(state.range());
    for (auto _ : state) {
        MetaDualTemplateContainer<uCardTemplate> table;
        benchmark::DoNotOptimize(table.LoadDataFromText(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(LoadCards)->Arg(1'000)->Arg(10'000);

void FindCard(benchmark::State& state) {
    MetaDualTemplateContainer<uCardTemplate> table;
    table.LoadDataFromText(CardTable(state.range()));
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.GetTemplateByInt(kFirstTID + row * 10));
        if (++row == state.range()) row = 0;
    }
}
BENCHMARK(FindCard)->Arg(1'000)->Arg(10'000);

}  // namespace
