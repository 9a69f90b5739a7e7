/*
 * Turns one car model's row into a shape that can be asked for numbers. The constructor picks the
 * family's proportions, scales them and derives the glass, wells and door seams once; the
 * remaining methods are const and only read that state. The profiles build on each other: the
 * fender swell and the end bevel feed the deck height, which feeds the shoulder, and Ring samples
 * them at one z. RingStations gives the z values worth sampling, so both calls should use the same
 * Detail.
 */
#include "content/cars/CarShape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace content::cars {
namespace {

// A family's proportions for a car about 4.5 long; the model's row scales them.
struct FamilyBase {
    // The z values descend from zA to zD, and the windows are listed front to back. SetFamily and
    // the seams rely on both orders.
    Family family;
    float halfLength, halfWidth, sill, deck, noseDrop, tailDrop, cabinHeight;
    float zA, zB, zC, zD; // windscreen foot, roof front, roof rear, rear glass foot
    float frontAxle, rearAxle, wheelRadius, cabinInset, tumble;
    std::vector<Span> windows; // side windows, front first given as (to, from) pairs read front to back
};

// clang-format off
const FamilyBase Families[] = {
    {Family::City,      2.02f, 0.84f, 0.30f, 0.90f, 0.16f, 0.02f, 0.74f,  1.10f,  0.50f, -1.50f, -1.80f, 1.36f, -1.38f, 0.34f, 0.07f, 0.11f, {{-0.32f, 0.72f}, {-1.42f, -0.42f}}},
    {Family::Hatchback, 2.15f, 0.88f, 0.30f, 0.90f, 0.18f, 0.03f, 0.62f,  1.02f,  0.28f, -1.45f, -1.95f, 1.36f, -1.36f, 0.35f, 0.09f, 0.14f, {{-0.40f, 0.52f}, {-1.36f, -0.50f}}},
    {Family::Saloon,    2.34f, 0.90f, 0.30f, 0.88f, 0.14f, 0.02f, 0.56f,  0.95f,  0.18f, -0.98f, -1.62f, 1.46f, -1.42f, 0.36f, 0.10f, 0.15f, {{-0.32f, 0.45f}, {-1.05f, -0.42f}}},
    {Family::Estate,    2.38f, 0.90f, 0.30f, 0.88f, 0.14f, 0.03f, 0.60f,  0.95f,  0.18f, -2.02f, -2.24f, 1.46f, -1.46f, 0.36f, 0.10f, 0.13f, {{-0.32f, 0.45f}, {-1.12f, -0.42f}, {-1.95f, -1.22f}}},
    {Family::Van,       2.40f, 0.95f, 0.38f, 1.00f, 0.12f, 0.00f, 1.06f,  1.78f,  1.12f, -2.30f, -2.38f, 1.58f, -1.52f, 0.36f, 0.06f, 0.10f, {{0.62f, 1.42f}}},
    {Family::Pickup,    2.45f, 0.95f, 0.50f, 1.12f, 0.10f, 0.00f, 0.74f,  0.95f,  0.52f, -0.60f, -0.72f, 1.56f, -1.46f, 0.39f, 0.08f, 0.12f, {{-0.02f, 0.62f}, {-0.54f, -0.10f}}},
    {Family::OffRoader, 2.26f, 0.95f, 0.52f, 1.12f, 0.06f, 0.00f, 0.78f,  0.96f,  0.70f, -1.96f, -2.10f, 1.42f, -1.36f, 0.39f, 0.07f, 0.08f, {{0.02f, 0.76f}, {-1.02f, -0.08f}}},
    {Family::Coupe,     2.25f, 0.92f, 0.28f, 0.80f, 0.14f, 0.00f, 0.50f,  0.75f,  0.02f, -0.62f, -1.75f, 1.36f, -1.36f, 0.36f, 0.11f, 0.16f, {{-0.72f, 0.40f}}},
    {Family::Roadster,  2.10f, 0.90f, 0.26f, 0.78f, 0.12f, 0.00f, 0.36f,  0.55f,  0.20f,  0.17f,  0.14f, 1.32f, -1.30f, 0.35f, 0.14f, 0.06f, {}},
    {Family::Limousine, 2.42f, 0.93f, 0.30f, 0.90f, 0.12f, 0.02f, 0.56f,  1.20f,  0.52f, -1.38f, -1.88f, 1.70f, -1.56f, 0.37f, 0.10f, 0.15f, {{0.08f, 0.78f}, {-0.74f, -0.02f}, {-1.42f, -0.84f}}},
    {Family::Racer,     2.25f, 0.98f, 0.20f, 0.72f, 0.20f, 0.00f, 0.43f,  0.90f,  0.28f, -0.36f, -1.55f, 1.40f, -1.30f, 0.35f, 0.16f, 0.18f, {{-0.44f, 0.58f}}},
};
// clang-format on

constexpr float ShoulderRadius = 0.1f, BottomRadius = 0.06f;
constexpr float HoodGap = 0.07f;   // the cowl between the windscreen's foot and the hood
constexpr float NoseMargin = 0.3f; // deck kept in front of the hood, over the grille
constexpr float MinLid = 1.05f;

// Runs from 0 at a to 1 at b in either direction. The tail profiles pass a > b, where (x - a) / (b
// - a) still rises as x falls.
float Smooth(float a, float b, float x)
{
    return glm::smoothstep(a, b, x);
}

} // namespace

