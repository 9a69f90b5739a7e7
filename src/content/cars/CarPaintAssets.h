#pragma once
// What marks are painted with: the clean paint layer, the mark pictures (stickers, mud, cracks, rust, scratches)
// by number, the red check mark, and the foam and water film.

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace content::cars {

inline constexpr int DecalCount = 62, RustCount = 3, ScratchCount = 2;

// What a mark picture shows; each defect's name says the same.
enum class DecalLook {
    Mud,
    BirdDroppings,
    Grime,
    Sap,
    Tar,
    RedGraffiti,
    BlueGraffiti,
    GreenGraffiti,
    StarSticker,
    StripedSticker,
    TargetSticker,
    HeartSticker,
    Ticket,
    Leaf,
    PaintDrips,
    CoffeeRing,
    ChalkDoodle,
    EggSplat,
    TapeMarks,
    WaterStreaks,
    OilSmear,
    ChipCrack,
    LongCrack,
    KeyScratch,
    Scuffs,
    Swirls,
    ZigzagScratch,
    ClawMarks,
    KerbScuff,
};
// The look of mark picture "_Car/_Paint/PaintMat_Decal_{index:D3}".
DecalLook DecalLookOf(int index);

// A material for a paintable surface: its "_PaintTex" starts as the clean layer.
std::shared_ptr<engine::Material> PaintableMaterial(const char* name, float gloss);

void RegisterPaintAssets();

} // namespace content::cars
