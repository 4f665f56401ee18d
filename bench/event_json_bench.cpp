// A battle event's JSON text into its record, against a bare parse and against a general JSON library.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include "battle/model/actor_status.h"

namespace {

const std::string kStatus =
    R"({"type":2,"oid":0,"hp":27,"mp":3,"gold":140,"cellpos":4,"eff":2048,)"
    R"("sbase":{"hp":30,"mp":4,"a_power":2,"m_power":0,"armor":0},"sitem":{"hp":0,"mp":1,"a_power":1,"m_power":0,"armor":1},)"
    R"("sbuff":{"hp":0,"mp":0,"a_power":2,"m_power":0,"armor":0},"items":[50010040,0,0,0],"buffs":[7]})";

void Ours(benchmark::State& state) {
    for (auto _ : state) uJsonParser::Deserialize<uActorStatus>(kStatus)->ClearReturn();
}
BENCHMARK(Ours);

void BareSimdjson(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(parser.parse(kStatus.data(), kStatus.size()));
}
BENCHMARK(BareSimdjson);

void Nlohmann(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(kStatus));
}
BENCHMARK(Nlohmann);

}  // namespace
