#pragma once
// Stores navigation tiles as they are. Tiles are small and rebuilt often when obstacles move, so copying beats
// compressing.

#include <DetourTileCacheBuilder.h>

namespace engine {

class RawTileCompressor : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

} // namespace engine
