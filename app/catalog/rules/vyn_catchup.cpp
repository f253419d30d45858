#include "vyn_catchup.h"

#include "vyn_m3u.h"
#include "vyn_stored_address.h"

#include <QDateTime>
#include <QUrl>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kHourS = 3600;

QString attribute(QStringView extinf, QStringView header, const char *name)
{
    const QString own = vynM3uAttribute(extinf, QLatin1StringView(name)).trimmed();
    return own.isEmpty() && !header.isEmpty() ? vynM3uAttribute(header, QLatin1StringView(name)).trimmed() : own;
}

int wholeDays(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? std::min(n, 365) : 0;
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The letters Y m d H M S of a moment in UTC, any other character as it is.
QString formatted(qint64 atS, QStringView format)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(atS, QTimeZone::utc());
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        QChar c = format[i];
        if (c == u'%' && i + 1 < format.size() && QStringView(u"YmdHMS").contains(format[i + 1]))
            c = format[++i];
        switch (c.unicode()) {
        case u'Y':
            out += QString::number(at.date().year()).rightJustified(4, u'0');
            break;
        case u'm':
            out += twoDigits(at.date().month());
            break;
        case u'd':
            out += twoDigits(at.date().day());
            break;
        case u'H':
            out += twoDigits(at.time().hour());
            break;
        case u'M':
            out += twoDigits(at.time().minute());
            break;
        case u'S':
            out += twoDigits(at.time().second());
            break;
        default:
            out += c;
        }
    }
    return out;
}

struct Times
{
    qint64 start, end, now;
};

// The value of one placeholder (the text between the braces, with its '$' for the ${…} forms), or
// nothing for a name this rule does not know, which is then left as written.
std::optional<QString> placeholder(QStringView name, const Times &t)
{
    const qsizetype colon = name.indexOf(u':');
    const QStringView key = colon < 0 ? name : name.first(colon);
    const QStringView arg = colon < 0 ? QStringView() : name.sliced(colon + 1);
    const auto moment = [&](QStringView k) -> std::optional<qint64> {
        if (k == u"utc" || k == u"$start")
            return t.start;
        if (k == u"utcend" || k == u"$end")
            return t.end;
        if (k == u"lutc" || k == u"$now" || k == u"$timestamp")
            return t.now;
        return std::nullopt;
    };
    if (const auto at = moment(key))
        return colon < 0 ? QString::number(*at) : formatted(*at, arg);
    if (key == u"duration" || key == u"$duration" || key == u"offset" || key == u"$offset") {
        const qint64 value = key.endsWith(u"duration") ? t.end - t.start : t.now - t.start;
        if (colon < 0)
            return QString::number(value);
        bool ok = false;
        const qint64 divisor = arg.toLongLong(&ok);
        if (!ok || divisor <= 0)
            return std::nullopt;
        return QString::number(value / divisor);
    }
    if (colon < 0 && key.size() == 1 && QStringView(u"YmdHMS").contains(key[0]))
        return formatted(t.start, key);
    return std::nullopt;
}

QString filled(QStringView pattern, const Times &t)
{
    QString out;
    out.reserve(pattern.size() + 16);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const bool dollar = pattern[i] == u'$' && i + 1 < pattern.size() && pattern[i + 1] == u'{';
        if (pattern[i] != u'{' && !dollar) {
            out += pattern[i++];
            continue;
        }
        const qsizetype open = dollar ? i + 1 : i;
        const qsizetype close = pattern.indexOf(u'}', open + 1);
        if (close < 0) {
            out += pattern.sliced(i);
            break;
        }
        const QString name = (dollar ? u"$"_s : QString()) + pattern.sliced(open + 1, close - open - 1).toString();
        const auto value = placeholder(name, t);
        out += value ? *value : pattern.sliced(i, close + 1 - i).toString();
        i = close + 1;
    }
    return out;
}

std::optional<QString> flussonic(VynCatchupMode mode, const QString &streamAddress, const Times &t)
{
    QUrl url(streamAddress);
    const QString path = url.path();
    const qsizetype slash = path.lastIndexOf(u'/');
    if (!url.isValid() || slash <= 0)
        return std::nullopt; // no channel folder before the playlist's name
    const QString folder = path.first(slash);
    const QString file = path.sliced(slash + 1);
    const bool hls = mode == VynCatchupMode::FlussonicHls
                     || (mode != VynCatchupMode::FlussonicTs && file.endsWith(u".m3u8", Qt::CaseInsensitive));
    if (hls) {
        const QString list = file.endsWith(u".m3u8", Qt::CaseInsensitive) ? file.chopped(5) : QString();
        const QString prefix = list.isEmpty() || list == u"index" ? QString() : list + u'-';
        url.setPath(folder + u'/' + prefix + u"timeshift_rel-"_s + QString::number(t.now - t.start) + u".m3u8"_s);
    } else {
        url.setPath(folder + u"/timeshift_abs-"_s + QString::number(t.start) + u".ts"_s);
    }
    return url.toString(QUrl::FullyEncoded);
}

qint64 minutesOf(qint64 startS, qint64 endS) { return std::max<qint64>(1, (endS - startS + 59) / 60); }

QString serverTime(const VynXtreamArchive &archive, qint64 atS)
{
    return QDateTime::fromSecsSinceEpoch(atS, archive.zone.isValid() ? archive.zone : QTimeZone::utc())
        .toString(u"yyyy-MM-dd:HH-mm"_s);
}
} // namespace

