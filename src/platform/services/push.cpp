/*
 * Registers by handing out a token and then emptying the inbox file into the message callback;
 * subscriptions just go to a journal.
 */
#include "platform/services/push.h"

#include "platform/core/random.h"
#include "platform/services/local_service.h"

namespace {

constexpr const char* kInboxFile = "push_inbox.json";

struct Inbox {
    std::vector<PushMessage> messages;

    FIELDS(messages);
};

}  // namespace

Routine Push::Register(Callback<void(const std::string&)> onToken, Callback<void(const PushMessage&)> onMessage) {
    co_await NextFrame();
    if (!LocalService::NextFault("PushOutcome").empty()) co_return;
    // Each successful registration gives a new token, before any message is delivered.
    onToken(NewGuid());
    const Inbox inbox = LocalService::Load<Inbox>(kInboxFile);
    // The messages are already in memory. Removing the file before delivery keeps a later
    // registration from delivering them again.
    Files::Remove(LocalService::PathOf(kInboxFile));
    for (const PushMessage& message : inbox.messages) onMessage(message);
}

void Push::Subscribe(const std::string& topic) {
    LocalService::Record("push.log", "subscribe " + topic);
}
