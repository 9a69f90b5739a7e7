#pragma once
// A walkable surface for one kind of walker (its radius and height), with the corner paths across it and obstacles
// that can be added, moved, resized and removed while the game runs. Each scene that needs walking builds its own;
// meshes are independent of one another.
//
//     NavMesh mesh({.agentRadius = 0.3f});
//     mesh.Build(ground, buildings);
//     int desk = mesh.AddObstacle({.center = {4, 0.5f, 2}, .size = {2, 1, 1}});
//     NavPath path = mesh.FindPath(from, to);
//     if (!path.Found()) path = NavPath::StraightLine(from, to);

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavPath.h"

#include <memory>
#include <optional>

namespace engine {

struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float maxClimb = 0.4f;  // the highest step a walker takes
    float maxSlope = 45;    // degrees
    float cellSize = 0.15f; // horizontal resolution of the surface
    float cellHeight = 0.1f;
    int tileCells = 64; // cells along a tile's side; an obstacle rebuilds the tiles it touches
    int maxObstacles = 256;
    // How far from the asked end a path may stop and still count as reaching it.
    float arriveTolerance = 0.5f;
};

struct NavObstacle {
    enum class Kind { Box, Cylinder };
    Kind kind = Kind::Box;
    glm::vec3 center{0};
    // A box's size; a cylinder is size.x across and size.y high.
    glm::vec3 size{1};
    // A box's turn about the vertical axis.
    float yawDegrees = 0;
};

class NavMesh {
public:
    explicit NavMesh(NavSettings settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the surface over `walkable` (slopes steeper than maxSlope are left out), with `blocking` standing on
    // it. Obstacles added before are kept. False, and logged, when nothing walkable comes out.
    bool Build(const NavGeometry& walkable, const NavGeometry& blocking = {});
    // The same build on a thread of its own, so that a scene can go on loading meanwhile. The first query, Update or
    // Built waits for it to end; obstacles changed before then are placed as it ends, as after Build.
    void BuildInBackground(NavGeometry walkable, NavGeometry blocking = {});
    bool Built() const;
    const NavSettings& Settings() const { return settings_; }

    // The corners from `from` to `to`; both are first moved onto the surface (within a few metres).
    NavPath FindPath(glm::vec3 from, glm::vec3 to);
    // The nearest point of the surface within `reach` of `p` (horizontally; twice the height vertically).
    std::optional<glm::vec3> NearestPoint(glm::vec3 p, float reach = 2);

    // Obstacles cut holes in the surface, widened by the walker's radius. They take effect by the next query or
    // Update. An id stays valid until removed; -1 means the obstacle limit is reached.
    int AddObstacle(const NavObstacle& obstacle);
    void SetObstacle(int id, const NavObstacle& obstacle);
    void MoveObstacle(int id, glm::vec3 center);
    void ResizeObstacle(int id, glm::vec3 size);
    void RemoveObstacle(int id);
    const NavObstacle* Obstacle(int id) const;
    // Applies obstacle changes now; queries do this themselves.
    void Update();

private:
    struct Impl;
    NavSettings settings_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
