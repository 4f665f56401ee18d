// Callbacks that hold their object weakly and can be compared, and lists of them. Main thread only.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/core/ref.h"

template <class Signature>
class Callback;

/// Made from `{this, &Class::Member}`, from `{this, lambda}`, or from a plain function or lambda.
/// The first two do nothing once the object is gone; so does an empty callback. Two bindings of one member to one
/// object are equal; a lambda equals only copies of its own callback. It may be replaced while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
    Callback(Function function) : mTarget(std::make_shared<Target>(std::move(function))) {
        if constexpr (std::is_pointer_v<Function>) Identify(function);
    }

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : mOwner(owner->GetLifeline()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            mTarget = std::make_shared<Target>([owner, function](Args... args) {
                return static_cast<Result>((owner->*function)(std::forward<Args>(args)...));
            });
            Identify(function);
        } else {
            mTarget = std::make_shared<Target>(std::move(function));
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    /// False when empty, or when the object is gone.
    explicit operator bool() const { return mTarget && !mOwner.IsCut(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = mTarget;
        return running->function(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        if (mTarget == other.mTarget) return true;
        return mTarget && other.mTarget && mOwner == other.mOwner && mTarget->identified && other.mTarget->identified &&
               std::memcmp(mTarget->identity, other.mTarget->identity, sizeof mTarget->identity) == 0;
    }

private:
    struct Target {
        template <class Function>
        explicit Target(Function callable) : function(std::move(callable)) {}

        std::function<Result(Args...)> function;
        std::byte identity[16] = {};
        bool identified = false;
    };

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof mTarget->identity);
        std::memcpy(mTarget->identity, &pointer, sizeof pointer);
        mTarget->identified = true;
    }

    std::shared_ptr<Target> mTarget;
    Lifeline mOwner;
};

using Action = Callback<void()>;

/// Listeners in the order of registration. A call runs those present when it began; one that throws is logged.
template <class... Args>
class CallbackList {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(Edit(), [](const Listener& present) { return !present; });
        if (listener) mListeners->push_back(std::move(listener));
    }
    /// Removes the newest equal registration.
    void Remove(const Listener& listener) {
        auto& listeners = Edit();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }
    void Clear() { mListeners.reset(); }

    bool Contains(const Listener& listener) const {
        return mListeners && std::find(mListeners->begin(), mListeners->end(), listener) != mListeners->end();
    }
    bool IsEmpty() const {
        return !mListeners ||
               std::none_of(mListeners->begin(), mListeners->end(), [](const Listener& each) { return bool(each); });
    }

    void operator()(Args... args) const {
        const auto snapshot = mListeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            try {
                listener(args...);
            } catch (...) {
                EngineLog::CurrentException("a listener");
            }
        }
    }

private:
    /// The list is copied only when it is changed during a call.
    std::vector<Listener>& Edit() {
        if (!mListeners) mListeners = std::make_shared<std::vector<Listener>>();
        if (mListeners.use_count() > 1) mListeners = std::make_shared<std::vector<Listener>>(*mListeners);
        return *mListeners;
    }

    std::shared_ptr<std::vector<Listener>> mListeners;
};
