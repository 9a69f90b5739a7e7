/*
 * Makes the figures' animations from formulas instead of loaded assets. Pose functions give the
 * body's angles for a phase between 0 and 1, MakeClip samples them into keyframes, and Build
 * collects the clips a kind of figure needs as states of one controller. Get builds each
 * controller once, and all bodies of that kind share it. Animate attaches it to a body together
 * with the state lengths, while HoldPose skips clips and sets the joints directly. Both ways go
 * through JointAngles and HipsAt, so a pose looks the same held or animated.
 */
#include "content/people/FigureMotion.h"

#include "content/people/Figures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/anim/ComAnimState.h"

#include <cmath>
#include <functional>
#include <map>

namespace content::people {
namespace {

using engine::AnimationClip;
using engine::Vec3Key;
constexpr float Pi = 3.14159265f;

// Blends field by field: t = 0 gives a, t = 1 gives b, and t is not clamped. The result is filled
// by position, so these entries must keep the order in which Pose declares its fields, and a new
// field of Pose has to be added here as well.
Pose Mix(const Pose& a, const Pose& b, float t)
{
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    return {m(a.drop, b.drop),     m(a.lean, b.lean),     m(a.twist, b.twist),     m(a.nod, b.nod),
            m(a.armL, b.armL),     m(a.armR, b.armR),     m(a.spreadL, b.spreadL), m(a.spreadR, b.spreadR),
            m(a.elbowL, b.elbowL), m(a.elbowR, b.elbowR), m(a.legL, b.legL),       m(a.legR, b.legR),
            m(a.bob, b.bob),       m(a.tilt, b.tilt)};
}

// Where each joint turns to, in degrees, and where the hips stand, for a pose. Arms hang down -y: swinging forward
// is a negative turn about x; the left arm spreads to -x.
std::vector<std::pair<const char*, glm::vec3>> JointAngles(const Pose& p)
{
    // The head gives back 40% of the lean and half of the twist, so the face stays closer to level
    // and forward when the body bends. The Seat pose leans 38 degrees, for example, and with no
    // nod of its own the head turns back by 15.2.
    return {{Bones::Spine, {p.lean, p.twist, 0}},    {Bones::Head, {p.nod - p.lean * 0.4f, -p.twist * 0.5f, p.tilt}},
            {Bones::ArmL, {-p.armL, 0, -p.spreadL}}, {Bones::ArmR, {-p.armR, 0, p.spreadR}},
            {Bones::ForearmL, {-p.elbowL, 0, 0}},    {Bones::ForearmR, {-p.elbowR, 0, 0}},
            {Bones::LegL, {-p.legL, 0, 0}},          {Bones::LegR, {-p.legR, 0, 0}}};
}

// Drop lowers the hips and bob raises them; both are offsets from the standing height, and the
// hips never move sideways or forward.
glm::vec3 HipsAt(const Pose& p)
{
    return {0, HipHeight - p.drop + p.bob, 0};
}

using Motion = std::function<Pose(float phase)>; // phase 0..1 over the clip

// Samples the motion at even steps, both ends included, so 12 samples give 13 keys. A looping
// motion must return the same pose at phase 0 and phase 1, or the figure jerks at each repeat.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool loop, const Motion& motion,
                                        int samples = 12)
{
    std::map<std::string, std::vector<Vec3Key>> euler;
    std::vector<Vec3Key> hips;
    for (int i = 0; i <= samples; ++i) {
        float phase = float(i) / float(samples);
        float t = phase * length;
        const Pose p = motion(phase);
        // JointAngles returns the same joints for every pose, so each joint ends up with a full
        // set of keys at the same times as the hips.
        for (const auto& [path, angles] : JointAngles(p))
            euler[path].push_back({t, angles});
        hips.push_back({t, HipsAt(p)});
    }
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    for (auto& [path, keys] : euler)
        clip->Euler(path, keys, engine::KeyShape::Smooth);
    clip->Position(Bones::Pelvis, hips, engine::KeyShape::Smooth);
    return clip;
}

// With a whole number of cycles the wave is zero at both ends of the phase, which is what lets the
// looping clips close. A fractional count would break that.
float Wave(float phase, float cycles = 1)
{
    return std::sin(phase * 2 * Pi * cycles);
}

Pose Rest()
{
    return {};
}

Pose Idle(float ph)
{
    return {.lean = 1.5f * Wave(ph),
            .armL = 3 * Wave(ph),
            .armR = -3 * Wave(ph),
            .elbowL = 8,
            .elbowR = 8,
            .bob = 0.006f * Wave(ph, 2)};
}

// Arms swing against the legs: at phase 0.25 with stride 28 and arms 24, the left arm is 24
// degrees forward, the left leg 28 back and the right leg 28 forward. The bob takes the absolute
// value of the wave, so the body rises twice per clip, once for each step.
Pose Walk(float ph, float stride, float arms)
{
    float s = Wave(ph);
    return {.lean = 4,
            .armL = arms * s,
            .armR = -arms * s,
            .elbowL = 15,
            .elbowR = 15,
            .legL = -stride * s,
            .legR = stride * s,
            .bob = 0.03f * std::fabs(Wave(ph, 1))};
}

// Holding something in both hands in front while walking: a tyre, a pane.
Pose Carry(float ph)
{
    // The walk is asked for without arm swing, since the arm angles are then fixed to hold the
    // load; legs, lean and bob stay those of the walk.
    Pose p = Walk(ph, 26, 0);
    p.armL = p.armR = 55;
    p.elbowL = p.elbowR = 40;
    p.spreadL = p.spreadR = 18;
    return p;
}

// One thigh forward and the other back, with the hips lowered. Callers add the arms.
Pose Kneel()
{
    return {.drop = 0.22f, .lean = 14, .legL = 75, .legR = -25};
}

// The working pose of a job kind at a moment of its loop.
Pose Work(const std::string& kind, float ph)
{
    // The kind is matched by name, and a name with no case here falls through to the paperwork
    // pose at the end. A misspelt kind therefore gives a writing figure, not an error.
    if (kind == "SheetMetal") { // hammering a panel, kneeling
        Pose p = Kneel();
        // The absolute value of three waves gives six swings per loop. The power below 1 keeps the
        // arm near the top for longer: a wave of 0.5 becomes about 0.66, which puts armR at about
        // 96 in its range of 60 to 115.
        float hit = std::pow(std::fabs(Wave(ph, 3)), 0.6f);
        p.armR = 60 + 55 * hit;
        p.elbowR = 50 - 35 * hit;
        p.armL = 55;
        p.elbowL = 30;
        return p;
    }
    if (kind == "Paint") // spraying in long sweeps
        return {.lean = 6,
                .twist = 18 * Wave(ph),
                .armL = 20,
                .armR = 85,
                .spreadR = 10 + 14 * Wave(ph),
                .elbowL = 60,
                .elbowR = 10};
    if (kind == "Replace") // turning a spanner with both hands
        return {.drop = 0.06f,
                .lean = 22,
                .armL = 70,
                .armR = 72,
                .spreadL = 14,
                .spreadR = 14,
                .elbowL = 30 + 20 * Wave(ph, 2),
                .elbowR = 30 - 20 * Wave(ph, 2)};
    // The circle comes from a sine on the arm's height and a cosine on its spread, both at two
    // cycles per loop. Wipe does the same at three cycles; the two counts must stay equal within a
    // pose.
    if (kind == "Glass") // polishing circles on the windscreen
        return {.lean = 10,
                .armL = 30,
                .armR = 95 + 12 * Wave(ph, 2),
                .spreadR = 12 + 12 * std::cos(ph * 4 * Pi),
                .elbowL = 40,
                .elbowR = 15};
    if (kind == "Wheel") { // a tyre iron, kneeling at the wheel
        Pose p = Kneel();
        p.armL = p.armR = 62;
        p.elbowR = 35 + 30 * Wave(ph, 3);
        p.elbowL = 35 - 30 * Wave(ph, 3);
        return p;
    }
    if (kind == "Water") // the hose, side to side
        return {.lean = 4,
                .twist = 22 * Wave(ph),
                .armL = 48,
                .armR = 62,
                .spreadL = 20,
                .spreadR = 6,
                .elbowL = 40,
                .elbowR = 20};
    if (kind == "Wipe") // scrubbing with a sponge
        return {.drop = 0.05f,
                .lean = 24,
                .armL = 60,
                .armR = 80 + 15 * Wave(ph, 3),
                .spreadL = 20,
                .spreadR = 10 + 15 * std::cos(ph * 6 * Pi),
                .elbowL = 30,
                .elbowR = 20};
    if (kind == "Bubble") // the foam lance, slow sweeps
        return {.lean = 6, .twist = 26 * Wave(ph), .armL = 42, .armR = 55, .elbowL = 45, .elbowR = 30};
    if (kind == "Seat") // leaning in through the door, brushing the seat
        return {.lean = 38,
                .twist = 0,
                .armL = 95,
                .armR = 100 + 14 * Wave(ph, 4),
                .spreadL = 12,
                .spreadR = 12,
                .elbowL = 10,
                .elbowR = 12};
    // Paperwork: the clipboard in the left hand, writing with the right.
    return {.nod = 14,
            .armL = 62,
            .armR = 55 + 4 * Wave(ph, 5),
            .spreadL = 14,
            .spreadR = 4 + 4 * Wave(ph, 3),
            .elbowL = 55,
            .elbowR = 62};
}

// A job in three clips: into the pose, the loop, and back out.
void AddJob(engine::AnimatorController& c, std::vector<std::shared_ptr<AnimationClip>>& clips, const std::string& k)
{
    // Start ends in the pose at phase 0, where the loop begins and closes, and End sets out from
    // that same pose, so the three clips join without a jump at the loop's ends.
    auto start = MakeClip(k + "_Start", 0.45f, false, [k](float ph) { return Mix(Rest(), Work(k, 0), ph); });
    // The loops hold fast waves, up to five cycles in the paperwork, so they take 24 samples
    // instead of 12. With 12 that wave would get fewer than three keys per cycle and lose its
    // shape.
    auto loop = MakeClip(
        k + "_Loop", 1.2f, true, [k](float ph) { return Work(k, ph); }, 24);
    auto end = MakeClip(k + "_End", 0.4f, false, [k](float ph) { return Mix(Work(k, 0), Rest(), ph); });
    for (auto& clip : {start, loop, end}) {
        c.State(clip->Name(), clip);
        clips.push_back(clip);
    }
}

struct Built {
    std::shared_ptr<engine::AnimatorController> controller;
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

Built Build(Motions kind)
{
    Built b;
    b.controller = std::make_shared<engine::AnimatorController>();
    auto& c = *b.controller;
    auto add = [&](const std::shared_ptr<AnimationClip>& clip) {
        c.State(clip->Name(), clip);
        b.clips.push_back(clip);
    };
    auto walk = MakeClip("walk", 0.8f, true, [](float ph) { return Walk(ph, 28, 24); });
    auto idle = MakeClip("Idle", 2.4f, true, Idle);
    // The two branches add the same clips and differ only in their order.
    if (kind == Motions::Customer) {
        add(walk);
        add(idle);
    } else {
        add(idle);
        add(walk);
    }
    // Running is the walk with longer swings; the lean, elbows and bob set by Walk are replaced
    // afterwards.
    add(MakeClip("man_run", 0.5f, true, [](float ph) {
        Pose p = Walk(ph, 44, 48);
        p.lean = 12;
        p.elbowL = p.elbowR = 70;
        p.bob = 0.05f * std::fabs(Wave(ph));
        return p;
    }));
    if (kind == Motions::Counter) {
        // 0: offering the keys; 1: a raised hand that stops and waves on the car.
        auto offer = MakeClip("PlayPose_Offer", 1.6f, true, [](float ph) {
            return Pose{.lean = 4, .nod = 6, .armL = 5, .armR = 70 + 4 * Wave(ph), .elbowL = 10, .elbowR = 30};
        });
        auto wave = MakeClip("PlayPose_Wave", 0.8f, true, [](float ph) {
            return Pose{.armL = 40, .armR = 150, .spreadR = 20 + 18 * Wave(ph, 2), .elbowL = 70, .elbowR = 20};
        });
        // One state with two clips, chosen by the Blend parameter: 0 plays the offer, 1 the wave.
        c.BlendState("PlayPose", "Blend", {{0, offer}, {1, wave}});
        b.clips.push_back(offer);
        b.clips.push_back(wave);
    }
    if (kind == Motions::Repair || kind == Motions::Clean) {
        // These names must match the cases in Work, and they become the prefixes of the state
        // names, as in Paint_Start, Paint_Loop and Paint_End.
        auto kinds = kind == Motions::Repair
                         ? std::vector<std::string>{"SheetMetal", "Paint", "Replace", "Glass", "Wheel"}
                         : std::vector<std::string>{"Water", "Wipe", "Bubble", "Seat"};
        for (auto& k : kinds)
            AddJob(c, b.clips, k);
        // Both rooms' worker carries the second tools too, whatever its room.
        add(MakeClip("Glass_Walk", 0.8f, true, Carry));
        add(MakeClip("Wheel_Walk", 0.8f, true, Carry));
        add(MakeClip("Glass_Work", 1.2f, false, [](float ph) {
            Pose p{.lean = 10, .armL = 100, .armR = 100, .spreadL = 16, .spreadR = 16, .elbowL = 10, .elbowR = 10};
            // Half a sine wave: the arms go from 100 degrees down to 80 at mid-clip and back to
            // 100, so this single play ends where it began. Wheel_Work uses the same curve
            // upwards, from 70 to 80.
            p.armL = p.armR = 100 - 20 * std::sin(ph * Pi);
            return p;
        }));
        add(MakeClip("Wheel_Work", 1.2f, false, [](float ph) {
            Pose p = Kneel();
            p.armL = p.armR = 70 + 10 * std::sin(ph * Pi);
            p.elbowL = p.elbowR = 30;
            p.spreadL = p.spreadR = 20;
            return p;
        }));
        // Seat_Out goes from rest into the seat pose, and Seat_In goes from it back to rest.
        add(MakeClip("Seat_Out", 0.5f, false, [](float ph) { return Mix(Rest(), Work("Seat", 0), ph); }));
        add(MakeClip("Seat_In", 0.5f, false, [](float ph) { return Mix(Work("Seat", 0), Rest(), ph); }));
    }
    if (kind == Motions::Spotter) {
        // Looking out along the road, the flag held upright at the side, and now and then a glance up the road.
        add(MakeClip("zhangwang", 3.2f, true, [](float ph) {
            // The glance fills just the first half of the loop, when the twist goes from -14 to -4
            // and back. In the second half max() holds it at -14.
            return Pose{.lean = 1.5f * Wave(ph),
                        .twist = -14 + 10 * std::max(0.f, Wave(ph)),
                        .armL = 4 * Wave(ph),
                        .armR = 18,
                        .spreadR = 22,
                        .elbowL = 10,
                        .elbowR = 62,
                        .bob = 0.006f * Wave(ph, 2)};
        }));
        // A car comes: a turn to it, the free hand raised to greet its driver.
        add(MakeClip("find_car_left", 1.6f, true, [](float ph) {
            // Only the spread of the raised arm moves, between 10 and 38 degrees, twice per loop;
            // the rest of the pose is still.
            return Pose{.lean = 3,
                        .twist = -22,
                        .nod = -4,
                        .armL = 120,
                        .armR = 50,
                        .spreadL = 24 + 14 * Wave(ph, 2),
                        .spreadR = 12,
                        .elbowL = 25,
                        .elbowR = 80};
        }));
        // Stopping it: the flag swung high from side to side, on the toes.
        add(MakeClip("zhanqi", 0.7f, true, [](float ph) {
            return Pose{.lean = -4,
                        .twist = 10 * Wave(ph),
                        .armL = 30,
                        .armR = 160,
                        .spreadL = 30,
                        .spreadR = 10 + 30 * Wave(ph),
                        .elbowL = 40,
                        .elbowR = 10,
                        .bob = 0.04f * std::fabs(Wave(ph))};
        }));
        // Stopped: a hop with both arms up.
        add(MakeClip("chenggong", 0.6f, true, [](float ph) {
            // The wave's negative half is cut off, so the figure is in the air for the first 0.3
            // seconds and stands for the other 0.3. On the ground the hips sit 0.05 low; at the
            // top they are 0.16 above standing height.
            const float hop = std::max(0.f, Wave(ph));
            return Pose{.drop = 0.05f * (1 - hop),
                        .lean = -6,
                        .armL = 165,
                        .armR = 160,
                        .spreadL = 25 + 10 * hop,
                        .spreadR = 25 + 10 * hop,
                        .elbowL = 15,
                        .elbowR = 15,
                        .legL = 12 * hop,
                        .legR = 6 * hop,
                        .bob = 0.16f * hop};
        }));
        // It drove on: shoulders down, head hung, the flag drooping.
        add(MakeClip("shibai", 2.4f, true, [](float ph) {
            return Pose{.drop = 0.03f,
                        .lean = 16 + 2 * Wave(ph),
                        .nod = 26,
                        .armL = 8,
                        .armR = 20,
                        .spreadL = 4,
                        .spreadR = 6,
                        .elbowL = 6,
                        .elbowR = 20 + 4 * Wave(ph)};
        }));
        // The default is given by name and has to match the name of the clip added above.
        c.SetDefault("zhangwang");
    }
    if (kind == Motions::License) {
        // WorkTime has no case in Work, so this job uses the paperwork pose at its end.
        AddJob(c, b.clips, "WorkTime");
        // At a desk: hips down on the chair, thighs level, hands on the desktop, now and then a glance down.
        add(MakeClip("Sit", 3.2f, true, [](float ph) {
            // The joints include no knee, so the thigh angles near 90 put the whole leg out in
            // front, and the drop brings the hips down to 58% of their standing height.
            return Pose{.drop = HipHeight * 0.42f,
                        .lean = -4,
                        .nod = 6 + 6 * std::max(0.f, Wave(ph)),
                        .armL = 45,
                        .armR = 45 + 6 * Wave(ph, 2),
                        .elbowL = 45,
                        .elbowR = 45,
                        .legL = 88,
                        .legR = 84};
        }));
    }
    return b;
}

// Builds on first request and keeps the result for the rest of the run. The map never moves its
// entries, so a returned reference stays valid when further kinds are added.
const Built& Get(Motions kind)
{
    static std::map<Motions, Built> built;
    auto it = built.find(kind);
    if (it == built.end())
        it = built.emplace(kind, Build(kind)).first;
    return it->second;
}

} // namespace

// Callers receive the shared controller, so a change made to it would show on every figure of that
// kind.
std::shared_ptr<engine::AnimatorController> Controller(Motions kind)
{
    return Get(kind).controller;
}

void Animate(engine::Object& body, Motions kind)
{
    body.Add<engine::Animator>(Get(kind).controller);
    AddStateLengths(body, kind);
}

// Gives the body one ComAnimState per state, told apart by StateName, so that a state's clip can
// be looked up by name. It adds no animator and can be used without Animate.
void AddStateLengths(engine::Object& body, Motions kind)
{
    const Built& b = Get(kind);
    for (const auto& state : b.controller->States()) {
        auto& behaviour = body.Add<VukFramework::ComAnimState>();
        behaviour.StateName = state.name;
        // The first clip stands for the whole state. For PlayPose that is one of two clips with
        // different lengths, 1.6 and 0.8 seconds. The cast removes const from a clip that all
        // bodies of the kind share, so it must not be modified through this field. A state without
        // clips leaves StateAnim unset.
        if (!state.clips.empty())
            behaviour.StateAnim = std::const_pointer_cast<AnimationClip>(state.clips.front().clip);
    }
}

// The animator is switched off first, because a running one would write over the joints set here;
// nothing in this function turns it on again. A body with no animator, or lacking some of the
// joints, is accepted, and the missing parts are skipped.
void HoldPose(engine::Object& body, const Pose& pose)
{
    if (auto* animator = body.Get<engine::Animator>())
        animator->SetEnabled(false);
    for (const auto& [path, angles] : JointAngles(pose))
        if (engine::Object* joint = body.Find(path))
            joint->transform().SetLocalEuler(angles);
    if (engine::Object* hips = body.Find(Bones::Pelvis))
        hips->transform().SetLocalPosition(HipsAt(pose));
}

// Makes the two workers' controllers available by path. They are the same cached ones that Animate
// uses, not separate copies.
void RegisterControllers()
{
    engine::Library<engine::AnimatorController>::Register("_Animator/RepairWorkerAnim",
                                                          [] { return Controller(Motions::Repair); });
    engine::Library<engine::AnimatorController>::Register("_Animator/CleanWorkerAnim",
                                                          [] { return Controller(Motions::Clean); });
}

} // namespace content::people
