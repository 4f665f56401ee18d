// Messages that a server pushes to the device.
#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/core/fields.h"
#include "platform/scene/routine.h"

struct PushMessage {
    std::string from;
    std::string id;

    FIELDS(from, id);
};

/// Locally, subscriptions are recorded in "services/push.log", and messages wait in "services/push_inbox.json" as
/// `{"messages":[{"from":"","id":""}]}`. The setting "PushOutcome" can withhold the registration.
class Push {
public:
    /// Registers the device and delivers the messages that wait for it.
    static Routine Register(Callback<void(const std::string&)> onToken, Callback<void(const PushMessage&)> onMessage);
    static void Subscribe(const std::string& topic);
};
