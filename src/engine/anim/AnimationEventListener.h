#pragma once
// Implemented by components that receive the events of the clips their object's animator plays: a footstep sound,
// the moment a thrown box lands.

#include <string_view>

namespace engine {

class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(std::string_view name, std::string_view argument) = 0;
};

} // namespace engine
