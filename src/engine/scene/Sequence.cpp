/*
 * Runs started coroutines as tasks in one list and resumes each when what it waits for has come.
 * StartSequence appends a task and runs it through Run, which sets `current`; the awaiters then
 * write their wait into that task through Suspend. ResumeSequences and ResumeEndOfFrame later walk
 * the list, mark tasks whose owner is gone as finished and resume those that are due. Stopping
 * only sets `finished`; Prune takes such tasks out after a pass.
 */
#include "engine/scene/Sequence.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <vector>

namespace engine {
namespace detail {

// None holds while a task is being run, and neither pass resumes a task in that state.
enum class Wait { None, Seconds, Frames, EndOfFrame, Until };

// One started sequence with everything it awaits: its root frame owns the frames of the sequences it co_awaits.
struct SequenceTask {
    std::weak_ptr<LifeToken> owner;
    // Only compared, never dereferenced: StopSequences finds an owner's tasks by it.
    const LifeToken* ownerKey = nullptr;
    Sequence::Handle root;
    std::coroutine_handle<> resumeAt; // the innermost frame that is suspended
    Wait wait = Wait::None;
    double until = 0;
    uint64_t frame = 0; // the frame the wait began in
    int frames = 0;
    std::function<bool()> condition;
    bool finished = false;

