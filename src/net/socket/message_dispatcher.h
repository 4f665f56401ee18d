// Decodes each received frame and hands it to the one handler of its packet id.
#pragma once

#include <map>
#include <typeindex>

#include "platform/core/callback.h"
#include "proto/proto_message.h"

class InvalidMessageDispatcherException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class BufferOverflowException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class InvalidIOException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class InvalidMessageException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class InvalidProtocolException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class ProtocolNotFoundException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A handler bound to its container. It is empty once the container is gone.
struct MessageDelegate {
    /// For an overloaded member, name the message: `MessageDelegate::Of<pack_SNP_PING>(this, &X::recv_process)`.
    template <class Message, class Container, class Owner, class Result>
    static MessageDelegate Of(Container* aContainer, Result (Owner::*aHandler)(const Message&)) {
        static_assert(std::is_void_v<Result>, "a handler's return type must be void");
        static_assert(std::is_base_of_v<ProtoPacket, Message>, "in a handler the parameter must be protobuf message");
        return {
            Message::kPacketId, &typeid(Message), {aContainer, [aContainer, aHandler](const ProtoMessage& aMessage) {
                                                       (aContainer->*aHandler)(static_cast<const Message&>(aMessage));
                                                   }}};
    }

    E_PACKET mId;
    const std::type_info* mType;
    Callback<void(const ProtoMessage&)> original;
};

/// A `Tracked` object that handles server messages. One that is destroyed counts as removed.
class IMessageContainer {
public:
    virtual std::vector<MessageDelegate> MessageHandlers() = 0;

protected:
    ~IMessageContainer() = default;
};

/// Every failure is thrown to the caller.
class IMessageDispatcher : public Tracked {
public:
    virtual ~IMessageDispatcher() = default;
    /// Gives the number of handlers added. Those before a conflict stay.
    virtual int AddContainer(const Ref<IMessageContainer>& aContainer) = 0;
    /// Gives the number removed.
    virtual int RemoveContainer(const Ref<IMessageContainer>& aContainer) = 0;
    /// Id 0 is ignored.
    virtual void Invoke_raw(int aProtocol, std::string_view aPacket) = 0;
    /// The same for a message that is decoded already, as a part of a batch is.
    virtual void Invoke_decoded(int aProtocol, const ProtoMessage& aMessage) = 0;
};

class uMessageDispatcher : public IMessageDispatcher {
public:
    int AddContainer(const Ref<IMessageContainer>& aContainer) override;
    int RemoveContainer(const Ref<IMessageContainer>& aContainer) override;
    void Invoke_raw(int aProtocol, std::string_view aPacket) override;
    void Invoke_decoded(int aProtocol, const ProtoMessage& aMessage) override;

protected:
    struct Registration {
        Ref<IMessageContainer> mContainer;
        MessageDelegate mHandler;
    };

    virtual void Register(const Registration& aRegistration);
    virtual std::string DescribeConflict(const MessageDelegate& aHandler) const;
    virtual std::string DescribeUnknown(int aProtocol, size_t aLength) const;

private:
    /// Throws for an id without a handler.
    MessageDelegate HandlerOf(int aProtocol, size_t aLength) const;

    std::map<int, Registration> mDispatcherDic;
};

/// A variant that can also deliver a message that is already decoded. The game does not use it.
class uMessageDispatcher_single_reflection final : public uMessageDispatcher {
public:
    /// Only `Invoke` forgets the container; frames still reach it.
    int RemoveContainer(const Ref<IMessageContainer>& aContainer) override;
    /// Gives the number of handlers called.
    int Invoke(const ProtoMessage& aMessage, bool targetUnsafe = false);
    void Update() {}

private:
    void Register(const Registration& aRegistration) override;
    std::string DescribeConflict(const MessageDelegate& aHandler) const override;
    std::string DescribeUnknown(int aProtocol, size_t aLength) const override;

    std::vector<Registration> mHandlersByType;
};
