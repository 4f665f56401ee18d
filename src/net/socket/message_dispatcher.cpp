/*
 * Routes each server message to the handler registered for it. `AddContainer` asks a container for
 * its handlers and passes them to `Register`, which keeps one per packet id; both `Invoke_`
 * methods find theirs through `HandlerOf`. The reflection variant also keeps a list that it
 * searches by message type, and may call several handlers for one message.
 */
#include "net/socket/message_dispatcher.h"

#include "frame/log/debug.h"
#include "platform/core/type_name.h"
#include "proto/proto_serializer.h"

namespace {

void RequireContainer(const Ref<IMessageContainer>& container) {
    if (!container) throw std::invalid_argument("instance");
}

}  // namespace

int uMessageDispatcher::AddContainer(const Ref<IMessageContainer>& aContainer) {
    RequireContainer(aContainer);
    // Entries whose container is gone still occupy their ids, and would make `Register` refuse a
    // new container for the same packets.
    std::erase_if(mDispatcherDic, [](const auto& entry) { return !entry.second.mContainer; });
    const std::vector<MessageDelegate> handlers = aContainer->MessageHandlers();
    for (const MessageDelegate& handler : handlers) Register({aContainer, handler});
    return static_cast<int>(handlers.size());
}

void uMessageDispatcher::Register(const Registration& aRegistration) {
    // `emplace` leaves an existing entry as it is, so the first handler keeps the id and the
    // second one throws.
    if (!mDispatcherDic.emplace(ToInt(aRegistration.mHandler.mId), aRegistration).second) {
        throw InvalidMessageDispatcherException(DescribeConflict(aRegistration.mHandler));
    }
}

// Returns how many handlers were removed, 0 for a container that has none here.
int uMessageDispatcher::RemoveContainer(const Ref<IMessageContainer>& aContainer) {
    RequireContainer(aContainer);
    return static_cast<int>(
        std::erase_if(mDispatcherDic, [&](const auto& entry) { return entry.second.mContainer == aContainer; }));
}

MessageDelegate uMessageDispatcher::HandlerOf(int aProtocol, size_t aLength) const {
    const auto entry = mDispatcherDic.find(aProtocol);
    // An entry that outlived its container is treated like an unknown id, so no handler is called
    // on a dead object.
    if (entry == mDispatcherDic.end() || !entry->second.mContainer) {
        throw InvalidMessageDispatcherException(DescribeUnknown(aProtocol, aLength));
    }
    return entry->second.mHandler;  // a copy: it may unregister itself
}

void uMessageDispatcher::Invoke_raw(int aProtocol, std::string_view aPacket) {
    if (aProtocol == 0) return;
    const MessageDelegate handler = HandlerOf(aProtocol, aPacket.size());
    // The bytes carry no type here: the handler found by id decides what they are decoded as.
    handler.original(*KXProtoSerializer::Decode(aPacket, *handler.mType));
}

void uMessageDispatcher::Invoke_decoded(int aProtocol, const ProtoMessage& aMessage) {
    if (aProtocol == 0) return;
    const MessageDelegate handler = HandlerOf(aProtocol, 0);
    // Compares the exact type, so even a message derived from the handler's type is refused.
    if (*handler.mType != typeid(aMessage)) {
        throw InvalidMessageDispatcherException(
            Format("{0} is no {1}", TypeName(typeid(aMessage)), TypeName(*handler.mType)));
    }
    handler.original(aMessage);
}

std::string uMessageDispatcher::DescribeConflict(const MessageDelegate& aHandler) const {
    return "not allowed multi dispatcher: " + EnumName(aHandler.mId);
}

std::string uMessageDispatcher::DescribeUnknown(int aProtocol, size_t aLength) const {
    return Format("cant find dispatcher................aProtocol : {0} aPacket.Length : {1}", aProtocol, aLength);
}

void uMessageDispatcher_single_reflection::Register(const Registration& aRegistration) {
    // Goes first because it throws on a taken id; the list then gets only registrations that were
    // accepted.
    uMessageDispatcher::Register(aRegistration);
    mHandlersByType.push_back(aRegistration);
    Debug::Log(
        Format("-- Packet Code : {0} {1} was added.", ToInt(aRegistration.mHandler.mId), aRegistration.mHandler.mId));
}

int uMessageDispatcher_single_reflection::RemoveContainer(const Ref<IMessageContainer>& aContainer) {
    RequireContainer(aContainer);
    return static_cast<int>(
        std::erase_if(mHandlersByType, [&](const Registration& each) { return each.mContainer == aContainer; }));
}

int uMessageDispatcher_single_reflection::Invoke(const ProtoMessage& aMessage, bool) {
    int called = 0;
    // Walks a copy, so a handler may add or remove containers without upsetting the loop. The
    // container is checked right before each call, which skips one that an earlier handler has
    // destroyed. Without a match the result is 0, not an exception.
    for (const Registration& each : std::vector(mHandlersByType)) {
        if (!each.mContainer || *each.mHandler.mType != typeid(aMessage)) continue;
        each.mHandler.original(aMessage);
        ++called;
    }
    return called;
}

std::string uMessageDispatcher_single_reflection::DescribeConflict(const MessageDelegate& aHandler) const {
    return TypeName(*aHandler.mType) + " is duplicated.";
}

std::string uMessageDispatcher_single_reflection::DescribeUnknown(int, size_t) const {
    return "cant find dispatch.";
}
