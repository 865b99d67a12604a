#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>

namespace engine {

/// What a suspended routine waits for. It never resumes in the step in which it began to wait.
struct RoutineWait {
    std::coroutine_handle<> resume;
    uint64_t frame = 0;
    double until = 0;
    bool realTime = false;
    const void* subject = nullptr;
    bool (*condition)(const void* subject) = nullptr;
};

/// A coroutine run by `Component::Start`. It may `co_await` Seconds, RealSeconds, NextFrame, Until or another Routine.
///
/// Write it as a member function that takes its arguments by value, never as a capturing lambda, and hold other
/// objects across a wait only by Ref.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait* wait = nullptr;
        Handle caller;
        Handle callee;
        std::exception_ptr error;

        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                if (const Handle caller = finished.promise().caller) return caller;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };

        ~promise_type() {
            if (callee) callee.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // g++ 12 destroys the temporaries of a co_await expression twice.
        template <class Awaitable>
        std::decay_t<Awaitable> await_transform(Awaitable&& awaitable) {
            static_assert(std::is_trivially_destructible_v<std::decay_t<Awaitable>>);
            return awaitable;
        }
    };

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;  // Owned by whoever starts or awaits it.
};

/// Waits that long in scaled time.
struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

protected:
    float seconds;
    bool realTime = false;
};

/// Waits that long whatever the time scale.
struct RealSeconds : Seconds {
    explicit RealSeconds(float seconds) : Seconds(seconds) { realTime = true; }
};

/// Waits for the next step.
struct NextFrame : RealSeconds {
    NextFrame() : RealSeconds(0) {}
};

/// Waits until the condition holds, asking once a step; not at all when it holds already.
template <class Condition>
struct Until : NextFrame {
    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() const { return static_cast<bool>(condition()); }
    void await_suspend(Routine::Handle routine) const {
        NextFrame::await_suspend(routine);
        routine.promise().wait->subject = this;
        routine.promise().wait->condition = [](const void* self) {
            return static_cast<const Until*>(self)->await_ready();
        };
    }

private:
    Condition condition;
};

/// Names a started routine. Harmless to use after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id(id) {}

    void Stop() const;
    bool IsRunning() const;

private:
    uint64_t id = 0;
};

}  // namespace engine
