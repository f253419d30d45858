// The content-cache reader on any bytes: the fast two-halves reader and the SIMD list reader never
// disagree with the whole-document parser, and none crashes.
#include "vyn_content_cache_text.h"
#include "vyn_content_list.h"

#include <QJsonDocument>
#include <cstdlib>
#include <cstring>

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
    // The SIMD reader takes the file's list only when the whole document reads, and then to the same
    // values as the list decoded by the whole-document parser.
    if (const auto head = vynOwnContentCacheHead(text.constData(), text.size())) {
        const QByteArrayView data(text.constData() + head->dataBegin, head->dataEnd - head->dataBegin);
        for (const VynListKind kind : {VynListKind::Films, VynListKind::Series}) {
            const auto fast = VynContentList::fromJsonText(data, kind);
            if (!fast)
                continue;
            if (!any)
                std::abort();
            const VynContentList whole = VynContentList::fromJson(any->value(QLatin1StringView("data")), kind);
            if (whole.size() != fast->size())
                std::abort();
            for (qsizetype e = 0; e < whole.size(); ++e)
                for (int f = 0; f < VynContentList::FieldCount; ++f) {
                    const auto a = fast->value(e, VynContentList::Field(f));
                    const auto b = whole.value(e, VynContentList::Field(f));
                    if (a.type != b.type || a.text != b.text || a.integer != b.integer
                        || std::memcmp(&a.number, &b.number, sizeof(double)) != 0)
                        std::abort();
                }
        }
    }
    return 0;
}