VynCatchupMode vynCatchupModeNamed(QStringView name)
{
    const QString n = name.trimmed().toString().toLower();
    if (n == u"default" || n == u"vod")
        return VynCatchupMode::Default;
    if (n == u"append")
        return VynCatchupMode::Append;
    if (n == u"shift")
        return VynCatchupMode::Shift;
    if (n == u"flussonic" || n == u"fs")
        return VynCatchupMode::Flussonic;
    if (n == u"flussonic-hls")
        return VynCatchupMode::FlussonicHls;
    if (n == u"flussonic-ts")
        return VynCatchupMode::FlussonicTs;
    if (n == u"xc")
        return VynCatchupMode::Xtream;
    return VynCatchupMode::None;
}

VynCatchup vynM3uCatchup(QStringView extinf, QStringView header)
{
    VynCatchup c;
    QString mode = attribute(extinf, header, "catchup");
    if (mode.isEmpty())
        mode = attribute(extinf, header, "catchup-type");
    c.mode = vynCatchupModeNamed(mode);
    c.source = attribute(extinf, header, "catchup-source");
    c.days = wholeDays(attribute(extinf, header, "catchup-days"));
    const int timeshift = wholeDays(attribute(extinf, header, "timeshift"));
    const int rec = wholeDays(attribute(extinf, header, "tvg-rec"));
    if (c.mode == VynCatchupMode::None && timeshift > 0)
        c.mode = VynCatchupMode::Shift; // the older attribute names shift archives
    if (c.days == 0)
        c.days = timeshift > 0 ? timeshift : rec;
    if (c.mode == VynCatchupMode::None && rec > 0)
        c.mode = c.source.isEmpty() ? VynCatchupMode::Shift : VynCatchupMode::Default;
    if (c.mode != VynCatchupMode::None && c.days == 0)
        c.days = 1; // a provider that names a mode without its window keeps at least the day
    bool ok = false;
    const double correction = attribute(extinf, header, "catchup-correction").toDouble(&ok);
    c.correctionHours = ok && std::isfinite(correction) && std::abs(correction) <= 24 ? correction : 0;
    return c;
}

std::optional<QString> vynCatchupAddress(const VynCatchup &catchup, const QString &streamAddress, qint64 startS,
                                         qint64 endS, qint64 nowS)
{
    const qint64 shift = qint64(std::llround(catchup.correctionHours * kHourS));
    const Times t{startS + shift, std::max(endS, startS) + shift, nowS + shift};
    switch (catchup.mode) {
    case VynCatchupMode::None:
        return std::nullopt;
    case VynCatchupMode::Default:
        if (catchup.source.isEmpty())
            return std::nullopt;
        return filled(catchup.source, t);
    case VynCatchupMode::Append:
        if (catchup.source.isEmpty())
            return std::nullopt;
        return streamAddress + filled(catchup.source, t);
    case VynCatchupMode::Shift:
        return streamAddress + (streamAddress.contains(u'?') ? u'&' : u'?') + u"utc="_s + QString::number(t.start)
               + u"&lutc="_s + QString::number(t.now);
    case VynCatchupMode::Flussonic:
    case VynCatchupMode::FlussonicHls:
    case VynCatchupMode::FlussonicTs:
        return flussonic(catchup.mode, streamAddress, t);
    case VynCatchupMode::Xtream:
        if (const auto archive = vynXtreamArchiveOf(streamAddress))
            return vynXtreamTimeshiftAddress(*archive, t.start, t.end);
        return std::nullopt;
    }
    return std::nullopt;
}

QString vynXtreamTimeshiftAddress(const VynXtreamArchive &a, qint64 startS, qint64 endS)
{
    return a.server + u"/timeshift/"_s + vynEncodeUrlComponent(a.user, false) + u'/'
           + vynEncodeUrlComponent(a.pass, false) + u'/' + QString::number(minutesOf(startS, endS)) + u'/'
           + serverTime(a, startS) + u'/' + vynEncodeUrlComponent(a.streamId, false) + u".ts"_s;
}

QString vynXtreamLegacyTimeshiftAddress(const VynXtreamArchive &a, qint64 startS, qint64 endS)
{
    return a.server + u"/streaming/timeshift.php?username="_s + vynEncodeUrlComponent(a.user, true) + u"&password="_s
           + vynEncodeUrlComponent(a.pass, true) + u"&stream="_s + vynEncodeUrlComponent(a.streamId, true)
           + u"&start="_s + serverTime(a, startS) + u"&duration="_s + QString::number(minutesOf(startS, endS));
}

std::optional<VynXtreamArchive> vynXtreamArchiveOf(const QString &liveAddress, const QTimeZone &zone)
{
    const QUrl url(liveAddress);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    QStringList parts = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    if (parts.size() == 4 && parts.first() == u"live")
        parts.removeFirst();
    if (parts.size() != 3)
        return std::nullopt;
    QString id = parts[2];
    const qsizetype dot = id.lastIndexOf(u'.');
    if (dot > 0)
        id.truncate(dot);
    bool numeric = false;
    id.toULongLong(&numeric);
    if (!numeric)
        return std::nullopt; // Xtream streams are numbered; another server's three folders are not one

    VynXtreamArchive a;
    a.server = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                   .toString(QUrl::FullyEncoded);
    a.user = parts[0];
    a.pass = parts[1];
    a.streamId = id;
    a.zone = zone;
    return a;
}