CarShape::CarShape(const CarModel& model) : model_(model)
{
    SetFamily();
}

void CarShape::SetFamily()
{
    // The first row is the fallback for a family that has no row of its own.
    const FamilyBase* base = &Families[0];
    for (const FamilyBase& f : Families)
        if (f.family == model_.family)
            base = &f;
    // Length scales what runs along z, width what runs along x and height what runs along y. The
    // wheel radius has its own factor, so a taller body does not get bigger wheels.
    const float l = model_.length, w = model_.width, h = model_.height;
    halfLength_ = base->halfLength * l;
    halfWidth_ = base->halfWidth * w;
    sill_ = base->sill * h;
    deck_ = base->deck * h;
    noseDrop_ = base->noseDrop * h;
    tailDrop_ = base->tailDrop * h;
    cabinHeight_ = base->cabinHeight * h;
    zA_ = base->zA * l, zB_ = base->zB * l, zC_ = base->zC * l, zD_ = base->zD * l;
    frontAxle_ = base->frontAxle * l, rearAxle_ = base->rearAxle * l;
    wheelRadius_ = base->wheelRadius * model_.wheel;
    // The star widens the tyre slightly: star 7 gives 0.22 + 0.03 = 0.25.
    tyreWidth_ = 0.22f + 0.03f * float(model_.star) / 7.0f;
    cabinInset_ = base->cabinInset * w;
    tumble_ = base->tumble * w;
    hasRoof_ = model_.family != Family::Roadster;
    // A rear engine needs a lid of some length behind the cabin.
    if (model_.rearEngine && hasRoof_ && zD_ < -halfLength_ + MinLid) {
        // An unscaled coupe has its tail at -2.25 and zD_ at -1.75, so zD_ moves 0.55 forward to
        // -1.2. The roof's rear end moves only 0.33, to -0.29, which shares the loss between roof
        // and rear glass. This must come before the rear glass and the wells, which are measured
        // from zC_ and zD_.
        const float shift = -halfLength_ + MinLid - zD_;
        zD_ += shift;
        zC_ += shift * 0.6f;
    }
    for (const Span& s : base->windows)
        sideWindows_.push_back({s.from * l, s.to * l});
    windscreen_ = {zB_ + 0.03f, zA_ - 0.04f};
    // Without a roof the span stays empty (from equals to), which RingStations tests for before it
    // adds stations.
    rearGlass_ = hasRoof_ ? Span{zD_ + 0.04f, zC_ - 0.03f} : Span{};

    // Wells, tail first. The hood or lid opens over the engine; electric models have a shallow boot in front.
    const float nose = halfLength_ - NoseMargin, tail = -halfLength_ + NoseMargin;
    // The 0.14 keeps the bay's floor above the sill when the body is shallow. An unscaled city car
    // has 0.90 - 0.30 - 0.14 = 0.46 to spare, so the 0.32 limit applies.
    const float bay = std::min(0.32f, deck_ - sill_ - 0.14f);
    if (model_.family == Family::Pickup)
        wells_.push_back({{-halfLength_ + 0.12f, zD_ - 0.05f}, deck_ - sill_ - 0.1f, 0.07f});
    if (model_.rearEngine) {
        // The roadster's lid ends at -0.9 and its cockpit starts at -0.84 (both times the length
        // factor), so a strip of deck remains between the two wells.
        const float lidFront = model_.family == Family::Roadster ? -0.9f * l : zD_ - 0.05f;
        wells_.push_back({{tail, lidFront}, bay, 0.2f});
        // The index is taken right after the push, because another well may follow. Inserting a
        // well ahead of this one later would make it point at the wrong piece.
        hoodWell_ = wells_.size() - 1;
    }
    if (model_.family == Family::Roadster)
        wells_.push_back({{-0.84f * l, zD_ - 0.02f}, 0.3f * h, 0.16f});
    // A rear-engined car has no front lid, so its nose stays closed.
    const float frontDepth = model_.rearEngine ? 0.0f : model_.electric ? 0.16f : bay;
    // Pushed even at depth 0, so wells_ is never empty; WellAt skips a well without depth. The
    // std::min keeps the well at least 0.3 long when the windscreen's foot lies far forward.
    wells_.push_back({{std::min(zA_ - HoodGap, nose - 0.3f), nose}, frontDepth, 0.2f});
    if (!model_.rearEngine)
        hoodWell_ = wells_.size() - 1;

    // Doors: the front door's leading edge behind the front arch, a seam at each pillar between windows, and the
    // last door's trailing edge.
    const float arch = wheelRadius_ + archGap_;
    // Seams are stored front to back. An unscaled saloon gets 0.98 here, -0.37 between its windows
    // (the middle of -0.32 and -0.42) and -0.94 just ahead of the rear arch.
    seams_.push_back(frontAxle_ - arch - 0.06f);
    for (size_t i = 1; i < sideWindows_.size() && model_.family != Family::Van; ++i)
        seams_.push_back((sideWindows_[i - 1].from + sideWindows_[i].to) * 0.5f);
    if (!sideWindows_.empty()) {
        // With one window, or on a van, the door ends just behind the first window; otherwise the
        // last door reaches back to the rear arch.
        const float last = model_.family == Family::Van || sideWindows_.size() == 1 ? sideWindows_.front().from - 0.06f
                                                                                    : rearAxle_ + arch + 0.06f;
        seams_.push_back(last);
    } else {
        // No side window to measure from, so the door gets a fixed length of 1.1, scaled with the
        // car.
        seams_.push_back(seams_.front() - 1.1f * l);
    }
}

