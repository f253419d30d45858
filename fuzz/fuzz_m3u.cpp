// The M3U parser on any bytes: no crash or hang, and the three entry points (UTF-16 text, UTF-8
// bytes, ISO-8859-1 bytes) agree with each other, with the vector byte scan and the portable one.
#include "vyn_error.h"
#include "vyn_json_writer.h"
#include "vyn_m3u.h"
#include "vyn_text.h"

#include <cstdlib>

namespace {
QByteArray json(const VynM3uPlaylist &p)
{
    VynJsonWriter out;
    p.writeJson(out);
    return out.take();
}

// The same channels, and the same JSON text whether written from the bytes or from decoded text.
void same(const VynM3uPlaylist &a, const VynM3uPlaylist &b)
{
    if (a.categories() != b.categories() || a.channels() != b.channels() || json(a) != json(b))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const VynM3uPlaylist latin = vynParseM3uLatin1(bytes);
    same(latin, vynParseM3u(QString::fromLatin1(bytes)));
    if (vyn::text::isValidUtf8(bytes)) {
        const VynM3uPlaylist utf8 = vynParseM3uUtf8(bytes);
        same(utf8, vynParseM3u(QString::fromUtf8(bytes)));
        same(utf8, vynParseM3uBody(bytes));
    } else {
        same(latin, vynParseM3uBody(bytes));
    }
    vynM3uUsePortableScan(true);
    same(latin, vynParseM3uLatin1(bytes));
    if (vyn::text::isValidUtf8(bytes))
        same(vynParseM3uUtf8(bytes), vynParseM3u(QString::fromUtf8(bytes)));
    vynM3uUsePortableScan(false);
    try {
        vynParseM3uBody(bytes, "text/plain; charset=utf-8");
    } catch (const VynFormatError &) {
    }
    // Every channel has an http(s) address; every category is some channel's group.
    for (const VynM3uChannel &c : latin.channels()) {
        if (!c.url.startsWith(QLatin1StringView("http://")) && !c.url.startsWith(QLatin1StringView("https://")))
            std::abort();
        if (!latin.categories().contains(c.groupTitle))
            std::abort();
    }
    return 0;
}
