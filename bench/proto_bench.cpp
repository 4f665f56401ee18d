// Our codec against libprotobuf, on the same messages. As in the game, each round makes a new body or message.
#include <benchmark/benchmark.h>
#include <peer.pb.h>

#include "proto/packet_frame.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "proto/server_messages.h"

namespace {

namespace peer = KX_Packet_Proto;

// JSON that travels as a plain string inside the messages, so neither codec looks into it.
const std::string kStatus = R"({"type":2,"oid":1,"hp":30,"mp":4,"gold":7,"cellpos":11,"eff":0,"items":[101,204]})";
const std::vector<int> kDeck = {1001, 1002, 1007, 1012, 2003, 2004, 2010, 3001, 3002, 3015};

pack_LNP_SKILL Skill() {
    pack_LNP_SKILL skill;
    skill.cid = 12;
    skill.skill_id = 300;
    skill.select_type = 4;
    skill.target_idx = -1;
    return skill;
}

pack_LNP_MATCHING_RANK Matching() {
    pack_LNP_MATCHING_RANK matching;
    matching.user_uid = -1009;
    matching.user_vid = "100000482913";
    matching.match_key = "5d41402abc4b2a76b9719d911017c592";
    matching.champ_type = 3;
    return matching;
}

pack_SNP_COMMON_JSON Batch() {
    pack_SNP_COMMON_JSON batch;
    batch.ids = {111, 122, 117, 106, 122, 117, 85, 112};
    // One text for each id: eight of both.
    batch.packets.assign(batch.ids.size(), kStatus);
    return batch;
}

pack_SNP_RECONN_INFO Snapshot() {
    SHOT_CHAMP_STAT champion;
    champion.nick_name = "Marigold";
    champion.status = kStatus;
    champion.hand_cards = kStatus + kStatus;
    champion.deck = kDeck;
    SHOT_MINION_STAT minion;
    minion.tid = 2003;
    minion.status = kStatus;

    pack_SNP_RECONN_INFO snapshot;
    // The status text comes twelve times in all: three times in each of two champions (once as
    // status, twice in the hand) and once in each of six minions.
    snapshot.players.assign(2, champion);
    snapshot.minions.assign(6, minion);
    snapshot.cells.assign(20, 1);
    snapshot.room_id = "room-20481";
    snapshot.map_name = "stage_001";
    return snapshot;
}

// `aWork` is copied into the registered function, as it runs long after `Time` has returned.
void Time(const std::string& aName, auto aWork) {
    benchmark::RegisterBenchmark(aName.c_str(), [aWork](benchmark::State& state) {
        for (auto _ : state) aWork();
    });
}

// `Theirs` must be named by the caller, while `Ours` follows from the argument.
template <class Theirs, class Ours>
void Race(const std::string& aName, const Ours& aOurs) {
    // Our own encoding fills libprotobuf's message, so both sides work on the same content without
    // a second set of sample values.
    const std::string body = KXProtoSerializer::Encode(aOurs);
    Theirs theirs;
    theirs.ParseFromString(body);

    // The captures are by value because the locals of `Race` are gone when the benchmarks run.
    Time("Encode/" + aName + "/ours", [aOurs] { benchmark::DoNotOptimize(KXProtoSerializer::Encode(aOurs)); });
    Time("Encode/" + aName + "/libprotobuf", [theirs] { benchmark::DoNotOptimize(theirs.SerializeAsString()); });
    Time("Decode/" + aName + "/ours", [body] { benchmark::DoNotOptimize(KXProtoSerializer::Decode<Ours>(body)); });
    Time("Decode/" + aName + "/libprotobuf", [body] {
        // Made within the timed work, since a message that is parsed into again could reuse its
        // memory.
        Theirs message;
        benchmark::DoNotOptimize(message.ParseFromString(body));
    });
}

// The value serves only to run the lambda while globals are initialised, before `main`. It must
// stay below `kStatus` and `kDeck`: globals of one source file are initialised in order, and the
// samples read both.
const bool kRacesRegistered = [] {
    Race<peer::pack_LNP_SKILL>("Skill", Skill());
    Race<peer::pack_LNP_MATCHING_RANK>("Matching", Matching());
    Race<peer::pack_SNP_COMMON_JSON>("Batch", Batch());
    Race<peer::pack_SNP_RECONN_INFO>("Snapshot", Snapshot());
    return true;
}();

/// The time for a byte must not grow with the stream: neither one large frame in small reads, nor many frames in one.
void Cut(benchmark::State& aState, const std::string& aStream, std::size_t aReadSize) {
    for (auto _ : aState) {
        // A new cutter for each pass, so no bytes of the last one are left over.
        FrameCutter cutter;
        std::vector<uPacketData> frames;
        // `substr` shortens the last read: a stream of 10 bytes in reads of 4 gives 4, 4 and 2.
        // The read size must be above zero, or the loop would not advance.
        for (std::size_t at = 0; at < aStream.size(); at += aReadSize) {
            benchmark::DoNotOptimize(cutter.Feed(std::string_view(aStream).substr(at, aReadSize), frames));
        }
    }
    // Turns the times into bytes per second, which should stay level as the argument grows.
    aState.SetBytesProcessed(aState.iterations() * static_cast<std::int64_t>(aStream.size()));
}

void CutOneFrameBytewise(benchmark::State& aState) {
    // The argument counts the bytes of the body, and each of the frame's bytes is a `Feed` of its
    // own.
    Cut(aState, MakeFrame(E_PACKET::SNP_MSG, std::string(aState.range(), 'x')), 1);
}
BENCHMARK(CutOneFrameBytewise)->Arg(10000)->Arg(100000)->Arg(1000000);

void CutManyFramesAtOnce(benchmark::State& aState) {
    std::string stream;
    for (int i = 0; i < aState.range(); ++i) stream += EncodeFrame(Skill());
    // The read size is the whole stream, so `Feed` is called once a pass.
    Cut(aState, stream, stream.size());
}
BENCHMARK(CutManyFramesAtOnce)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
