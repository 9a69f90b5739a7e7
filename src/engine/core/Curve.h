#pragma once
// Keyframed curves and colour gradients, for tuning values and tweens. A curve interpolates its keys with cubic
// Hermite segments through their tangents and holds its end values outside them.

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // A straight line from (0, from) to (1, to).
    static Curve Linear(float from = 0, float to = 1);
    // An ease-in-out from (0, from) to (1, to), flat at both ends.
    static Curve EaseInOut(float from = 0, float to = 1);

    float Evaluate(float time) const;
    // Evaluate in two halves, for curves whose keys stand at the same times: where `time` falls among the keys, and
    // the value there. One look serves them all, and each gives what Evaluate would.
    size_t Locate(float time) const;
    float EvaluateAt(size_t located, float time) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<CurveKey> keys_;
};

struct GradientKey {
    float time = 0;
    glm::vec4 color{1};
};

class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    glm::vec4 Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return keys_; }

private:
    std::vector<GradientKey> keys_;
};

} // namespace engine
