#pragma once

#include "platform/scene/component.h"

struct BindContext;

/// What a control calls: handlers bound by name, whose arguments can be replaced, and then callbacks.
/// A template writes it as `NamedCall`s with ";" between them. A copy takes only those bound by name.
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList& other) : calls(other.calls) {}
    HandlerList& operator=(const HandlerList& other);

    void Add(NamedCall call) { calls.push_back(std::move(call)); }
    void Add(Action callback) { mCallbacks.Add(std::move(callback)); }
    void Remove(const Action& callback) { mCallbacks.Remove(callback); }
    /// Replaces all that is there.
    void Set(NamedCall call);
    void Set(Action callback);
    void Clear();
    bool IsEmpty() const { return calls.empty() && mCallbacks.IsEmpty(); }

    /// Handlers bound by name get `extra` after their own arguments.
    void operator()(const HandlerArgs& extra = {}) const;

    std::vector<NamedCall> calls;

    FIELDS(calls);

private:
    CallbackList<> mCallbacks;
};

void ReadFieldText(std::string_view text, HandlerList& value, const BindContext& context);
