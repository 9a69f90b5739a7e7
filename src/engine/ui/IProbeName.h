#pragma once
// Lets a component name the object it sits on for the test driver: a button lists itself by its configured name
// rather than its object's. Without one, the object's name is used.

#include <string>

namespace engine::ui {

class IProbeName {
public:
    virtual ~IProbeName() = default;
    virtual std::string ProbeName() const = 0;
};

} // namespace engine::ui
