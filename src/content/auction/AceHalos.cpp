// The halo an ace car stands in wherever it is shown on a stand (the auction's preview and its sale room, the cars
// show): a glowing ring round its wheels, sky blue for an ace edition and gold for a gilded one, in place of a
// whole stage floor. Registered under the names the rental sheet gives an ace's decoration.

#include "content/auction/AuctionContent.h"
#include "content/cars/CarAceSkins.h"
#include "content/cars/CarModel.h"
#include "content/cars/CarModels.h"
#include "content/kit/Piece.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include <glm/gtc/constants.hpp>

namespace content::auction {
namespace {

constexpr float HaloRadius = 2.7f, HaloThickness = 0.07f, HaloHeight = 0.12f;
// The two kinds of decoration the sheet names.
constexpr const char* Plain = "Reflection Probe";
constexpr const char* Gilded = "Reflection Probe_glod";

void BuildHalo(engine::Object& root, glm::vec4 colour)
{
    // A thin tube swept round the car, with no caps: a ring, not a disc.
    std::vector<glm::vec3> path;
    for (int k = 0; k <= 72; ++k) {
        const float a = glm::two_pi<float>() * float(k) / 72.0f;
        path.push_back({HaloRadius * std::sin(a), 0, HaloRadius * std::cos(a)});
    }
    std::vector<glm::vec2> section;
    for (int k = 0; k < 8; ++k) {
        const float a = glm::two_pi<float>() * float(k) / 8.0f;
        section.push_back({HaloThickness * std::cos(a), HaloThickness * std::sin(a)});
    }
    auto material = engine::Material::Create(nullptr, "AceHalo");
    material->SetColor(colour);
    material->SetColor("_EmissionColor", colour * 0.35f);
    auto& halo =
        kit::Piece(root, "Halo",
                   engine::meshkit::Sweep(path, section, {}, {.closedRings = true, .capStart = false, .capEnd = false}),
                   {0, HaloHeight, 0}, glm::vec4(1), material);
    halo.castShadows = false;
    // Four little gems stand on the ring, at the car's corners.
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(45.0f + 90.0f * float(i));
        auto& gem = kit::Piece(root, "Gem", engine::meshkit::Sphere(0.13f, 6, 10),
                               {std::sin(a) * HaloRadius, HaloHeight + 0.06f, std::cos(a) * HaloRadius}, glm::vec4(1),
                               material);
        gem.castShadows = false;
    }
}

} // namespace

void RegisterAceHalos()
{
    const glm::vec4 sky = engine::ui::Hex("#7FC4E0"), gold = engine::ui::Hex("#FFC83D");
    for (const cars::CarModel& m : cars::CarModels())
        for (int ace = 1; ace <= cars::AcesPerModel; ++ace) {
            const std::string folder = engine::Format("_Trump/Trump_{0}_{1}/", m.id, ace);
            engine::Resources::RegisterTemplate(folder + Plain, [sky](engine::Object& o) { BuildHalo(o, sky); });
            engine::Resources::RegisterTemplate(folder + Gilded, [gold](engine::Object& o) { BuildHalo(o, gold); });
        }
}

} // namespace content::auction
