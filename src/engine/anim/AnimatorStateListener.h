#pragma once
// Implemented by components that follow the states of the animator on their object: a worker that waits for its
// "lift" to finish, a popup that knows when its closing animation is done.

#include <string_view>

namespace engine {

class IAnimatorStateListener {
public:
    virtual ~IAnimatorStateListener() = default;
    // `length` is the state's seconds for one pass at speed 1.
    virtual void OnStateEnter(std::string_view state, float length) { (void)state, (void)length; }
    virtual void OnStateExit(std::string_view state, float length) { (void)state, (void)length; }
};

} // namespace engine
