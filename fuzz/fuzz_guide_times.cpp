// The XMLTV time reader and the M3U header's guide addresses on any text. A time it reads lies in
// the calendar and reads back the same when written in UTC; an address it keeps is http or https,
// trimmed, and kept once.
#include "vyn_guide_data.h"
#include "vyn_guide_sources.h"

#include <QDateTime>
#include <QUrl>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    if (const auto ms = vynParseXmltvTime(text)) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
        if (!at.isValid())
            std::abort();
        const QString written = at.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(" +0000");
        if (at.date().year() >= 1000 && at.date().year() <= 9999 && vynParseXmltvTime(written) != ms)
            std::abort();
    }
    const QStringList addresses = vynM3uGuideAddresses(bytes);
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QString &a = addresses[i];
        const QString scheme = QUrl(a).scheme().toLower();
        if (a != a.trimmed() || (scheme != u"http" && scheme != u"https") || addresses.indexOf(a) != i)
            std::abort();
    }
    return 0;
}