float CarShape::HalfWidthAt(float z) const
{
    // Corners rounded in plan: the nose and tail are a little narrower than the middle.
    const float front = Smooth(halfLength_ - noseRound_, halfLength_, z);
    const float back = Smooth(-halfLength_ + tailRound_, -halfLength_, z);
    // The ramps are squared so the narrowing starts gently. At the very nose 84% of the half-width
    // is left, at the very tail 90%: 0.9 becomes 0.756 and 0.81.
    return halfWidth_ * (1 - 0.16f * front * front - 0.1f * back * back);
}

// Inset that rounds off both ends as a quarter circle: zero until bevel_ from the tip, then
// growing to the full bevel_ at the tip. Halfway along, t = 0.5 gives only 0.016 of 0.12.
float CarShape::EndBevel(float z) const
{
    const float t = glm::clamp((std::abs(z) - (halfLength_ - bevel_)) / bevel_, 0.0f, 1.0f);
    return bevel_ * (1 - std::sqrt(std::max(0.0f, 1 - t * t)));
}

float CarShape::Sill(float z) const
{
    // The overhangs lift towards the bumpers.
    const float front = Smooth(frontAxle_, halfLength_, z), back = Smooth(rearAxle_, -halfLength_, z);
    return sill_ + 0.03f * front + 0.05f * back;
}

// Height of the wheel opening at z, a half circle of radius r around the wheel's centre. Between
// the arches it is 0, which Ring raises to the sill. A 0.36 wheel gives 0.36 + 0.42 = 0.78 above
// the axle.
float CarShape::ArchTop(float z) const
{
    const float r = wheelRadius_ + archGap_;
    float top = 0;
    for (float axle : {frontAxle_, rearAxle_}) {
        const float d = z - axle;
        if (std::abs(d) < r)
            top = std::max(top, wheelRadius_ + std::sqrt(r * r - d * d));
    }
    return top;
}

