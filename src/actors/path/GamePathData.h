#pragma once
// A walkable polyline with its cumulative lengths: where a walker stands after travelling a given distance. Small
// right-angle jogs near the axes are taken out when it is built.

#include <glm/glm.hpp>
#include <vector>

class GamePathData {
public:
    // Copy of the points as passed in, before the jogs were removed.
    std::vector<glm::vec3> RecordlVecs;
    // The polyline itself. Empty means "no leg", which callers tell apart from "arrived".
    std::vector<glm::vec3> CurPathVecs;
    // Entry k: length from point 0 to point k+1; the last entry stays 0.
    std::vector<float> LengthArray;
    float CurLength = 0;
    float PathLength = 0;
    int CurIndex = 0;
    float MinDis = 0.25f;

    GamePathData() = default;
    explicit GamePathData(std::vector<glm::vec3> points) { Init(std::move(points)); }

    void Init(std::vector<glm::vec3> points);
    bool IsArriveEnd() const { return CurLength >= PathLength; }
    bool HasPoints() const { return !CurPathVecs.empty(); }
    void ResetAtStart();
    // The point at that distance along the line; the zero vector past the end or on a line of fewer than two points.
    glm::vec3 GetPoint(float distance);
    glm::vec3 MoveBySpeed(float distance, bool snapToGround = false);
    // Each component uniform in [-range, +range].
    static glm::vec3 GetRandomVec(float rangeX, float rangeY, float rangeZ);
};
