#pragma once
// Timed sequences: coroutines that read top to bottom.
//
//     Sequence GameBdArea::PlayUnlock()
//     {
//         PlayEffect("_Prefab/AreaUnlock");
//         co_await Seconds(1.0f);
//         ShowBuilding();
//     }
//     StartSequence(*this, PlayUnlock());
//
// A started sequence runs at once up to its first wait. It belongs to an owner (a component or an object) and ends,
// without running further, when the owner is destroyed; a hidden owner does not stop it. Waiting sequences resume
// once a frame, after Update, in the order they were started. A sequence may start others and may co_await another
// sequence, which then runs at once as part of it. Coroutines take their parameters by value and are never
// capturing lambdas.

#include "engine/scene/Ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Sequence;

namespace detail {
struct SequenceTask;
} // namespace detail

class Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> continuation;
        bool done = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    ~Sequence();

    // co_await on a sequence runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// A running sequence, as seen from outside: it can be stopped and awaited.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool Running() const;
    void Stop();

    // co_await on a handle waits until that sequence has ended.
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    friend SequenceHandle StartSequence(const Lifetime&, Sequence);
    explicit SequenceHandle(std::weak_ptr<detail::SequenceTask> t) : task_(std::move(t)) {}
    std::weak_ptr<detail::SequenceTask> task_;
};

// Starts `sequence`, owned by `owner`, and runs it up to its first wait.
SequenceHandle StartSequence(const Lifetime& owner, Sequence sequence);
// Ends every sequence of `owner` without running it further.
void StopSequences(const Lifetime& owner);

// Waits. Seconds count game time; Frames(n) waits for n later frames.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct Frames {
    explicit Frames(int n) : count(n) {}
    int count;
    bool await_ready() const noexcept { return count <= 0; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
// Resumes after this frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
// Checked once a frame; resumes on the first frame it holds.
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

namespace detail {
// Called by the world.
void ResumeSequences();
void ResumeEndOfFrame();
void ClearSequences();
size_t SequenceCount();
} // namespace detail

} // namespace engine
