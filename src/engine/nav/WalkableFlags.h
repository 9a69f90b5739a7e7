#pragma once
// Marks every walkable polygon of a rebuilt navigation tile as passable, so that the default query filter finds it.

#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>

namespace engine {

class WalkableFlags : public dtTileCacheMeshProcess {
public:
    static constexpr unsigned short Walk = 1;
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override
    {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] != 0 ? Walk : 0;
    }
};

} // namespace engine
