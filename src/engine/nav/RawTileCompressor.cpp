/*
 * Copies tile bytes unchanged in both directions, so a stored tile is exactly as long as its
 * source and the two calls mirror each other.
 */
#include "engine/nav/RawTileCompressor.h"

#include <cstring>

namespace engine {

dtStatus RawTileCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                     const int maxCompressedSize, int* compressedSize)
{
    // Checked before the copy: on failure neither the output nor *compressedSize is written, so
    // the status must be read first.
    if (bufferSize > maxCompressedSize)
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, size_t(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus RawTileCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                       const int maxBufferSize, int* bufferSize)
{
    if (compressedSize > maxBufferSize)
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, size_t(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

} // namespace engine
