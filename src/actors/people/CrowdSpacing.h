#pragma once
// How people on foot keep out of each other's way: a walker who comes within arm's reach of another steps a little
// to the side of its line and back onto it once clear, and nobody stops or pushes anyone. The rule looks only at the
// ground plane and takes no random draw, so a crowd moves the same way on every run of a seed.

#include <glm/glm.hpp>
#include <span>

namespace crowd {

// Centre to centre, the distance two people on foot keep.
constexpr float Gap = 0.9f;
// The furthest a walker steps off its line.
constexpr float MaxSide = 0.6f;
// How fast, in metres a second, a walker steps aside or back.
constexpr float SideSpeed = 1.5f;
// Over this last stretch of a walk the sidestep fades, so that the walker ends on its own place.
constexpr float FadeOver = 1.5f;

// The sideways offset a walker at `self`, heading along `heading`, wants from the people at `others` (itself not
// among them): away from each one ahead or abreast nearer than the gap, the more the nearer, the whole step from half
// the gap in, and no more than MaxSide in all. One dead on its line sends every walker to the same hand of its own,
// so two who meet head on pass each other.
glm::vec3 SidestepFor(glm::vec3 self, glm::vec3 heading, std::span<const glm::vec3> others);

// The first place at `spot`, then a gap to one side, to the other, two gaps to the one and so on across the x axis,
// up to `places` of them, that lies clear of every point of `taken`; the spot itself when all are taken.
glm::vec3 FreePlace(glm::vec3 spot, std::span<const glm::vec3> taken, int places = 9);

// `current` moved toward `target` by at most `maxMove`.
glm::vec3 Toward(glm::vec3 current, glm::vec3 target, float maxMove);

} // namespace crowd
