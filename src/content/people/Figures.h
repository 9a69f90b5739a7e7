#pragma once
// The people of the town: small jointed figures about three heads tall, built from a look (build, skin, hair,
// clothes) so that no two customers need be alike. Every figure has the same joints, so one set of motions serves
// them all.

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Object;
}

namespace content::people {

enum class Hair { Short, Long, Bun, Cap, Bald, Ponytail };

struct Look {
    float height = 1; // overall scale
    float girth = 1;  // width of body and limbs
    glm::vec4 skin{0.96f, 0.78f, 0.64f, 1};
    glm::vec4 hair{0.3f, 0.2f, 0.12f, 1};
    Hair hairStyle = Hair::Short;
    glm::vec4 top{0.3f, 0.5f, 0.8f, 1}; // shirt, or overalls' bib
    glm::vec4 bottom{0.2f, 0.25f, 0.35f, 1};
    glm::vec4 shoes{0.2f, 0.15f, 0.12f, 1};
    bool overalls = false; // workers: one colour from chest to ankle, with a pocket and straps
    bool skirt = false;
    glm::vec4 cap{0.9f, 0.3f, 0.2f, 1};
};

// The joints, by their path under the animated object.
namespace Bones {
inline constexpr const char* Pelvis = "Bip001/Bip001 Pelvis";
inline constexpr const char* Spine = "Bip001/Bip001 Pelvis/Spine";
inline constexpr const char* Head = "Bip001/Bip001 Pelvis/Spine/Head";
inline constexpr const char* ArmL = "Bip001/Bip001 Pelvis/Spine/ArmL";
inline constexpr const char* ForearmL = "Bip001/Bip001 Pelvis/Spine/ArmL/ForearmL";
inline constexpr const char* ArmR = "Bip001/Bip001 Pelvis/Spine/ArmR";
inline constexpr const char* ForearmR = "Bip001/Bip001 Pelvis/Spine/ArmR/ForearmR";
inline constexpr const char* HandR = "Bip001/Bip001 Pelvis/Spine/ArmR/ForearmR/HandR";
inline constexpr const char* LegL = "Bip001/Bip001 Pelvis/LegL";
inline constexpr const char* LegR = "Bip001/Bip001 Pelvis/LegR";
} // namespace Bones

// Heights of the rest pose, at height 1, before the figure's scale.
inline constexpr float HipHeight = 0.62f;
inline constexpr float FigureScale = 1.35f;

// Builds the figure as a child named `bodyName` of root; returns that child, the object the animator goes on.
engine::Object& BuildFigure(engine::Object& root, const Look& look, const std::string& bodyName);
// Gives a worker's clothes another colour (one template serves the repair and the wash bays).
void Dress(engine::Object& figure, glm::vec4 overalls);

} // namespace content::people
