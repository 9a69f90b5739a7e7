#pragma once
// Colours written as the art notes write them: "#FFF8EA" or "#FFF8EA80".

#include <glm/glm.hpp>
#include <string_view>

namespace engine::ui {

// 0..1 floats; a malformed text gives opaque magenta, which no screen should show.
glm::vec4 Hex(std::string_view text);

} // namespace engine::ui
