// The guide cache reader on any bytes: it ends without crashing, and what it accepts is written back
// to bytes that read to the same cache.
#include "vyn_guide_data.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto cache = vynDecodeGuideCache(bytes);
    if (!cache)
        return 0;
    const auto again = vynDecodeGuideCache(vynEncodeGuideCache(cache->table, cache->sourceKey, cache->fetchedMs));
    if (!again || again->sourceKey != cache->sourceKey || again->fetchedMs != cache->fetchedMs
        || again->table.programmes != cache->table.programmes || again->table.names != cache->table.names)
        std::abort();
    return 0;
}