float CarShape::FenderRise(float z) const
{
    // Low cars swell over their wheels, so that the arch is cut from metal and not from the deck. The swell is a
    // long bell that rises from the deck without a step and covers the arch's round top with metal to spare: a
    // swell as short as the arch itself stood up from the deck in a lump.
    const float arch = wheelRadius_ + archGap_, r = 1.6f * arch;
    // The arch's top is 2 * wheelRadius_ + archGap_, and 0.1 is the metal above it. An unscaled
    // coupe needs 0.15 of swell; a van's deck is already high enough (-0.06), so it gets none.
    const float peak = 2 * wheelRadius_ + archGap_ + 0.1f - deck_ + noseDrop_ * 0.5f;
    if (peak <= 0)
        return 0;
    float rise = 0;
    for (float axle : {frontAxle_, rearAxle_}) {
        const float d = (z - axle) / r;
        // Squaring 1 - d * d makes the slope zero at both the peak and the rim. Taking the larger
        // of the two bells stops them from adding up where they meet.
        if (std::abs(d) < 1)
            rise = std::max(rise, peak * (1 - d * d) * (1 - d * d));
    }
    return rise;
}

float CarShape::Shoulder(float z) const
{
    // Read one shoulder radius in from the side, so the rounded edge in Ring meets the deck near
    // its own height.
    return DeckY(HalfWidthAt(z) - ShoulderRadius, z);
}

float CarShape::DeckY(float x, float z) const
{
    const float nose = Smooth(zA_, halfLength_, z), tail = Smooth(zD_, -halfLength_, z);
    const float centre = deck_ - noseDrop_ * nose * nose - tailDrop_ * tail;
    const float across = glm::clamp(x / halfWidth_, -1.0f, 1.0f);
    // The swell stays out at the sides: nothing up to 45% of the half-width, all of it from 85%.
    // The middle of the hood therefore stays flat over the wheels.
    const float fender = FenderRise(z) * Smooth(0.45f * halfWidth_, 0.85f * halfWidth_, std::abs(x));
    return centre + crown_ * (1 - across * across) + fender - 0.8f * EndBevel(z);
}

float CarShape::CabinHeight(float z) const
{
    // Zero means no cabin here, and Ring then folds its wall points onto the deck. Later branches
    // count on z lying strictly between zD_ and zA_.
    if (z >= zA_ || z <= zD_)
        return 0;
    if (z > zB_) {
        const float t = (zA_ - z) / (zA_ - zB_);
        return cabinHeight_ * (1 - (1 - t) * (1 - t) * 0.15f) * t;
    }
    if (!hasRoof_) // a roadster's windscreen frame: a thin wedge, upright at the back
        return cabinHeight_ * glm::clamp((z - zD_) / (zB_ - zD_), 0.0f, 1.0f);
    if (z < zC_) {
        // The power rounds the rear glass outward: halfway up its run it already has 57% of the
        // cabin's height.
        const float t = (z - zD_) / (zC_ - zD_);
        return cabinHeight_ * std::pow(t, 0.8f);
    }
    // The roof sags a touch towards its ends.
    const float mid = (zB_ + zC_) * 0.5f, half = std::max(0.01f, (zB_ - zC_) * 0.5f);
    // t is -1 and 1 at the roof's ends, where 97% of the height is left. The lower limit on half
    // avoids a division by zero for a roof with no length.
    const float t = (z - mid) / half;
    return cabinHeight_ * (1 - 0.03f * t * t);
}

float CarShape::CabinBase(float z) const
{
    return HalfWidthAt(z) - cabinInset_;
}

const Well* CarShape::WellAt(float z, Detail detail) const
{
    // The first well that contains z wins, and both of its edges count as outside. The pointer
    // refers into wells_, so it is good only as long as this shape.
    for (size_t k = 0; k < wells_.size(); ++k) {
        const Well& w = wells_[k];
        // The map's cars have no hood to lift, so their engine bays stay closed.
        const bool underLid = k == hoodWell_ || (w.span.to >= halfLength_ - NoseMargin - 1e-4f);
        if (w.depth > 0 && w.span.Contains(z) && !(detail == Detail::Map && underLid))
            return &w;
    }
    return nullptr;
}

float CarShape::SideX(float z) const
{
    // The 0.012 approximates the bulge that Ring gives the side, which is 0.0125 halfway up.
    return HalfWidthAt(z) - EndBevel(z) + 0.012f;
}

