// vyn-tool catchup: the archive address of a past programme of one channel, from an M3U playlist's
// catch-up attributes or an Xtream server's archive, without playing it. The address is printed with
// the account as ***.
#include "vyn_tool.h"

#include "vyn_async.h"
#include "vyn_catchup.h"
#include "vyn_error.h"
#include "vyn_http.h"
#include "vyn_m3u.h"
#include "vyn_playlist_url.h"
#include "vyn_redact.h"
#include "vyn_xtream.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kDayS = 86'400;

struct Options
{
    QString m3u, channel;
    QString server, user, passwordFile, streamId;
    QString start, end, now;
};

bool parse(const QStringList &args, Options &o)
{
    if (args.size() % 2)
        return false;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString &a = args[i], &v = args[i + 1];
        if (a == u"--m3u")
            o.m3u = v;
        else if (a == u"--channel")
            o.channel = v;
        else if (a == u"--xtream")
            o.server = v;
        else if (a == u"--user")
            o.user = v;
        else if (a == u"--password-file")
            o.passwordFile = v;
        else if (a == u"--stream-id")
            o.streamId = v;
        else if (a == u"--start")
            o.start = v;
        else if (a == u"--end")
            o.end = v;
        else if (a == u"--now")
            o.now = v;
        else
            return false;
    }
    const bool xtream = !o.server.isEmpty() || !o.user.isEmpty() || !o.passwordFile.isEmpty() || !o.streamId.isEmpty();
    const bool m3u = !o.m3u.isEmpty() || !o.channel.isEmpty();
    if (xtream == m3u || o.start.isEmpty() || o.end.isEmpty())
        return false;
    return xtream ? !o.server.isEmpty() && !o.user.isEmpty() && !o.passwordFile.isEmpty() && !o.streamId.isEmpty()
                  : !o.m3u.isEmpty() && !o.channel.isEmpty();
}

// Seconds since the epoch of an ISO time (local time without an offset), or nothing.
std::optional<qint64> seconds(const QString &iso)
{
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return t.isValid() ? std::optional(t.toSecsSinceEpoch()) : std::nullopt;
}

QString modeName(VynCatchupMode mode)
{
    switch (mode) {
    case VynCatchupMode::Default:
        return u"default"_s;
    case VynCatchupMode::Append:
        return u"append"_s;
    case VynCatchupMode::Shift:
        return u"shift"_s;
    case VynCatchupMode::Flussonic:
        return u"flussonic"_s;
    case VynCatchupMode::FlussonicHls:
        return u"flussonic-hls"_s;
    case VynCatchupMode::FlussonicTs:
        return u"flussonic-ts"_s;
    case VynCatchupMode::Xtream:
        return u"xc"_s;
    case VynCatchupMode::None:
        break;
    }
    return u"none"_s;
}

QByteArray fetched(const QString &fileOrUrl)
{
    if (fileOrUrl.startsWith(u"http://", Qt::CaseInsensitive)
        || fileOrUrl.startsWith(u"https://", Qt::CaseInsensitive)) {
        const auto response = vynWaitFor(vynHttpGet(fileOrUrl, std::chrono::seconds(60), qint64(256) << 20));
        if (response.status != 200)
            throw VynHttpStatusError(response.status, u"serveur "_s + QString::number(response.status));
        return response.body;
    }
    QFile file(fileOrUrl);
    if (!file.open(QIODevice::ReadOnly))
        throw VynFormatError(u"Playlist illisible : "_s + fileOrUrl);
    return file.readAll();
}

struct Found
{
    QString address;
    VynCatchup catchup;
};

// The channel of an M3U playlist whose tvg-id (any letter case), tvg-name or title is `wanted`.
std::optional<Found> m3uChannel(const QByteArray &body, const QString &wanted)
{
    const QStringList lines = QString::fromUtf8(body).split(u'\n');
    QString header;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u"#EXTM3U")) {
            header = line;
            continue;
        }
        if (!line.startsWith(u"#EXTINF"))
            continue;
        const bool match = vynM3uAttribute(line, "tvg-id"_L1).compare(wanted, Qt::CaseInsensitive) == 0
                           || vynM3uAttribute(line, "tvg-name"_L1) == wanted
                           || vynM3uDisplayTitle(line).trimmed() == wanted;
        if (!match)
            continue;
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const QString next = lines[j].trimmed();
            if (!next.isEmpty() && !next.startsWith(u'#'))
                return Found{next, vynM3uCatchup(line, header)};
        }
    }
    return std::nullopt;
}

