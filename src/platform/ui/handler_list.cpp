/*
 * Runs and edits a list's named calls and callbacks, and reads the named ones from template text.
 */
#include "platform/ui/handler_list.h"

#include "platform/core/text.h"
#include "platform/scene/registry.h"

// The target keeps its own callbacks; just its named calls are replaced.
HandlerList& HandlerList::operator=(const HandlerList& other) {
    calls = other.calls;
    return *this;
}

void HandlerList::Set(NamedCall call) {
    Clear();
    Add(std::move(call));
}

void HandlerList::Set(Action callback) {
    Clear();
    Add(std::move(callback));
}

void HandlerList::Clear() {
    calls.clear();
    mCallbacks.Clear();
}

void HandlerList::operator()(const HandlerArgs& extra) const {
    // Copies are run, so a handler may change this list meanwhile; the change counts from the next
    // run.
    const auto named = calls;
    const auto callbacks = mCallbacks;
    for (const NamedCall& call : named) {
        if (call) call(extra);
    }
    callbacks();
}

void ReadFieldText(std::string_view text, HandlerList& value, const BindContext& context) {
    value.calls.clear();
    // Blank pieces are dropped, so a trailing ";" adds no empty call.
    for (const std::string& call : SplitWords(text, ";")) {
        if (!Trim(call).empty()) ReadFieldText(Trim(call), value.calls.emplace_back(), context);
    }
}
