#pragma once
// The form of one car model in its own space (nose at +z, ground at y = 0, x to the right): the family's base
// proportions scaled by the model's row, read as profile functions along the length (half-width, sill, wheel
// arches, shoulder, deck, cabin, wells) and as cross-section rings. Every piece of the car is built from it, so the
// body, the hood, the glass and the trim all meet.

#include "content/cars/CarModel.h"

#include <glm/glm.hpp>
#include <vector>

namespace content::cars {

struct Span {
    float from = 0, to = 0; // z, from < to
    bool Contains(float z) const { return z > from && z < to; }
};

// A sunken part of the deck: the engine bay under a hood, a pickup's bed, a roadster's cockpit.
struct Well {
    Span span;
    float depth = 0;
    float inset = 0.2f; // from the body side to the well's edge
};

// What each point of a cross-section ring is, from the bottom centre to the top centre of the right half.
enum class Col : uint8_t { Under, ArchWall, Side, Shoulder, Deck, Wall, Corner, Roof };

struct RingPoint {
    glm::vec2 p;
    Col col;
    float s = 0; // along a cabin wall, 0 at the deck and 1 at the roof corner
};

enum class Detail { Full, Map };

class CarShape {
public:
    explicit CarShape(const CarModel& model);
    // The shape keeps the model it is given by reference: a temporary would be gone before the shape is used.
    explicit CarShape(CarModel&&) = delete;

    const CarModel& Model() const { return model_; }
    float HalfLength() const { return halfLength_; }
    float HalfWidth() const { return halfWidth_; }
    float RoofHeight() const { return deck_ + cabinHeight_; }

    // Profiles along z.
    float HalfWidthAt(float z) const;
    float Sill(float z) const;
    float ArchTop(float z) const;
    float Shoulder(float z) const;
    float DeckY(float x, float z) const;
    float CabinHeight(float z) const;
    float CabinBase(float z) const; // half-width of the cabin where it meets the deck
    const Well* WellAt(float z, Detail detail = Detail::Full) const;

    // The right half of the cross-section at z, bottom centre first; the left half is its mirror.
    std::vector<RingPoint> Ring(float z, Detail detail) const;
    // The z of every ring, from the tail to the nose, with the stations where seams, windows and wells begin.
    std::vector<float> RingStations(Detail detail) const;
    // The body side's x at height y (for handles, seams and flares); the side's widest point at that z.
    float SideX(float z) const;
    // The z of the nose's surface (front) or the tail's at a point (x, y) of its face, for things fixed on it.
    float FaceZ(float x, float y, bool front) const;

    // Wheel places 1..4: front right, rear right, front left, rear left (1 and 3 steer together).
    glm::vec3 WheelCentre(int place) const;
    float WheelRadius() const { return wheelRadius_; }
    float TyreWidth() const { return tyreWidth_; }
    float FrontAxle() const { return frontAxle_; }
    float RearAxle() const { return rearAxle_; }

    // Glass, in the ring's own terms: side windows by z (between wall s0 and s1), the windscreen and rear glass
    // over the roof columns.
    const std::vector<Span>& SideWindows() const { return sideWindows_; }
    Span Windscreen() const { return windscreen_; }
    Span RearGlass() const { return rearGlass_; }
    bool HasRoof() const { return hasRoof_; }
    static constexpr float WindowS0 = 0.14f, WindowS1 = 0.9f;
    // Door seams (z) down the sides.
    const std::vector<float>& Seams() const { return seams_; }

    // The opening piece: the hood over the front well, or a rear-engined car's lid over the rear well.
    const Well& HoodWell() const { return wells_[hoodWell_]; }
    bool HoodAtRear() const { return model_.rearEngine; }
    const std::vector<Well>& Wells() const { return wells_; }

    // The station of the windscreen's foot and of the rear glass's foot.
    float CabinFront() const { return zA_; }
    float CabinRear() const { return zD_; }
    float RoofFront() const { return zB_; }
    float RoofRear() const { return zC_; }

private:
    void SetFamily();
    float EndBevel(float z) const;
    float FenderRise(float z) const;

    const CarModel& model_;
    float halfLength_ = 2.25f, halfWidth_ = 0.9f;
    float sill_ = 0.3f, deck_ = 0.9f, noseDrop_ = 0.12f, tailDrop_ = 0.05f, cabinHeight_ = 0.55f;
    float crown_ = 0.04f, cabinInset_ = 0.12f, tumble_ = 0.14f, bevel_ = 0.12f, noseRound_ = 0.5f, tailRound_ = 0.35f;
    float wheelRadius_ = 0.375f, tyreWidth_ = 0.24f, frontAxle_ = 1.35f, rearAxle_ = -1.35f, archGap_ = 0.06f;
    float zA_ = 1, zB_ = 0.3f, zC_ = -1, zD_ = -1.6f;
    bool hasRoof_ = true;
    std::vector<Span> sideWindows_;
    Span windscreen_, rearGlass_;
    std::vector<Well> wells_;
    size_t hoodWell_ = 0;
    std::vector<float> seams_;
};

} // namespace content::cars
