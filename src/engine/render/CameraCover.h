#pragma once
// What fills the screen over the world switches off the cameras beneath it while it stands, so that they do not draw
// for nothing, and gives them back as it goes: only those it switched off, and none destroyed meanwhile.

#include "engine/scene/Ref.h"

#include <climits>
#include <vector>

namespace engine {

class Camera;

class CameraCover {
public:
    // Switches off every enabled camera drawing to the screen below `depth`, but those in `keep`.
    void Cover(int depth = INT_MAX, const std::vector<const Camera*>& keep = {});
    void Uncover();
    bool Covering() const { return !covered_.empty(); }

private:
    std::vector<Ref<Camera>> covered_;
};

} // namespace engine
