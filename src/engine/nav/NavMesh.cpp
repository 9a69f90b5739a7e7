/*
 * Builds a tiled Detour navigation mesh from triangles, keeps obstacles cut into it and answers
 * nearest-point and path queries. Make rasterises each tile with Recast into compressed layers
 * held by a tile cache, and the mesh's tiles are made from those, so an obstacle can change a tile
 * without rasterising it again. Build runs Make on the caller's thread and BuildInBackground on
 * another; the stored obstacles are placed afterwards, in the second case by Join. Obstacle
 * changes are requests to the cache, which Flush works through before a query reads the mesh.
 * Built, Update and the queries call Join first, so they wait for a build that is still running.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/nav/RawTileCompressor.h"
#include "engine/nav/WalkableFlags.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

namespace engine {
namespace {

// Layers of walkable surface stacked in one tile (a floor under a ramp); four is plenty for flat game maps.
constexpr int LayersPerTile = 4;
// A longer route is cut off at this many polygons; FindPath then heads for the closest point of
// the last one kept.
constexpr int MaxPathPolys = 512;
constexpr int MaxCorners = 256;
constexpr int QueryNodes = 4096;
// Obstacle changes the tile cache takes in one go; beyond this it must catch up first.
constexpr int MaxUpdateRounds = 4096;

// Hands a library object back to the library's own free function.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* p) const
    {
        Free(p);
    }
};

// Rounds up to a power of two (36 gives 64), while Log2 below rounds down (64 gives 6); values
// under 1 give 1.
int NextPow2(int v)
{
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int Log2(int v)
{
    int n = 0;
    while ((1 << (n + 1)) <= v)
        ++n;
    return n;
}

glm::vec3 Vec(const float* p)
{
    return {p[0], p[1], p[2]};
}

} // namespace

struct NavMesh::Impl {
    // The cache keeps pointers to the compressor, flags and allocator, so they are declared before
    // it and destroyed after it. In the same way the query goes before the mesh it reads.
    RawTileCompressor compressor;
    WalkableFlags flags;
    dtTileCacheAlloc alloc;
    std::unique_ptr<dtTileCache, FreeWith<dtFreeTileCache>> cache;
    std::unique_ptr<dtNavMesh, FreeWith<dtFreeNavMesh>> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeWith<dtFreeNavMeshQuery>> query;
    dtQueryFilter filter;

    struct Entry {
        NavObstacle shape;
        // The cache's own handle for the obstacle, or 0 while it is not placed. It changes each
        // time the obstacle is placed again, unlike the id callers hold.
        dtObstacleRef ref = 0;
    };
    std::map<int, Entry> obstacles; // by id, so that rebuilds re-add them in a fixed order
    // Only counts up, so the id of a removed obstacle is not handed out again.
    int nextId = 1;
    // Set when requests may be waiting in the cache that the mesh does not show yet.
    bool pending = false;

    rcConfig config{};
    int tilesX = 0, tilesZ = 0;
    // A build running on its own thread. Until it is joined, that thread alone touches the cache, the mesh and the
    // query; obstacles changed meanwhile wait in `obstacles` to be placed.
    std::future<bool> building;

    bool Make(const NavSettings& settings, const NavGeometry& walkable, const NavGeometry& blocking);
    void Clear();
    void PlaceAll();
    void Join();
    bool RasterizeTile(int tx, int tz, const NavGeometry& walkable, const std::vector<unsigned char>& areas,
                       const NavGeometry& blocking);
    void Place(Entry& e);
    void Unplace(Entry& e);
    void Flush();
};

NavMesh::NavMesh(NavSettings settings) : settings_(settings), impl_(std::make_unique<Impl>()) {}

// Waits instead of calling Join, which would also place obstacles into a mesh about to be
// destroyed.
NavMesh::~NavMesh()
{
    // The thread works on this mesh's parts: it must end before they go.
    if (impl_->building.valid())
        impl_->building.wait();
}

// Make creates the query last and drops it if its init fails, so a query that exists means the
// build went through.
bool NavMesh::Built() const
{
    impl_->Join();
    return impl_->query != nullptr;
}

bool NavMesh::Impl::RasterizeTile(int tx, int tz, const NavGeometry& walkable, const std::vector<unsigned char>& areas,
                                  const NavGeometry& blocking)
{
    rcContext ctx(false);
    rcConfig cfg = config;
    // The tile is widened by the border on all four sides so that its edges are worked out with
    // the neighbouring ground in view. With 48 cells of 0.25 and a border of 5, tile 1 covers
    // 10.75 to 25.25 from the minimum instead of 12 to 24. The bounds go into a copy, as `config`
    // serves every tile.
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    const float border = float(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = config.bmin[0] + float(tx) * tileWorld - border;
    cfg.bmin[2] = config.bmin[2] + float(tz) * tileWorld - border;
    cfg.bmax[0] = config.bmin[0] + float(tx + 1) * tileWorld + border;
    cfg.bmax[2] = config.bmin[2] + float(tz + 1) * tileWorld + border;

    std::unique_ptr<rcHeightfield, FreeWith<rcFreeHeightField>> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    rcRasterizeTriangles(&ctx, walkable.Vertices().data(), walkable.VertexCount(), walkable.Triangles().data(),
                         areas.data(), walkable.TriangleCount(), *solid, cfg.walkableClimb);
    if (!blocking.Empty()) {
        // Blocking geometry is solid but never walked on: it covers the ground below it.
        const std::vector<unsigned char> none(size_t(blocking.TriangleCount()), RC_NULL_AREA);
        rcRasterizeTriangles(&ctx, blocking.Vertices().data(), blocking.VertexCount(), blocking.Triangles().data(),
                             none.data(), blocking.TriangleCount(), *solid, cfg.walkableClimb);
    }
    // The first filter adds walkable spans, such as kerbs within the climb height; the next two
    // take away ledges and places with too little headroom. In this order, what the first adds is
    // still tested by the others.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeWith<rcFreeCompactHeightfield>> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return false;
    // Pulls the walkable area back from walls and edges by the agent's radius, so that paths can
    // treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact))
        return false;
    std::unique_ptr<rcHeightfieldLayerSet, FreeWith<rcFreeHeightfieldLayerSet>> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers))
        return false;

    // Layers beyond the limit are dropped; Make sizes the cache with the same constant, so there
    // is room for those kept.
    for (int i = 0; i < std::min(layers->nlayers, LayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour numbers tiles in x and y on the ground plane, so its y is the world's z here.
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // Once added, the data belongs to the cache, which frees it because of the flag; if adding
        // fails it is still ours to free.
        if (dtStatusFailed(cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

bool NavMesh::Build(const NavGeometry& walkable, const NavGeometry& blocking)
{
    Impl& m = *impl_;
    m.Clear();
    if (!m.Make(settings_, walkable, blocking))
        return false;
    m.PlaceAll();
    return true;
}

void NavMesh::BuildInBackground(NavGeometry walkable, NavGeometry blocking)
{
    Impl& m = *impl_;
    // Joins any earlier build before a new one starts, since both would write to the same Impl.
    m.Clear();
    // The thread owns its copies of the geometry; the settings do not change after construction.
    m.building = std::async(std::launch::async,
                            [&m, settings = settings_, walkable = std::move(walkable), blocking = std::move(blocking)] {
                                return m.Make(settings, walkable, blocking);
                            });
}

// Joins first, because a running build still uses these parts. The obstacles keep their shapes for
// the next PlaceAll, but their handles mean nothing without the cache that gave them out.
void NavMesh::Impl::Clear()
{
    Join();
    query.reset();
    mesh.reset();
    cache.reset();
    for (auto& [id, e] : obstacles)
        e.ref = 0;
}

void NavMesh::Impl::PlaceAll()
{
    for (auto& [id, e] : obstacles)
        Place(e);
    Flush();
}

void NavMesh::Impl::Join()
{
    // get() waits for the thread and leaves the future invalid. That lets Place and Flush past
    // their own checks inside PlaceAll and makes further Joins do nothing. After a failed build
    // nothing is placed.
    if (building.valid() && building.get())
        PlaceAll();
}

bool NavMesh::Impl::Make(const NavSettings& settings, const NavGeometry& walkable, const NavGeometry& blocking)
{
    if (walkable.Empty()) {
        log::Warn("navigation mesh: no walkable triangles");
        return false;
    }

    rcConfig& cfg = config;
    cfg = rcConfig{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.maxSlope;
    // Each rounding goes the strict way, so the mesh never promises more room than the agent
    // needs. With cells of 0.25, a height of 1.9 becomes 8 cells, a climb of 0.9 becomes 3 and a
    // radius of 0.6 becomes 3.
    cfg.walkableHeight = int(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(settings.maxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The upper limit keeps layer sizes and cell numbers within the single bytes that the tile
    // header has for them.
    cfg.tileSize = std::clamp(settings.tileCells, 16, 240);
    // Erosion eats walkableRadius cells in from the rim of the rasterised square, so the border is
    // wider than that to keep the loss outside the tile itself. A radius of 3 and 48 tile cells
    // give a border of 6 and a width of 60.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    Aabb all = walkable.WorldBounds();
    if (!blocking.Empty())
        all.Grow(blocking.WorldBounds());
    // Leaves headroom for an agent standing on the highest surface.
    all.max.y += settings.agentHeight;
    std::copy(&all.min.x, &all.min.x + 3, cfg.bmin);
    std::copy(&all.max.x, &all.max.x + 3, cfg.bmax);
    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    // Rounds up so that a partly filled tile still counts: 100 cells at 48 per tile make 3 tiles.
    tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;

    dtTileCacheParams tc{};
    std::copy(cfg.bmin, cfg.bmin + 3, tc.orig);
    tc.cs = cfg.cs;
    tc.ch = cfg.ch;
    tc.width = tc.height = cfg.tileSize;
    tc.walkableHeight = settings.agentHeight;
    tc.walkableRadius = settings.agentRadius;
    tc.walkableClimb = settings.maxClimb;
    tc.maxSimplificationError = cfg.maxSimplificationError;
    tc.maxTiles = tilesX * tilesZ * LayersPerTile;
    tc.maxObstacles = settings.maxObstacles;
    cache.reset(dtAllocTileCache());
    if (!cache || dtStatusFailed(cache->init(&tc, &alloc, &compressor, &flags))) {
        log::Error("navigation mesh: tile cache init failed");
        cache.reset();
        return false;
    }

    // Detour packs tile and polygon numbers into 22 bits of a polygon reference.
    const int tileBits = std::min(Log2(NextPow2(tc.maxTiles)), 14);
    // More bits for tiles leave fewer for the polygons in each. A grid of 3 by 3 with 4 layers
    // needs 36 tiles, rounded up to 64: that takes 6 bits and leaves 16, or 65536 polygons per
    // tile. The cap of 14 keeps at least 8 bits for polygons.
    dtNavMeshParams np{};
    std::copy(cfg.bmin, cfg.bmin + 3, np.orig);
    np.tileWidth = np.tileHeight = float(cfg.tileSize) * cfg.cs;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << (22 - tileBits);
    mesh.reset(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&np))) {
        log::Error("navigation mesh: init failed");
        return false;
    }

    // Every triangle starts as not walkable, and marking changes only those that face up within
    // the slope limit. The winding of the walkable geometry therefore matters: a floor wound the
    // other way is left out.
    std::vector<unsigned char> areas(size_t(walkable.TriangleCount()), RC_NULL_AREA);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, walkable.Vertices().data(), walkable.VertexCount(),
                            walkable.Triangles().data(), walkable.TriangleCount(), areas.data());
    // A tile that fails is logged and the build carries on, so success does not mean that every
    // tile is there.
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            if (!RasterizeTile(x, z, walkable, areas, blocking))
                log::Warn("navigation mesh: tile {},{} failed to build", x, z);
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            cache->buildNavMeshTilesAt(x, z, mesh.get());

    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), QueryNodes))) {
        log::Error("navigation mesh: query init failed");
        query.reset();
        return false;
    }
    filter.setIncludeFlags(WalkableFlags::Walk);
    return true;
}

void NavMesh::Impl::Place(Entry& e)
{
    // `building` is tested first because the thread may be setting `cache` at that moment. An
    // obstacle added meanwhile keeps a handle of 0 until Join places it.
    if (building.valid() || !cache)
        return;
    const NavObstacle& o = e.shape;
    dtStatus status;
    // Runs at most twice: one try, then one more after Flush has emptied the queue.
    for (int round = 0;; ++round) {
        if (o.kind == NavObstacle::Kind::Box) {
            const glm::vec3 half = o.size * 0.5f;
            status = cache->addBoxObstacle(&o.center.x, &half.x, glm::radians(o.yawDegrees), &e.ref);
        } else {
            // The tile cache stands a cylinder on its base.
            const glm::vec3 base = o.center - glm::vec3(0, o.size.y / 2, 0);
            // The size's x is the diameter: size (2, 3, 2) centred at height 1.5 stands on height
            // 0 with a radius of 1.
            status = cache->addObstacle(&base.x, o.size.x / 2, o.size.y, &e.ref);
        }
        // A full request queue drains by updating; then the request goes in.
        if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || round > 0)
            break;
        Flush();
    }
    if (dtStatusFailed(status)) {
        // The entry itself stays stored, so Unplace skips it and a later SetObstacle or rebuild
        // tries again.
        e.ref = 0;
        log::Warn("navigation mesh: obstacle could not be placed (limit {})", cache->getParams()->maxObstacles);
    }
    pending = true;
}

void NavMesh::Impl::Unplace(Entry& e)
{
    if (building.valid() || !cache || e.ref == 0)
        return;
    // As in Place, a full queue is drained once and the request repeated.
    if (dtStatusDetail(cache->removeObstacle(e.ref), DT_BUFFER_TOO_SMALL)) {
        Flush();
        cache->removeObstacle(e.ref);
    }
    e.ref = 0;
    pending = true;
}

void NavMesh::Impl::Flush()
{
    if (building.valid() || !cache || !pending)
        return;
    bool done = false;
    // One update rebuilds at most one tile, so it is called until the cache reports that it is
    // done. If the rounds run out first, `pending` stays set and the next Flush goes on from
    // there.
    for (int i = 0; i < MaxUpdateRounds && !done; ++i)
        cache->update(0, mesh.get(), &done);
    pending = !done;
}

int NavMesh::AddObstacle(const NavObstacle& obstacle)
{
    Impl& m = *impl_;
    // Counts the stored obstacles, including those waiting for a build or not placed.
    if (int(m.obstacles.size()) >= settings_.maxObstacles) {
        log::Warn("navigation mesh: more than {} obstacles", settings_.maxObstacles);
        return -1;
    }
    const int id = m.nextId++;
    Impl::Entry& e = m.obstacles[id];
    e.shape = obstacle;
    m.Place(e);
    return id;
}

void NavMesh::SetObstacle(int id, const NavObstacle& obstacle)
{
    auto it = impl_->obstacles.find(id);
    if (it == impl_->obstacles.end())
        return;
    // The cache has no call for moving an obstacle, so the old one is taken out by its handle
    // before the new shape goes in. The caller's id stays the same.
    impl_->Unplace(it->second);
    it->second.shape = obstacle;
    impl_->Place(it->second);
}

void NavMesh::MoveObstacle(int id, glm::vec3 center)
{
    if (const NavObstacle* o = Obstacle(id)) {
        // Works on a copy, because `o` points at the stored shape that SetObstacle overwrites.
        NavObstacle moved = *o;
        moved.center = center;
        SetObstacle(id, moved);
    }
}

void NavMesh::ResizeObstacle(int id, glm::vec3 size)
{
    if (const NavObstacle* o = Obstacle(id)) {
        NavObstacle resized = *o;
        resized.size = size;
        SetObstacle(id, resized);
    }
}

void NavMesh::RemoveObstacle(int id)
{
    auto it = impl_->obstacles.find(id);
    if (it == impl_->obstacles.end())
        return;
    impl_->Unplace(it->second);
    impl_->obstacles.erase(it);
}

// The pointer holds until this obstacle is removed, as map entries stay put when others come and
// go; SetObstacle changes the shape it points at.
const NavObstacle* NavMesh::Obstacle(int id) const
{
    auto it = impl_->obstacles.find(id);
    return it == impl_->obstacles.end() ? nullptr : &it->second.shape;
}

// Calling this regularly takes up a finished build and obstacle changes early; otherwise the next
// query does that work.
void NavMesh::Update()
{
    impl_->Join();
    impl_->Flush();
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 p, float reach)
{
    Impl& m = *impl_;
    m.Join();
    if (!m.query)
        return std::nullopt;
    m.Flush();
    // These are half sizes, with extra height so that a point well above or below the ground still
    // finds it: a reach of 1 and an agent 2 high search 4 up and 4 down.
    const glm::vec3 extents{reach, std::max(reach, settings_.agentHeight) * 2, reach};
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    // Detour reports success with a reference of 0 when the box holds no polygon, so both are
    // tested.
    if (dtStatusFailed(m.query->findNearestPoly(&p.x, &extents.x, &m.filter, &ref, &nearest.x)) || ref == 0)
        return std::nullopt;
    return nearest;
}

NavPath NavMesh::FindPath(glm::vec3 from, glm::vec3 to)
{
    Impl& m = *impl_;
    m.Join();
    NavPath path;
    if (!m.query)
        return path;
    m.Flush();
    constexpr float Reach = 4;
    const glm::vec3 extents{Reach, std::max(Reach, settings_.agentHeight * 2), Reach};
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    m.query->findNearestPoly(&from.x, &extents.x, &m.filter, &startRef, &start.x);
    m.query->findNearestPoly(&to.x, &extents.x, &m.filter, &endRef, &end.x);
    if (startRef == 0)
        return path;

    dtPolyRef polys[MaxPathPolys];
    int count = 0;
    if (endRef == 0) {
        // The end lies nowhere near the surface: head for the reachable point nearest to it.
        polys[0] = startRef;
        count = 1;
    } else if (dtStatusFailed(
                   m.query->findPath(startRef, endRef, &start.x, &end.x, &m.filter, polys, &count, MaxPathPolys)) ||
               count == 0) {
        return path;
    }
    // A search that stopped short of the end polygon ends at the closest point of the last one it reached.
    glm::vec3 reached = end;
    // This also holds when no end polygon was found, since startRef is not 0 here, so `reached` is
    // set in that case too.
    if (polys[count - 1] != endRef)
        m.query->closestPointOnPoly(polys[count - 1], &to.x, &reached.x, nullptr);

    float corners[MaxCorners * 3];
    int cornerCount = 0;
    // Pulls the chain of polygons tight into the corners where the path turns, from `start` to
    // `reached`.
    m.query->findStraightPath(&start.x, &reached.x, polys, count, corners, nullptr, nullptr, &cornerCount, MaxCorners);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(Vec(&corners[size_t(i) * 3]));
    if (path.corners.empty())
        path.corners.push_back(start);

    // Measured on the ground plane, against the point asked for and not the one snapped to the
    // mesh. With a tolerance of 0.5, a target 3 units off the mesh's edge gives a Partial path
    // even if the edge is reached.
    const glm::vec2 gap(reached.x - to.x, reached.z - to.z);
    const bool arrives = glm::length(gap) <= settings_.arriveTolerance;
    const glm::vec2 span(reached.x - start.x, reached.z - start.z);
    // Less than one cell to go counts as being there, and the path shrinks to the single point
    // reached.
    if (arrives && glm::length(span) < settings_.cellSize) {
        path.status = NavPathStatus::AlreadyThere;
        path.corners = {reached};
    } else {
        path.status = arrives ? NavPathStatus::Complete : NavPathStatus::Partial;
    }
    return path;
}

} // namespace engine
