#include "vyn_guide_sources.h"

#include "vyn_m3u.h"
#include "vyn_playlist_url.h"
#include "vyn_stored_address.h"
#include "vyn_xtream.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QStringList vynM3uGuideAddresses(QByteArrayView playlist)
{
    // The header is the first non-blank line; a BOM may come before it.
    QByteArrayView body = playlist;
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    qsizetype start = 0;
    while (start < body.size() && (body[start] == '\n' || body[start] == '\r' || body[start] == ' ' || body[start] == '\t'))
        ++start;
    qsizetype end = body.indexOf('\n', start);
    if (end < 0)
        end = body.size();
    // Only this line is decoded, whatever the playlist's size; trimming also drops the carriage
    // return of a CRLF ending.
    const QString header = QString::fromUtf8(body.sliced(start, end - start)).trimmed();
    if (!header.startsWith(u"#EXTM3U"))
        return {};
    QStringList out;
    for (const auto name : {QLatin1StringView("url-tvg"), QLatin1StringView("x-tvg-url")}) {
        const QString value = vynM3uAttribute(header, name);
        for (const QString &part : value.split(u',', Qt::SkipEmptyParts)) {
            const QString address = part.trimmed();
            const QUrl url(address, QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            // Repeats are matched by exact text: "A, B" in url-tvg and "B" in x-tvg-url give A, B.
            if (!url.isValid() || (scheme != u"http" && scheme != u"https") || out.contains(address))
                continue;
            out.append(address);
        }
    }
    return out;
}

QString vynXtreamXmltvAddress(const VynXtreamCredentials &credentials)
{
    return credentials.base + u"/xmltv.php?username="_s + vynEncodeUrlComponent(credentials.user, true)
           + u"&password="_s + vynEncodeUrlComponent(credentials.pass, true);
}
