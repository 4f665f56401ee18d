// Runs a step when a scope is left. In a routine that includes its being stopped, when its object may be gone.
#pragma once

#include <utility>

template <class Step>
class ScopeExit {
public:
    explicit ScopeExit(Step step) : mStep(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { mStep(); }

private:
    Step mStep;
};