// Finds the surface by bisection between a point 0.7 inside the end and the tip itself. The inner
// point is assumed to be in the body, not tested: an (x, y) that misses the face altogether
// returns a z 0.7 in from the end.
float CarShape::FaceZ(float x, float y, bool front) const
{
    const auto inside = [&](float z) {
        const float b = EndBevel(z);
        return std::abs(x) <= HalfWidthAt(z) - b && y >= Sill(z) + b * 0.5f && y <= DeckY(x, z);
    };
    const float sign = front ? 1.0f : -1.0f;
    float in = sign * (halfLength_ - 0.7f), out = sign * halfLength_;
    if (inside(out))
        return out;
    // 24 halvings shrink the 0.7 interval below float precision at this size.
    for (int k = 0; k < 24; ++k) {
        const float mid = (in + out) * 0.5f;
        (inside(mid) ? in : out) = mid;
    }
    return in;
}

glm::vec3 CarShape::WheelCentre(int place) const
{
    const bool right = place == 1 || place == 2, front = place == 1 || place == 3;
    // Puts the tyre's outer face 0.03 inside the body's half-width: 0.9 with a 0.25 tyre gives x =
    // 0.745. The height equals the radius, so the tyre stands on y = 0.
    const float x = halfWidth_ - tyreWidth_ * 0.5f - 0.03f;
    return {right ? x : -x, wheelRadius_, front ? frontAxle_ : rearAxle_};
}

// The number of points depends on detail alone, 28 for Full and 15 for Map, so neighbouring rings
// can be joined point by point. Where a feature is absent its points coincide instead of being
// left out; a new conditional point would break that.
std::vector<RingPoint> CarShape::Ring(float z, Detail detail) const
{
    const bool full = detail == Detail::Full;
    const float b = EndBevel(z);
    const float w = HalfWidthAt(z) - b;
    const float y0 = Sill(z) + b * 0.5f;
    const float ys = Shoulder(z);
    const float rs = std::min(ShoulderRadius, (ys - y0) * 0.3f), rb = std::min(BottomRadius, (ys - y0) * 0.2f);
    // Away from the wheels this is y0, so the arch wall has no height. Over a wheel it stops short
    // enough to leave room for both roundings and 0.03 of side.
    const float ya = std::max(y0, std::min(ArchTop(z), ys - rs - rb - 0.03f));
    const float xi = w - tyreWidth_ - 0.12f;
    std::vector<RingPoint> r;
    const auto add = [&r](glm::vec2 p, Col c, float s = 0) { r.push_back({p, c, s}); };

    add({0, y0}, Col::Under);
    if (full)
        add({xi * 0.5f, y0}, Col::Under);
    add({xi, y0}, Col::Under);
    add({xi, ya}, Col::ArchWall);
    add({w - rb, ya}, Col::Side);
    const int arc = full ? 2 : 1;
    for (int k = 1; k <= arc; ++k) {
        const float a = glm::half_pi<float>() * float(k) / float(arc);
        add({w - rb + rb * std::sin(a), ya + rb - rb * std::cos(a)}, Col::Side);
    }
    const int sides = full ? 5 : 1;
    // Equals the side curve below at t = 1, where the sine is gone and 0.03 is taken off. The loop
    // stops short of t = 1 because the shoulder's first point supplies that end.
    const float sideTop = w - 0.03f;
    for (int k = 1; k <= sides; ++k) {
        const float t = float(k) / float(sides + 1);
        add({w + 0.02f * std::sin(glm::pi<float>() * t) - 0.03f * t * t, glm::mix(ya + rb, ys - rs, t)}, Col::Side);
    }
    const int shoulder = full ? 3 : 2;
    for (int k = 0; k < shoulder; ++k) {
        const float a = glm::half_pi<float>() * float(k) / float(shoulder - 1);
        add({sideTop - rs + rs * std::cos(a), ys - rs + rs * std::sin(a)}, Col::Shoulder);
    }

    const Well* well = WellAt(z, detail);
    const float x0 = sideTop - rs;
    // The deck only ever runs inward from the shoulder, or the skin would fold over itself.
    const float xe = std::min(well ? w - well->inset : CabinBase(z) - b, x0 - 0.01f);
    const int deck = full ? 3 : 1;
    for (int k = 1; k <= deck; ++k) {
        const float x = glm::mix(x0, xe, float(k) / float(deck));
        add({x, DeckY(x, z)}, Col::Deck);
    }

    const float ye = DeckY(xe, z);
    // Negative in a well, so the same wall and roof points form its sides and floor; the floor
    // stays at least 0.08 above the underside.
    const float h = well ? -std::min(well->depth, ye - y0 - 0.08f) : CabinHeight(z);
    // A cabin leans in by its height's share of tumble_, half of it at half height, while a well's
    // walls are vertical.
    const float xt = well ? xe : xe - tumble_ * h / cabinHeight_;
    const float rr = h > 0 ? std::min(0.09f, h * 0.4f) : 0.0f;
    const float top = ye + h - rr;
    // Both details include the window's lower and upper edge, so glass cut at those values lies on
    // real wall points.
    const std::vector<float> wallS =
        full ? std::vector<float>{WindowS0, 0.42f, 0.7f, WindowS1, 1} : std::vector<float>{WindowS0, WindowS1, 1};
    for (float s : wallS)
        add({glm::mix(xe, xt, s), glm::mix(ye, top, s)}, Col::Wall, s);
    const float roofY = DeckY(xt - rr, z) + h;
    const int corner = full ? 2 : 1;
    for (int k = 1; k <= corner; ++k) {
        const float a = glm::half_pi<float>() * float(k) / float(corner);
        add({xt - rr + rr * std::cos(a), glm::mix(top, roofY, std::sin(a))}, Col::Corner);
    }
    const int roof = full ? 3 : 2;
    for (int k = 1; k <= roof; ++k) {
        const float x = (xt - rr) * (1 - float(k) / float(roof));
        add({x, DeckY(x, z) + h}, Col::Roof);
    }
    return r;
}

