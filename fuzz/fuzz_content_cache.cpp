// The content-cache reader on any bytes: the fast two-halves reader never disagrees with the
// whole-document parser, and neither crashes.
#include "vyn_content_cache_text.h"

#include <QJsonDocument>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray first = text;
    QByteArray second = text;
    const auto own = vynDecodeOwnContentCache(first.data(), second.data(), text.size());
    if (own) {
        const QJsonDocument whole = QJsonDocument::fromJson(text);
        if (!whole.isObject() || whole.object() != *own)
            std::abort();
    }
    const auto any = vynDecodeContentCache(text);
    if (own && any != own)
        std::abort();
    return 0;
}
