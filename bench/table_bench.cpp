// Table load must be linear (ten times the rows in at most twelve times the time), and lookups constant.
#include <benchmark/benchmark.h>

#include "data/tables/card_tables.h"
#include "data/tables/template_container.h"
#include "platform/core/text.h"

namespace {

constexpr int kFirstTID = 20'000'000;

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