std::vector<float> CarShape::RingStations(Detail detail) const
{
    const bool full = detail == Detail::Full;
    std::vector<float> pinned; // stations that must exist exactly
    std::vector<float> loose;  // stations that fill in the shape
    const float step = full ? 0.05f : 0.34f;
    for (float z = -halfLength_; z < halfLength_; z += step)
        loose.push_back(z);
    pinned.push_back(-halfLength_);
    pinned.push_back(halfLength_);
    // The t here is EndBevel's own, so these stations follow the rounding at the ends: 0.7 lies
    // 0.036 from the tip.
    for (float t : full ? std::vector<float>{0.35f, 0.7f, 0.9f} : std::vector<float>{0.6f}) {
        pinned.push_back(halfLength_ - bevel_ * (1 - t));
        pinned.push_back(-halfLength_ + bevel_ * (1 - t));
    }
    const float arch = wheelRadius_ + archGap_;
    // The map's 0.34 step could miss an arch's shape, so its arches get stations of their own; the
    // full step of 0.05 is fine enough.
    for (float axle : {frontAxle_, rearAxle_})
        for (float f : full ? std::vector<float>{} : std::vector<float>{-0.92f, -0.5f, 0.0f, 0.5f, 0.92f})
            pinned.push_back(axle + f * arch);
    // One ring just outside and one just inside each well edge make its end wall 0.008 long,
    // nearly upright. Wells closed at this detail are skipped.
    const float edge = 0.004f;
    for (const Well& w : wells_)
        if (w.depth > 0 && WellAt((w.span.from + w.span.to) * 0.5f, detail))
            for (float z : {w.span.from, w.span.to})
                pinned.insert(pinned.end(), {z - edge, z + edge});
    for (const Span& s : sideWindows_)
        pinned.insert(pinned.end(), {s.from, s.to});
    for (Span s : {windscreen_, rearGlass_})
        if (s.to > s.from)
            pinned.insert(pinned.end(), {s.from, s.to});
    pinned.insert(pinned.end(), {zA_, zB_, zC_, zD_});
    if (full)
        for (float z : seams_)
            pinned.insert(pinned.end(), {z - 0.007f, z, z + 0.007f});

    std::vector<float> all;
    for (float z : pinned)
        if (z >= -halfLength_ && z <= halfLength_)
            all.push_back(z);
    // A loose station close to a pinned one would only make a sliver, so it is dropped: within
    // 0.02 for Full, 0.136 for Map.
    const float room = step * 0.4f;
    for (float z : loose)
        if (std::none_of(pinned.begin(), pinned.end(), [&](float p) { return std::abs(p - z) < room; }))
            all.push_back(z);
    std::sort(all.begin(), all.end());
    // Needs the sorted order, since b - a is compared without its sign. The limit stays below the
    // 0.008 and 0.007 gaps pinned at wells and seams, so those pairs survive.
    all.erase(std::unique(all.begin(), all.end(), [](float a, float b) { return b - a < 0.002f; }), all.end());
    return all;
}

} // namespace content::cars