int run(const QStringList &args)
{
    Options o;
    if (!parse(args, o)) {
        vynToolErr(
            u"usage: vyn-tool catchup (--m3u FILE_OR_URL --channel TVG_ID_OR_NAME | --xtream S --user U --password-file F --stream-id N) --start ISO_TIME --end ISO_TIME [--now ISO_TIME]"_s);
        return 2;
    }
    const auto start = seconds(o.start);
    const auto end = seconds(o.end);
    const auto now = o.now.isEmpty() ? std::optional(QDateTime::currentSecsSinceEpoch()) : seconds(o.now);
    if (!start || !end || !now || *end <= *start) {
        vynToolErr(u"--start, --end, --now : dates ISO-8601 invalides (la fin après le début)"_s);
        return 2;
    }
    QString mode, address;
    int days = 0;
    try {
        if (!o.server.isEmpty()) {
            const auto credentials = vynToolXtreamAccount(o.server, o.user, o.passwordFile);
            if (!credentials)
                return 2;
            const auto answer = [&](const QString &action) {
                const auto response =
                    vynWaitFor(vynHttpGet(vynXtreamApiAddress(*credentials, action), kVynXtreamTimeout));
                if (response.status != 200)
                    throw VynHttpStatusError(response.status, u"serveur "_s + QString::number(response.status));
                return vynDecodeJsonBody(response.body, response.contentType).value;
            };
            const QString zone =
                answer(QString()).toObject().value(u"server_info").toObject().value(u"timezone").toString();
            QJsonObject stream;
            for (const QJsonValue &v : answer(u"get_live_streams"_s).toArray()) {
                if (v.toObject().value(u"stream_id").toVariant().toString() == o.streamId)
                    stream = v.toObject();
            }
            if (stream.isEmpty()) {
                vynToolErr(u"Chaîne inconnue : "_s + o.streamId);
                return 1;
            }
            if (stream.value(u"tv_archive").toVariant().toInt() != 1) {
                vynToolErr(u"Pas d’archive pour cette chaîne"_s);
                return 1;
            }
            days = std::clamp(stream.value(u"tv_archive_duration").toVariant().toInt(), 1, 365);
            const QTimeZone serverZone(zone.toUtf8());
            const VynXtreamArchive archive{credentials->base, credentials->user, credentials->pass, o.streamId,
                                           serverZone.isValid() ? serverZone : QTimeZone::utc()};
            mode = u"xtream"_s;
            address = vynXtreamTimeshiftAddress(archive, *start, *end);
        } else {
            const auto found = m3uChannel(fetched(o.m3u), o.channel);
            if (!found) {
                vynToolErr(u"Chaîne inconnue dans la playlist : "_s + o.channel);
                return 1;
            }
            if (!found->catchup.available()) {
                vynToolErr(u"Pas d’archive pour cette chaîne"_s);
                return 1;
            }
            days = found->catchup.days;
            mode = modeName(found->catchup.mode);
            const auto built = vynCatchupAddress(found->catchup, found->address, *start, *end, *now);
            if (!built) {
                vynToolErr(u"Adresse d’archive impossible pour cette chaîne"_s);
                return 1;
            }
            address = *built;
        }
    } catch (const VynError &e) {
        vynToolErr(vynRedact(e.message()));
        return 1;
    }
    if (*start >= *now || *start < *now - days * kDayS) {
        vynToolErr(u"Programme hors de l’archive (%1 jours)"_s.arg(days));
        return 1;
    }
    const auto iso = [](qint64 s) { return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()).toString(Qt::ISODate); };
    const QJsonObject out{
        {u"mode"_s, mode}, {u"url"_s, vynRedactUrl(address)}, {u"start"_s, iso(*start)}, {u"end"_s, iso(*end)}};
    vynToolOut(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const bool registered = vynToolRegister(
    {u"catchup"_s,
     u"catchup (--m3u FILE_OR_URL --channel TVG_ID_OR_NAME | --xtream S --user U --password-file F --stream-id N) --start ISO_TIME --end ISO_TIME [--now ISO_TIME]"_s,
     run});
} // namespace
