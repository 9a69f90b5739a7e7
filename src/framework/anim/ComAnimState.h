#pragma once
// Follows one state of its object's animator: on entering "graduation_start" it picks one of three variants of
// that animation at random. The workers read StateAnim's length by StateName to time their work.

#include "engine/anim/AnimatorStateListener.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationClip;
} // namespace engine

namespace VukFramework {

class ComAnimState : public engine::Component, public engine::IAnimatorStateListener {
public:
    static constexpr const char* GraduationState = "graduation_start";
    static constexpr const char* GraduationBlend = "graduation_blend";
    static constexpr int GraduationVariants = 3;

    std::string StateName;
    std::shared_ptr<engine::AnimationClip> StateAnim;

    void OnStateEnter(std::string_view state, float length) override;
};

} // namespace VukFramework
