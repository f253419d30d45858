// vynNormalizePlaylist and the playlist page's validation on any text.
#include "vyn_playlist_url.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString url = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariantMap in{{QStringLiteral("type"), QStringLiteral("m3u")}, {QStringLiteral("url"), url}};
    bool converted = false;
    // The input map stays as it was, so the result can be compared with it below.
    const QVariantMap out = vynNormalizePlaylist(in, &converted);
    if (converted) {
        const QString server = out.value(QStringLiteral("url")).toString();
        if (!server.startsWith(QLatin1StringView("http"), Qt::CaseInsensitive) || server.contains(u'?')
            || out.value(QStringLiteral("username")).toString().isEmpty()
            || out.value(QStringLiteral("password")).toString().isEmpty())
            std::abort();
        // A converted description is stable: it is no longer an M3U source.
        if (vynNormalizePlaylist(out) != out)
            std::abort();
    } else if (out != in) {
        // Without a conversion the description must come back equal to the one given.
        std::abort();
    }
    VynPlaylistForm form{QStringLiteral("m3u"), QStringLiteral("n"), {}, {}, {}, url};
    // The validation works on the form itself: its type must have become "xtream" exactly when the
    // normalisation converted the same address.
    const VynPlaylistValidation v = vynValidatePlaylist(form);
    if (converted != (form.type == QLatin1StringView("xtream")))
        std::abort();
    // A refused form must carry a message that can be shown.
    if (!v.ok && v.message.isEmpty())
        std::abort();
    // The result is not looked at; the call has to survive the same raw text in its last three
    // arguments.
    vynXtreamCredentials(QStringLiteral("xtream"), url, url, url);
    return 0;
}
