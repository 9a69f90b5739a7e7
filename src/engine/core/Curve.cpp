/*
 * Keys are sorted by time once, on construction, and the lookups rely on that order. For a curve,
 * Evaluate() lets Locate() pick the segment and EvaluateAt() interpolate within it. A gradient
 * does both in one linear walk and blends straight between neighbouring colours.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys))
{
    // Stable, so that two keys at one time keep their given order and form a step: the first ends
    // the segment before, the second starts the one after.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float from, float to)
{
    return Curve({{0, from, to - from, to - from}, {1, to, to - from, to - from}});
}

Curve Curve::EaseInOut(float from, float to)
{
    return Curve({{0, from, 0, 0}, {1, to, 0, 0}});
}

float Curve::Evaluate(float time) const
{
    return EvaluateAt(Locate(time), time);
}

// 0 at or before the first key, the key count at or after the last, and otherwise the first key after `time`.
size_t Curve::Locate(float time) const
{
    if (keys_.empty() || time <= keys_.front().time)
        return 0;
    if (time >= keys_.back().time)
        return keys_.size();
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    return size_t(next - keys_.begin());
}

float Curve::EvaluateAt(size_t located, float time) const
{
    if (keys_.empty())
        return 0;
    if (located == 0)
        return keys_.front().value;
    if (located >= keys_.size())
        return keys_.back().value;
    const CurveKey& a = keys_[located - 1];
    const CurveKey& b = keys_[located];
    const float span = b.time - a.time;
    // The index may have been located on another curve, so a segment without length is caught
    // before the division.
    if (span <= 0)
        return b.value;
    // Cubic Hermite through both keys with their tangents scaled to the segment.
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time, hence the factor `span`. At t = 0.5 the weights are
    // 0.5, 0.125, 0.5 and -0.125, so EaseInOut(0, 1) gives 0.5.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys))
{
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float time) const
{
    if (keys_.empty())
        return glm::vec4(1);
    if (time <= keys_.front().time)
        return keys_.front().color;
    if (time >= keys_.back().time)
        return keys_.back().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        // Between the end keys, a shared time yields the first key's colour, whereas Curve yields
        // the last key's value.
        if (time <= keys_[i].time) {
            const GradientKey& a = keys_[i - 1];
            const GradientKey& b = keys_[i];
            const float span = b.time - a.time;
            return span <= 0 ? b.color : glm::mix(a.color, b.color, (time - a.time) / span);
        }
    }
    return keys_.back().color;
}

} // namespace engine
