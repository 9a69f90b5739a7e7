#pragma once
// The prop and box models under "_Props/": small toys standing round the origin, so that the new-prop stage's
// camera shows each one whole. Each is put together from the mesh kit's shapes, coloured by
// vertex; a part that moves when a box opens is a child of its own with its pivot where it turns.

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Object.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

class GamePropHandler;

namespace content::props {

using V = glm::vec3;
using P = glm::vec2;

// How a part's surface catches the light.
enum class Finish { Matt, Satin, Shiny };

// A model of parts that never move, by finish: a finish left empty draws nothing.
struct Look {
    engine::MeshBuilder matt, satin, shiny;
};

// A part under `parent` at `at` (turned by `euler` degrees), drawing the mesh kept as "_Props/Mesh/{mesh}", built
// by `build` on first use.
engine::Object& Part(engine::Object& parent, const char* name, const std::string& mesh,
                     const std::function<engine::MeshBuilder()>& build, Finish finish = Finish::Matt,
                     glm::vec3 at = glm::vec3(0), glm::vec3 euler = glm::vec3(0));
// The component that every model carries on its root.
GamePropHandler& Handler(engine::Object& root);
// The child of the root that the model is built in, in model units: a model stands on y = -0.1 and is about 0.4
// across, and this child brings it down to the stage's size and up into the middle of its view; a still model,
// which never opens, a little larger.
engine::Object& Model(engine::Object& root, bool still = false);

// Placing a shape inside a builder.
glm::mat4 At(glm::vec3 position, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1));
// A unit colour from "#RRGGBB", times a shade.
glm::vec4 Hex(const char* hex, float shade = 1);

// The stand every model is built on, in model units.
constexpr float Base = -0.1f;
constexpr float Pi = 3.14159265f;

// Shapes placed in a builder, each a kit shape moved, turned and coloured.
void Box(engine::MeshBuilder& b, glm::vec3 size, glm::vec3 at, glm::vec4 colour, float bevel = 0.008f,
         glm::vec3 euler = glm::vec3(0));
void Ball(engine::MeshBuilder& b, float radius, glm::vec3 at, glm::vec4 colour, glm::vec3 scale = glm::vec3(1));
// A cylinder whose axis runs along z (a dial, a rivet head facing the viewer), centred on `at`.
void Disc(engine::MeshBuilder& b, float radius, float depth, glm::vec3 at, glm::vec4 colour, int sides = 16);
// An upright cylinder centred on `at`, turned by `euler`.
void Rod(engine::MeshBuilder& b, float radius, float length, glm::vec3 at, glm::vec4 colour, glm::vec3 euler = {},
         int sides = 10);
// A tube of `radius` along a path of points.
void Tube(engine::MeshBuilder& b, const std::vector<glm::vec3>& path, float radius, glm::vec4 colour, int sides = 8);
// A ring of `radius` round the z axis (facing the viewer), its tube `thickness` thick, turned by `euler`.
void Ring(engine::MeshBuilder& b, float radius, float thickness, glm::vec3 at, glm::vec4 colour, glm::vec3 euler = {},
          int sides = 24);
// A lathe of (radius, height) points round the y axis, moved and turned.
void Turned(engine::MeshBuilder& b, const std::vector<glm::vec2>& profile, glm::vec3 at, glm::vec4 colour,
            glm::vec3 euler = {}, int sides = 20);
// A flat outline in the xy plane (facing the viewer along -z), `depth` thick, centred on z = at.z.
void Plate(engine::MeshBuilder& b, const std::vector<glm::vec2>& outline, float depth, glm::vec3 at, glm::vec4 colour,
           float bevel = 0.002f, glm::vec3 euler = {});
// Round rivet heads along a line on a face that looks along -z.
void Rivets(engine::MeshBuilder& b, glm::vec3 from, glm::vec3 to, int count, glm::vec4 colour, float radius = 0.007f);
// A loose heap of small rounded lumps (straw, coins) filling a rectangle.
void Heap(engine::MeshBuilder& b, glm::vec2 size, float y, float lump, glm::vec4 a, glm::vec4 c, glm::vec3 squash,
          int seed);
// A circle of `count` points of `radius` in the xy plane, from the top round clockwise as seen from the front.
std::vector<glm::vec2> Circle(float radius, int count);

// Registers "_Props/{name}" as a model that never moves, built by `build` once.
void RegisterStill(const std::string& name, Look (*build)());

void RegisterBoxes();
void RegisterProps();
void RegisterCollections();

} // namespace content::props
