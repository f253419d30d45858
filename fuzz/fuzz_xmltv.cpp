// The XMLTV reader on any bytes, plain and gzip: it ends (no crash, no unbounded memory), either with
// a table or with its error; the gzip form of the same bytes reads to the same result; every list it
// keeps is sorted with one programme per start, each ending after it starts, with a title of bounded
// length; the table survives the cache form unchanged; and when Qt's XML reader accepts the document
// too, it reads the same table.
#include "vyn_error.h"
#include "vyn_guide_data.h"

#include <QBuffer>
#include <cstdlib>
#include <zlib.h>

namespace {
QByteArray gzip(const QByteArray &data)
{
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size())) + 64), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// The table, or the error's text.
std::pair<std::optional<VynGuideTable>, QString> read(const QByteArray &bytes)
{
    try {
        return {vynReadXmltvBytes(bytes, {}, qint64(64) << 20), {}};
    } catch (const VynFormatError &e) {
        return {std::nullopt, e.message()};
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto [table, error] = read(bytes);
    if (!table && error.isEmpty())
        std::abort();
    const bool isGzip = bytes.size() >= 2 && quint8(bytes[0]) == 0x1f && quint8(bytes[1]) == 0x8b;
    if (!isGzip) {
        const auto [again, againError] = read(gzip(bytes));
        if (bool(again) != bool(table) || againError != error || (again && again->programmes != table->programmes))
            std::abort();
    }
    if (!table)
        return 0;
    try {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        const VynGuideTable reference = vynReadXmltvWithQtReader(&buffer, {}, qint64(64) << 20);
        if (reference.programmes != table->programmes || reference.names != table->names)
            std::abort();
    } catch (const VynFormatError &) {
        // Qt's reader refuses more (an encoding fault, a stray character): nothing to compare.
    }
    for (const auto &list : table->programmes) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const VynProgramme &p = list[i];
            if (p.stopMs <= p.startMs || p.title.isEmpty() || p.title.size() > 64 * 1024)
                std::abort();
            if (i > 0 && list[i - 1].startMs >= p.startMs)
                std::abort();
        }
    }
    const auto cached = vynDecodeGuideCache(vynEncodeGuideCache(*table, QStringLiteral("k"), 1));
    if (!cached || cached->table.programmes != table->programmes || cached->table.names != table->names)
        std::abort();
    return 0;
}
