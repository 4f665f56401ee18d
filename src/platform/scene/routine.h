// Step routines: coroutines that the frame loop resumes.
//
// A function that returns `Routine` does nothing until it is started (`Component::StartRoutine`) or awaited by another
// routine. It ends early when it is stopped, when its host is deactivated or destroyed, or, if it is a member of a
// `Tracked` class, when that object is gone; then its locals are destroyed, and an awaiting routine of another object
// goes on with an empty result. An exception passes to the awaiting routine, and is logged at the top.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/ref.h"

struct RoutineState;

/// `co_await` it, through one of the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition = {};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// After the late updates of this frame.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled time; at least one frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Tested now and then once a frame. It may capture the routine's locals by reference.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Names a started routine. It can be awaited. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : mState(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> mState;
};

struct RoutinePromiseBase {
    Lifeline owner;
    std::exception_ptr exception;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }
};

/// Owns a coroutine's frame, whatever its result.
class RoutineBase {
public:
    RoutineBase(RoutineBase&& other) noexcept : mFrame(std::exchange(other.mFrame, {})), mPromise(other.mPromise) {}
    ~RoutineBase() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);

protected:
    RoutineBase(std::coroutine_handle<> frame, RoutinePromiseBase& promise) : mFrame(frame), mPromise(&promise) {}
    void RethrowIfFailed() const;

    friend struct RoutineState;
    std::coroutine_handle<> mFrame;
    RoutinePromiseBase* mPromise;
};

template <class Result>
struct RoutineResult : RoutinePromiseBase {
    Result result{};
    void return_value(Result value) { result = std::move(value); }
};

template <>
struct RoutineResult<void> : RoutinePromiseBase {
    void return_void() {}
};

/// A routine with a result: `const bool ok = co_await CoLoad();`
template <class Result>
class [[nodiscard]] RoutineOf : public RoutineBase {
public:
    struct Promise : RoutineResult<Result> {
        Promise() = default;
        template <class First, class... Rest>
        explicit Promise(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Tracked*>) this->owner = first.GetLifeline();
        }
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<Promise>::from_promise(*this), *this); }
    };

    Result await_resume() {
        RethrowIfFailed();
        if constexpr (!std::is_void_v<Result>) return std::move(static_cast<Promise*>(mPromise)->result);
    }

private:
    using RoutineBase::RoutineBase;
};

using Routine = RoutineOf<void>;

template <class T>
inline constexpr bool kOwnsItsData =
    !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>;
template <class T, size_t Extent>
inline constexpr bool kOwnsItsData<std::span<T, Extent>> = false;

/// The first parameter of a member routine is its object; a lambda, a text or a list is none.
template <class T, class Object = std::remove_cvref_t<T>>
concept RoutineObject = std::is_reference_v<T> && std::is_class_v<Object> && !requires { &Object::operator(); } &&
                        !requires { typename Object::value_type; };

template <class Result>
struct std::coroutine_traits<RoutineOf<Result>> {
    using promise_type = typename RoutineOf<Result>::Promise;
};

template <class Result, class First, class... Rest>
struct std::coroutine_traits<RoutineOf<Result>, First, Rest...> : std::coroutine_traits<RoutineOf<Result>> {
    static_assert((kOwnsItsData<First> || RoutineObject<First>) && (kOwnsItsData<Rest> && ...),
                  "a routine outlives its call: its parameters must own their data, and it cannot be a lambda");
};
