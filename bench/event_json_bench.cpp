// The event texts of a whole match, and its actor status lists alone, into their records, against a bare parse and
// against a general JSON library.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include "battle/events/card_events.h"
#include "battle/events/combat_events.h"
#include "battle/events/dice_events.h"
#include "battle/events/summon_events.h"
#include "battle/events/turn_events.h"
#include "battle/model/card_status.h"
#include "battle/model/impact_data.h"
#include "battle/model/json_records.h"
#include "battle/processor/game_event_processor.h"
#include "platform/core/files.h"
#include "standin/battle/rules/opponent.h"

namespace {

using Reader = void (*)(const std::string&);

// For texts that hold one record. `ClearReturn` is called within the timed work, so its cost
// counts too.
template <class T>
void ReadOne(const std::string& text) {
    uJsonParser::Deserialize<T>(text)->ClearReturn();
}

// For texts whose top level is an array: each element becomes a record of its own, and an empty
// array gives none.
template <class T>
void ReadList(const std::string& text) {
    for (const auto& record : FromJson<std::vector<std::shared_ptr<T>>>(text)) record->ClearReturn();
}

using Index = uGameEventProcessor::E_PACKET_INDEX::Index;
using enum Index;

/// The kinds that make up nearly all of a match's text.
const std::map<Index, Reader> kReaders = {
    {ePI_UPDATE_STAT, ReadList<uActorStatus>},       {ePI_CARD_STATUS, ReadList<uCardStatus>},
    {ePI_GAME_STAT, ReadList<uGameStatus>},          {ePI_START_TURN, ReadOne<uEvent_StartTurn>},
    {ePI_DRAW_CARD, ReadOne<uEvent_DrawCard>},       {ePI_END_OF_TURN, ReadOne<uEvent_EndOfTurn>},
    {ePI_DICE_DISPLAY, ReadOne<uEvent_DiceDisplay>}, {ePI_CHAMP_MOVE, ReadOne<uEvent_ChampMove>},
    {ePI_SUMMON_DO, ReadOne<uEvent_SummonMinion>},   {ePI_BATTLE, ReadOne<uEvent_Battle>},
    {ePI_DO_SKILL, ReadOne<uImpactDataClass>},       {ePI_SKILL_DMG, ReadOne<uImpactData_Dmg>},
    {ePI_SKILL_BUFF, ReadOne<uImpactData_Buff>},     {ePI_SKILL_HEAL, ReadOne<uImpactData_Heal>},
};

// Carries its reader along, so that the timed loop needs no lookup in `kReaders`.
struct Text {
    std::string json;
    Reader read;
    Index index;
};

/// Two automatic players on the stand-in's rules.
std::vector<Text> RecordMatch() {
    const Tables tables(Files::ProgramFolder() + "/cdn/tables");
    // The fixed seeds, here and in the match, are there to give each benchmark the same texts. The
    // drafts and the moves draw from this one `dice`, so the order of those calls is part of the
    // result; the braces around the lineups fix it as draft 1, then draft 2.
    Dice dice(1);
    const auto draft = [&](int champion) { return rules::DraftLineup(tables, dice, champion, E_CARD_GRADE::e_LEGEND); };
    rules::Match match(tables, {.lineups = {draft(1), draft(2)}, .seed = 1});
    while (match.GetPhase() != rules::Phase::Over) PlayOneMove(match, match.WaitsFor(0) ? 0 : 1, dice);

    std::vector<Text> texts;
    for (const rules::Event& event : match.TakeEvents()) {
        const auto reader = kReaders.find(static_cast<Index>(event.index));
        // Kinds without a reader are dropped here, before any parser is chosen, so all three
        // parsers get the same set.
        if (reader != kReaders.end()) texts.push_back({event.json, reader->second, reader->first});
    }
    return texts;
}

/// All of the match's texts, or only the actor status lists, the most frequent and most nested of them.
enum class Texts { Match, Status };

// Recording and filtering come before the loop and are not timed. One iteration parses the whole
// list, so the reported time is for all the texts; divide it by the `events` counter for the time
// of one.
void Measure(benchmark::State& state, Texts which, const auto& parse) {
    std::vector<Text> texts = RecordMatch();
    if (which == Texts::Status) std::erase_if(texts, [](const Text& text) { return text.index != ePI_UPDATE_STAT; });
    // `for_each` takes `parse` by value. A parser with state must therefore be captured by
    // reference, as in `BareSimdjson`.
    for (auto _ : state) std::ranges::for_each(texts, parse);
    state.counters["events"] = static_cast<double>(texts.size());
}

void Ours(benchmark::State& state, Texts which) {
    // The full way, from the text to filled records, where the two rivals below stop at a generic
    // document.
    Measure(state, which, [](const Text& text) { text.read(text.json); });
}

void BareSimdjson(benchmark::State& state, Texts which) {
    // One parser for the whole run, so its buffers are reused from text to text. Each result lives
    // in the parser and is gone with the next parse, which is fine here as none is read.
    simdjson::dom::parser parser;
    Measure(state, which, [&](const Text& text) { benchmark::DoNotOptimize(parser.parse(text.json)); });
}

// Builds a tree of its own for each text and frees it again, both within the timed work.
void Nlohmann(benchmark::State& state, Texts which) {
    Measure(state, which, [](const Text& text) { benchmark::DoNotOptimize(nlohmann::json::parse(text.json)); });
}

// The middle argument only ends the name, as in `Ours/match`; the last one picks the texts.
BENCHMARK_CAPTURE(Ours, match, Texts::Match);
BENCHMARK_CAPTURE(BareSimdjson, match, Texts::Match);
BENCHMARK_CAPTURE(Nlohmann, match, Texts::Match);
BENCHMARK_CAPTURE(Ours, status, Texts::Status);
BENCHMARK_CAPTURE(BareSimdjson, status, Texts::Status);
BENCHMARK_CAPTURE(Nlohmann, status, Texts::Status);

}  // namespace
