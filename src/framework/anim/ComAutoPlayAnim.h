#pragma once
// Plays groups of animator clips and particle effects in turn: each group for as long as its longest clip, then the
// next one, or again when it loops. A group may instead pick, at random, which group follows and after how long.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace VukFramework {

struct AnimHolder {
    bool Enable = true;
    engine::Ref<engine::Animator> TargetAnim;
    std::string ClipName;
    float ClipLength = 0;
    engine::Ref<engine::ParticleSystem> TargetParticle;
};

struct AnimGroup {
    bool IsLoop = false;
    // Group indices to choose the next group from.
    std::vector<int> RandomArray;
    // Seconds to wait before the chosen group plays.
    glm::vec2 RandomTime{0};
    std::vector<AnimHolder> HolderList;
};

class ComAutoPlayAnim : public engine::Component {
public:
    std::vector<AnimGroup> GroupList;
    int CurIndex = 0;
    // Game time of the next change.
    double RefreshTimer = 0;

    // Group i plays at the next frame.
    void PlayAnimByIndex(int i);
    void Update() override;

private:
    void PlayGroup(const AnimGroup& group);
};

} // namespace VukFramework