    bool OwnerAlive() const
    {
        auto t = owner.lock();
        return t && t->alive;
    }
    ~SequenceTask()
    {
        if (root)
            root.destroy();
    }
};

namespace {

std::vector<std::shared_ptr<SequenceTask>> tasks;
SequenceTask* current = nullptr;

// Sequences may start others, so runs nest: the outer task is put back into `current` before its
// own next wait is recorded.
void Run(SequenceTask& task)
{
    SequenceTask* previous = current;
    current = &task;
    task.wait = Wait::None;
    task.resumeAt.resume();
    current = previous;
    if (task.root.done())
        task.finished = true;
}

// Needs `current`, so a wait works only in a coroutine resumed through Run.
void Suspend(std::coroutine_handle<> h, Wait wait)
{
    current->resumeAt = h;
    current->wait = wait;
    current->frame = Time::Frame();
}

bool Ready(const SequenceTask& t)
{
    switch (t.wait) {
    case Wait::None: return false;
    // The frame test makes even a zero wait last until a later frame; the small tolerance keeps
    // rounding in the clock from costing one more.
    case Wait::Seconds: return Time::Frame() > t.frame && Time::Now() + 1e-7 >= t.until;
    // A wait for 3 frames begun in frame 10 is over in frame 13. Frames::await_ready lets counts
    // of zero or less pass without suspending, so the cast gets a positive number.
    case Wait::Frames: return Time::Frame() >= t.frame + uint64_t(t.frames);
    case Wait::EndOfFrame: return false;
    case Wait::Until: return Time::Frame() > t.frame && t.condition();
    }
    return false;
}

void Prune()
{
    // The frames are destroyed only once the list is whole again: their destructors may start sequences.
    std::vector<std::shared_ptr<SequenceTask>> ended;
    // Erasing keeps the order of the remaining tasks, and with it the order in which they resume.
    std::erase_if(tasks, [&ended](const std::shared_ptr<SequenceTask>& t) {
        if (t->finished)
            ended.push_back(t);
        return t->finished;
    });
}

} // namespace

void ResumeSequences()
{
    // The count is taken beforehand: sequences started during the pass have already run to their
    // first wait. Indexing and the copied pointer hold up when such a start makes the vector
    // reallocate.
    for (size_t i = 0, n = tasks.size(); i < n; ++i) {
        std::shared_ptr<SequenceTask> t = tasks[i];
        if (t->finished)
            continue;
        if (!t->OwnerAlive()) {
            t->finished = true;
            continue;
        }
        if (Ready(*t))
            Run(*t);
    }
    Prune();
}

void ResumeEndOfFrame()
{
    for (size_t i = 0, n = tasks.size(); i < n; ++i) {
        std::shared_ptr<SequenceTask> t = tasks[i];
        // Tasks with other waits are left alone here, even if their owner is gone; ResumeSequences
        // deals with them.
        if (t->finished || t->wait != Wait::EndOfFrame)
            continue;
        if (!t->OwnerAlive()) {
            t->finished = true;
            continue;
        }
        Run(*t);
    }
    Prune();
}

void ClearSequences()
{
    tasks.clear();
}
size_t SequenceCount()
{
    return tasks.size();
}

} // namespace detail

using detail::current;

// Control passes straight to the awaiting sequence. A root has none, so the no-op handle returns
// to Run, which finds the root done.
std::coroutine_handle<>
Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept
{
    h.promise().done = true;
    if (auto c = h.promise().continuation)
        return c;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception()
{
    try {
        // Rethrown only to sort the exception by type.
        throw;
    } catch (const std::exception& e) {
        log::Error("a sequence failed: {}", e.what());
    } catch (...) {
        log::Error("a sequence failed");
    }
    // The whole task ends: neither this sequence nor those awaiting it run further.
    continuation = {};
    if (current)
        current->finished = true;
}

Sequence& Sequence::operator=(Sequence&& o) noexcept
{
    if (this != &o) {
        if (h_)
            h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Sequence::~Sequence()
{
    if (h_)
        h_.destroy();
}

// The awaited sequence runs at once under the same `current`, so its waits are recorded on the
// outer task with its own handle as `resumeAt`.
std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<> awaiting) noexcept
{
    h_.promise().continuation = awaiting;
    return h_;
}

SequenceHandle StartSequence(const Lifetime& owner, Sequence sequence)
{
    auto task = std::make_shared<detail::SequenceTask>();
    task->owner = owner.Token();
    task->ownerKey = owner.Token().get();
    task->root = sequence.Release();
    // An empty Sequence starts nothing, and its handle reads as not running.
    if (!task->root)
        return {};
    task->resumeAt = task->root;
    // Listed before it runs, so StopSequences finds it during its first stretch, and sequences it
    // starts there come after it.
    detail::tasks.push_back(task);
    detail::Run(*task);
    return SequenceHandle(task);
}

// Frames are not destroyed here: a sequence that stops its own owner's sequences still runs on to
// its next wait.
void StopSequences(const Lifetime& owner)
{
    const LifeToken* key = owner.Token().get();
    for (auto& t : detail::tasks)
        if (t->ownerKey == key)
            t->finished = true;
}

bool SequenceHandle::Running() const
{
    auto t = task_.lock();
    return t && !t->finished && t->OwnerAlive();
}

void SequenceHandle::Stop()
{
    if (auto t = task_.lock())
        t->finished = true;
}

void SequenceHandle::await_suspend(std::coroutine_handle<> h) const
{
    // Held weakly, so waiting does not keep the target's task alive; an expired pointer counts as
    // ended, as do a stopped task and a lost owner.
    auto target = task_;
    detail::Suspend(h, detail::Wait::Until);
    current->condition = [target] {
        auto t = target.lock();
        return !t || t->finished || !t->OwnerAlive();
    };
}

void Seconds::await_suspend(std::coroutine_handle<> h) const
{
    detail::Suspend(h, detail::Wait::Seconds);
    current->until = Time::Now() + double(seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const
{
    detail::Suspend(h, detail::Wait::Frames);
    current->frames = 1;
}

void Frames::await_suspend(std::coroutine_handle<> h) const
{
    detail::Suspend(h, detail::Wait::Frames);
    current->frames = count;
}

void EndOfFrame::await_suspend(std::coroutine_handle<> h) const
{
    detail::Suspend(h, detail::Wait::EndOfFrame);
}

void Until::await_suspend(std::coroutine_handle<> h) const
{
    detail::Suspend(h, detail::Wait::Until);
    current->condition = condition;
}

} // namespace engine
