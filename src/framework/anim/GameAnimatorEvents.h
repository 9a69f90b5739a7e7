#pragma once
// Passes the events of the clips its object's animator plays on to an assigned callback, by key.

#include "engine/anim/AnimationEventListener.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace VukFramework {

class GameAnimatorEvents : public engine::Component, public engine::IAnimationEventListener {
public:
    std::function<void(const std::string&)> OnAnimEventAc;

    void OnAnimEvents(const std::string& key)
    {
        if (OnAnimEventAc)
            OnAnimEventAc(key);
    }
    void OnAnimationEvent(std::string_view name, std::string_view /*argument*/) override
    {
        OnAnimEvents(std::string(name));
    }
};

} // namespace VukFramework
