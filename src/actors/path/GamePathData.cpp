/*
 * Turns a list of points into a line measured by travelled distance. Init settles the shape and
 * its running lengths, MoveBySpeed advances CurLength, and GetPoint turns that distance into a
 * position and notes the segment in CurIndex.
 */
#include "actors/path/GamePathData.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace {
// A right-angle jog near the axes: B lines up with A on one axis and with D on the other.
bool IsJog(glm::vec3 a, glm::vec3 b, glm::vec3 d, float tolerance)
{
    return (std::fabs(b.x - a.x) < tolerance && std::fabs(b.z - d.z) < tolerance) ||
           (std::fabs(b.z - a.z) < tolerance && std::fabs(b.x - d.x) < tolerance);
}
} // namespace

void GamePathData::Init(std::vector<glm::vec3> points)
{
    RecordlVecs = points;
    for (size_t i = 1; points.size() >= 3 && i < points.size() - 2;) {
        // A match drops the point after i and leaves i in place, so the new successor is tested
        // too: of (0,0,0), (0,0,5), (2,0,5), (4,0,5) the third goes.
        if (IsJog(points[i - 1], points[i], points[i + 2], MinDis))
            points.erase(points.begin() + long(i) + 1);
        else
            ++i;
    }
    CurPathVecs = std::move(points);
    CurIndex = 0;
    CurLength = 0;
    PathLength = 0;
    LengthArray.assign(CurPathVecs.size(), 0.0f);
    for (size_t k = 0; k + 1 < CurPathVecs.size(); ++k) {
        PathLength += glm::distance(CurPathVecs[k], CurPathVecs[k + 1]);
        LengthArray[k] = PathLength;
    }
}

void GamePathData::ResetAtStart()
{
    CurLength = 0;
    CurIndex = 0;
}

glm::vec3 GamePathData::GetPoint(float d)
{
    for (size_t k = 0; k + 1 < CurPathVecs.size(); ++k) {
        if (d > LengthArray[k])
            continue;
        float start = k == 0 ? 0 : LengthArray[k - 1];
        float s = LengthArray[k] - start;
        CurIndex = int(k);
        // A zero-length segment answers its start.
        if (s <= 0)
            return CurPathVecs[k];
        // Points (0,0,0), (3,0,0), (3,0,4) give lengths 3, 7, 0; d = 5 falls in segment 1, so t =
        // 1 - (7 - 5) / 4 = 0.5 and the answer is (3,0,2).
        float t = 1 - (LengthArray[k] - d) / s;
        return CurPathVecs[k] + t * (CurPathVecs[k + 1] - CurPathVecs[k]);
    }
    return glm::vec3(0);
}

glm::vec3 GamePathData::MoveBySpeed(float distance, bool snapToGround)
{
    // The clamp keeps an overshoot on the last point; unclamped, GetPoint would answer the zero
    // vector.
    CurLength = std::clamp(CurLength + distance, 0.0f, PathLength);
    glm::vec3 p = GetPoint(CurLength);
    if (snapToGround) {
        constexpr int GroundMask = 1 << 9;
        // The ray starts 8 above the point and ends 50 below it; a miss keeps the line's own
        // height.
        if (auto hit = engine::Physics::Raycast(p + glm::vec3(0, 8, 0), glm::vec3(0, -1, 0), 58, GroundMask))
            p.y = hit->point.y + 0.04f;
    }
    return p;
}

glm::vec3 GamePathData::GetRandomVec(float rangeX, float rangeY, float rangeZ)
{
    return {engine::Random::Float(-rangeX, rangeX), engine::Random::Float(-rangeY, rangeY),
            engine::Random::Float(-rangeZ, rangeZ)};
}
