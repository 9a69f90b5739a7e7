/*
 * Enabled animators stand in a shared list that StepAll walks in the AfterUpdate phase. Play and
 * CrossFade only set the current and previous state and queue notices; Advance does the rest: it
 * tells the notices, moves the states' times, samples their clips into a pose, applies it, fires
 * clip events and tells the notices queued since. Handlers run inside that sequence and may switch
 * states or destroy the animator, so the code checks itself again after them. State times are
 * normalized: 1 is one full pass.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/AnimatorStateListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame may run through a short looping clip several times; more passes than this in one step are not told.
constexpr int MaxLoopsPerStep = 8;
// State handlers that keep switching states are cut off after this many rounds in one step.
constexpr int MaxNoticeRounds = 8;

struct Registry {
    std::vector<Animator*> live; // enabled and active, in the order they became so
    bool hooked = false;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

// A loop keeps only the fraction of the pass, so 2.25 in a 2 second clip is 0.5 s, and -0.25 wraps
// to 1.5 s. Other clips hold their last frame once past 1.
float ClipTime(const AnimationClip& clip, float normalized)
{
    const float pass = clip.Loop() ? normalized - std::floor(normalized) : std::min(normalized, 1.0f);
    return pass * clip.Length();
}

// The components of `o` that implement L, each with its handle, so that a handler destroying one does not trip the
// others.
template <class L>
std::vector<std::pair<Ref<Component>, L*>> ListenersOf(const Object& o)
{
    std::vector<std::pair<Ref<Component>, L*>> out;
    for (const auto& c : o.Components())
        if (auto* listener = dynamic_cast<L*>(c.get()); listener && !c->Destroying())
            out.emplace_back(c.get(), listener);
    return out;
}

const std::string& NoState()
{
    static const std::string empty;
    return empty;
}

} // namespace

Animator::~Animator()
{
    // The list holds raw pointers, so the animator must leave it before its memory goes. This does
    // nothing if OnDisable has already removed it.
    std::erase(R().live, this);
}

void Animator::OnEnable()
{
    Registry& r = R();
    // Hooked once for all animators, as StepAll serves the whole list.
    if (!r.hooked) {
        World::OnPhase(Phase::AfterUpdate, &Animator::StepAll);
        r.hooked = true;
    }
    // A second entry would step the animator twice a frame.
    if (std::find(r.live.begin(), r.live.end(), this) == r.live.end())
        r.live.push_back(this);
    Restart();
}

void Animator::OnDisable()
{
    std::erase(R().live, this);
    notices_.clear();
}

void Animator::Restart()
{
    // Cleared before Enter, so the state that was playing gets no exit notice and listeners hear
    // just the default state begin. Without a controller or states, no state is current and
    // Advance stops early.
    current_ = previous_ = {};
    notices_.clear();
    if (controller_)
        if (const AnimatorState* s = controller_->Default())
            Enter(*s, 0, 0);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    controller_ = std::move(controller);
    // Bindings are keyed by clip address. The old controller may take its clips with it, and a new
    // clip could land on the same address and inherit the wrong parts.
    bindings_.clear();
    // The state pointers lead into the old controller, so they are reset even when the animator is
    // disabled and does not restart now.
    current_ = previous_ = {};
    if (ActiveAndEnabled())
        Restart();
}

bool Animator::HasState(std::string_view state) const
{
    return controller_ && controller_->Find(state);
}

// At most one state fades out at a time. If A is fading into B and C is faded in, A's exit is
// queued at once, B becomes the fading state and C the current one; B's exit follows when the fade
// ends. Without a fade the old state's exit is queued ahead of the new state's enter.
void Animator::Enter(const AnimatorState& state, float normalizedTime, float fadeSeconds)
{
    if (previous_.state)
        notices_.push_back({false, previous_.state->name, LengthOf(*previous_.state)});
    previous_ = {};
    if (fadeSeconds > 0 && current_.state) {
        previous_ = current_;
        fadeSeconds_ = fadeSeconds;
        fadeElapsed_ = 0;
    } else if (current_.state) {
        notices_.push_back({false, current_.state->name, LengthOf(*current_.state)});
    }
    current_ = {&state, normalizedTime, true};
    notices_.push_back({true, state.name, LengthOf(state)});
}

void Animator::Play(std::string_view state)
{
    const AnimatorState* s = controller_ ? controller_->Find(state) : nullptr;
    if (!s) {
        log::Warn("animator on {}: no state \"{}\"", object().Name(), state);
        return;
    }
    if (s == current_.state) {
        // Already there: only a fade into it still running ends now.
        if (previous_.state)
            notices_.push_back({false, previous_.state->name, LengthOf(*previous_.state)});
        previous_ = {};
        return;
    }
    Enter(*s, 0, 0);
}

// Given a time, a state already playing is entered anew, with its exit and enter notices.
void Animator::Play(std::string_view state, float normalizedTime)
{
    if (const AnimatorState* s = controller_ ? controller_->Find(state) : nullptr)
        Enter(*s, normalizedTime, 0);
    else
        log::Warn("animator on {}: no state \"{}\"", object().Name(), state);
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    const AnimatorState* s = controller_ ? controller_->Find(state) : nullptr;
    if (!s) {
        log::Warn("animator on {}: no state \"{}\"", object().Name(), state);
        return;
    }
    // Fading into the current state changes nothing and, unlike Play, leaves a running fade to
    // finish.
    if (s != current_.state)
        Enter(*s, 0, seconds);
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (auto it = floats_.find(name); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const
{
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

const std::string& Animator::StateName() const
{
    return current_.state ? current_.state->name : NoState();
}

float Animator::StateLength() const
{
    return current_.state ? LengthOf(*current_.state) : 0.0f;
}

// The length follows the parameter's present value, so for a blend state it can change with
// SetFloat.
float Animator::LengthOf(const AnimatorState& state) const
{
    std::vector<float> weights;
    state.Weights(GetFloat(state.parameter), weights);
    return state.Length(weights);
}

void Animator::Weigh(const Playing& p, std::vector<float>& out) const
{
    p.state->Weights(GetFloat(p.state->parameter), out);
}

void Animator::StepAll()
{
    // Kept from step to step for its room; the world steps the animators once a frame, never from within.
    static std::vector<Ref<Animator>> batch;
    // Handlers can add and remove animators while the loop runs, so it walks a copy made of
    // handles. One enabled during the loop waits for the next step.
    batch.assign(R().live.begin(), R().live.end());
    for (const Ref<Animator>& a : batch)
        if (a && a->ActiveAndEnabled())
            a->Advance(Time::Delta());
    batch.clear();
}

// Seconds become passes: 0.5 s at state speed 2 in a 4 s state adds 0.25. A state of zero length
// stays where it is.
void Animator::Progress(Playing& p, const std::vector<float>& weights, float dt) const
{
    const float length = p.state->Length(weights);
    if (length > 0)
        p.normalized += dt * p.state->speed / length;
}

void Animator::Advance(float seconds)
{
    // Handlers may swap the controller or destroy this animator; keep the clips alive and check on the way.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const Ref<Animator> self(this);
    // States entered since the last step are told before sampling, so a handler can still set a
    // parameter or switch state for this very pose.
    TellStates();
    if (!self || !ActiveAndEnabled() || !current_.state)
        return;

    const float dt = seconds * speed_;
    const float from = current_.normalized;
    const bool fresh = current_.fresh;
    // Nothing that runs before the events are told sets a parameter, so the weights hold for the whole step.
    Weigh(current_, currentWeights_);
    Progress(current_, currentWeights_, dt);
    current_.fresh = false;
    float weight = 1;
    if (previous_.state) {
        Weigh(previous_, previousWeights_);
        Progress(previous_, previousWeights_, dt);
        // The fade runs on scaled time: at speed 2 it takes half the seconds, at speed 0 it stands
        // still.
        fadeElapsed_ += dt;
        weight = fadeSeconds_ > 0 ? std::min(fadeElapsed_ / fadeSeconds_, 1.0f) : 1.0f;
    }

    pose_.Clear();
    // A quarter of the way through a fade the old state counts 0.75 and the new one 0.25. In the
    // step that completes the fade the old state is no longer sampled.
    if (previous_.state && weight < 1)
        Sample(previous_, previousWeights_, 1 - weight);
    Sample(current_, currentWeights_, weight);
    pose_.Apply();
    if (previous_.state && weight >= 1) {
        notices_.push_back({false, previous_.state->name, LengthOf(*previous_.state)});
        previous_ = {};
    }

    FireEvents(currentWeights_, from, current_.normalized, fresh);
    if (self)
        TellStates();
}

void Animator::Sample(const Playing& p, const std::vector<float>& weights, float weight)
{
    // The clips of a state share one normalized time, which keeps blended clips of different
    // lengths in step: at 0.5 a 1 s walk is at 0.5 s and a 0.6 s run at 0.3 s. A clip at half
    // weight in a state at 0.25 adds 0.125.
    for (size_t i = 0; i < p.state->clips.size(); ++i) {
        const AnimationClip* clip = p.state->clips[i].clip.get();
        if (!clip || weights[i] <= 0)
            continue;
        const float time = ClipTime(*clip, p.normalized);
        const std::vector<AnimationClip::Track>& tracks = clip->Tracks();
        std::vector<Ref<Object>>& parts = PartsOf(*clip);
        for (size_t k = 0; k < tracks.size(); ++k)
            if (Object* target = Bind(object(), parts[k], tracks[k]))
                pose_.Add(*target, tracks[k], time, weight * weights[i]);
    }
}

// Parts line up with tracks by index. The reference holds only until another clip is added, since
// the vector may then move its bindings.
std::vector<Ref<Object>>& Animator::PartsOf(const AnimationClip& clip)
{
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [&clip](const Binding& b) { return b.clip == &clip; });
    if (it == bindings_.end())
        it = bindings_.insert(bindings_.end(), Binding{&clip, {}});
    it->parts.resize(clip.Tracks().size());
    return it->parts;
}

Object* Animator::Bind(Object& root, Ref<Object>& part, const AnimationClip::Track& track)
{
    if (part)
        return part.Get();
    // Parts not found are looked for again next time: a figure may still be dressing.
    Object* target = track.path.empty() ? &root : root.Find(track.path);
    if (target)
        part = Ref<Object>(target);
    return target;
}

void Animator::TellStates()
{
    if (notices_.empty())
        return;
    const Ref<Animator> self(this);
    // Each round delivers what the handlers of the round before queued; anything left after the
    // last round waits for the next call. The handle is tested first because notices_ goes with
    // the animator.
    for (int round = 0; round < MaxNoticeRounds && self && !notices_.empty(); ++round) {
        const std::vector<Notice> batch = std::move(notices_);
        notices_.clear();
        const auto listeners = ListenersOf<IAnimatorStateListener>(object());
        for (const Notice& n : batch) {
            for (const auto& [l, listener] : listeners) {
                if (!self)
                    return;
                if (!l)
                    continue;
                if (n.enter)
                    listener->OnStateEnter(n.state, n.length);
                else
                    listener->OnStateExit(n.state, n.length);
            }
        }
    }
}

void Animator::FireEvents(const std::vector<float>& weights, float from, float to, bool fresh)
{
    // The leading clip alone speaks, so that a blend of walk and run does not step twice. The controller that
    // Advance keeps holds it while the handlers run.
    if (weights.empty())
        return;
    // On equal weights the first clip leads. The index fits the clips because Weights makes one
    // entry for each.
    const auto lead = std::max_element(weights.begin(), weights.end()) - weights.begin();
    const AnimationClip* clip = current_.state->clips[size_t(lead)].clip.get();
    if (!clip || clip->Events().empty() || clip->Length() <= 0)
        return;

    std::vector<const AnimationEvent*> due;
    // The window leaves out its start, so an event on the border of two steps is told once; a
    // fresh state includes it, so an event at time 0 is heard. Moving backwards tells nothing.
    auto passed = [&](float at) { return (at > from || (fresh && at >= from)) && at <= to; };
    if (clip->Loop()) {
        // Events are placed once per pass. In a 2 s loop an event at 0.5 s sits at 0.25, 1.25 and
        // so on, so a step from 0.9 to 1.3 meets the one at 1.25. A step from 0 to 20 begins at
        // pass 12.
        const int firstPass = std::max(int(std::floor(from)), int(std::floor(to)) - MaxLoopsPerStep);
        for (int pass = firstPass; pass <= int(std::floor(to)); ++pass)
            for (const AnimationEvent& e : clip->Events())
                if (passed(float(pass) + e.time / clip->Length()))
                    due.push_back(&e);
    } else {
        for (const AnimationEvent& e : clip->Events())
            if (passed(e.time / clip->Length()))
                due.push_back(&e);
    }
    if (due.empty())
        return;

    const Ref<Animator> self(this);
    const auto listeners = ListenersOf<IAnimationEventListener>(object());
    for (const AnimationEvent* e : due)
        for (const auto& [l, listener] : listeners) {
            // A handler that disables or destroys the animator drops the events left; one that
            // only switches state does not.
            if (!self || !ActiveAndEnabled())
                return;
            if (l)
                listener->OnAnimationEvent(e->name, e->argument);
        }
}

} // namespace engine
