// The first byte picks a type; the rest is its body. Whatever decodes must encode to a body that stands unchanged.
#include <cstdint>
#include <cstdlib>

#include "proto/proto_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    if (aSize == 0) return 0;
    const int key = aData[0] % KXProtoSerializer::kTypeCount;
    std::unique_ptr<ProtoMessage> message;
    try {
        message = KXProtoSerializer::Deserialize(key, nullptr, {reinterpret_cast<const char*>(aData) + 1, aSize - 1});
    } catch (const ProtoError&) {
        return 0;
    }
    const std::string body = KXProtoSerializer::Encode(*message);
    if (KXProtoSerializer::Encode(*KXProtoSerializer::Deserialize(key, nullptr, body)) != body) std::abort();
    return 0;
}
