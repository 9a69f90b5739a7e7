/*
 * Registers a material maker for each ace edition of each car model under a library path. A maker
 * picks a candy or gilded colour from the model's id, its star and the edition number, then lays
 * on one flake texture that the skins share. The flake grows from a fixed seed, so it comes out
 * the same on every run.
 */
#include "content/cars/CarAceSkins.h"

#include "content/cars/CarGeometry.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarPaintAssets.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace content::cars {
namespace {

using engine::Library;
using engine::Material;

constexpr int FlakeSize = 64;

// Fine sparkle in the gloss map: the flake catches the light here and there.
std::shared_ptr<engine::Texture> Flake()
{
    static std::shared_ptr<engine::Texture> flake = [] {
        std::vector<uint8_t> px(size_t(FlakeSize) * FlakeSize * 4);
        uint32_t h = 2166136261u;
        for (size_t k = 0; k < px.size(); k += 4) {
            h = (h ^ uint32_t(k)) * 16777619u;
            // Metal stays within 200 to 255 and gloss within 210 to 255.
            const uint8_t metal = uint8_t(200 + (h >> 24) % 56), gloss = uint8_t(210 + (h >> 16) % 46);
            px[k] = metal, px[k + 1] = metal, px[k + 2] = metal, px[k + 3] = gloss;
        }
        return engine::Texture::Create(FlakeSize, FlakeSize, engine::TextureFormat::Rgba8, px.data(),
                                       engine::TextureFilter::Linear, engine::TextureWrap::Repeat);
    }();
    return flake;
}

const char* const Candy[] = {"#C2185B", "#1E88E5", "#00A88F", "#7B3FE4", "#E65100", "#2E7D32", "#D81B60", "#0D47A1"};
const char* const Gilded[] = {"#D4A017", "#B8860B", "#E0B84A"};

std::shared_ptr<Material> Skin(const CarModel& m, int ace)
{
    auto mat = PaintableMaterial("AceSkin", 0.95f);
    const bool gold = m.star >= 5;
    // The divisors 3 and 8 must match the lengths of the two lists. A four-star model with id 14
    // gets entry (2 + 3) % 8 = 5 for ace 1 and entry 0 for ace 2.
    const char* colour = gold ? Gilded[(m.id + ace) % 3] : Candy[(m.id / 7 + ace * 3) % 8];
    mat->SetColor(Colour(colour));
    mat->SetFloat("_Metallic", gold ? 0.85f : 0.55f);
    mat->SetTexture("_MetallicGlossMap", Flake());
    mat->doubleSided = true;
    return mat;
}

} // namespace

void RegisterAceSkins()
{
    for (const CarModel& m : CarModels())
        for (int ace = 1; ace <= AcesPerModel; ++ace) {
            const std::string name = engine::Format("Trump_{0}_{1}", m.id, ace);
            // The maker refers to the model itself, so the list must outlive it; the ace number is
            // copied.
            Library<Material>::Register(engine::Format("_Trump/{0}/Materials/{0}", name),
                                        [&m, ace] { return Skin(m, ace); });
        }
}

} // namespace content::cars
