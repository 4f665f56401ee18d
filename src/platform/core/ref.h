// Weak references that become empty when their target is destroyed. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

/// Thrown when an empty `Ref` is used.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The shared "still alive" flag between a target and its references.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : mState(other.mState) {
        if (mState) ++mState->holders;
    }
    Lifeline(Lifeline&& other) noexcept : mState(std::exchange(other.mState, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(mState, other.mState);
        return *this;
    }
    ~Lifeline() {
        if (mState && --mState->holders == 0) delete mState;
    }

    bool IsAlive() const { return mState && mState->alive; }
    /// True when there was a target and it is gone.
    bool IsCut() const { return mState && !mState->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* mState = nullptr;
};

/// Base of anything that a `Ref`, a `Callback` or a routine may outlive. A copy is a new target.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    const Lifeline& GetLifeline() const;

protected:
    ~Tracked();
    /// Empties every reference, present and future, ahead of the destructor.
    void ExpireRefs();
    /// Empties the references handed out so far. For a pooled record that starts a new life.
    void RenewRefs();

private:
    mutable Lifeline mLifeline;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference. `T` may be incomplete, or an interface of a `Tracked` class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : mTarget(target) {
        if (target) mLifeline = target->GetLifeline();
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && std::is_base_of_v<Tracked, U>)
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : mTarget(other.Get()), mLifeline(other.mLifeline) {}

    T* Get() const { return mLifeline.IsAlive() ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.mTarget = dynamic_cast<U*>(Get());
        if (result.mTarget) result.mLifeline = mLifeline;
        return result;
    }

    const Lifeline& GetLifeline() const { return mLifeline; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* mTarget = nullptr;
    Lifeline mLifeline;
};

/// An authored reference that a template may leave out.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};
