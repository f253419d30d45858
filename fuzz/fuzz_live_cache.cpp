// The live cache read straight into sources agrees with QJsonDocument's decoding of the whole text:
// the same category table, the same sources in the same order, the same missing fields, or both
// refuse the text.
#include "vyn_live_sources.h"

#include <QJsonDocument>
#include <cstdlib>

namespace {
bool same(const VynLiveSources &a, const VynLiveSources &b)
{
    return a.source == b.source && a.categories == b.categories && a.categoryNames == b.categoryNames
        && a.channelEntries == b.channelEntries && a.sources == b.sources && a.missing == b.missing;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const bool object = error.error == QJsonParseError::NoError && doc.isObject();
    const std::optional<VynLiveSources> read = vynLiveSourcesFromText(bytes);
    if (read.has_value() != object)
        std::abort();
    if (!object)
        return 0;
    const VynLiveSources expected = vynLiveSourcesFromJson(doc.object());
    if (!same(*read, expected))
        std::abort();
    // When the SIMD reader keeps the text, it is what was returned.
    if (const auto fast = vynLiveSourcesSimd(bytes); fast && !same(*fast, expected))
        std::abort();
    if (read->sources.size() != read->missing.size())
        std::abort();
    return 0;
}
