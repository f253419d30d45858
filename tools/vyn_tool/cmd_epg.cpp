// vyn-tool epg: what a channel shows now and next, from an Xtream server's short EPG or an XMLTV
// file or address, at a given moment.
#include "vyn_tool.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_guide_data.h"
#include "vyn_http.h"
#include "vyn_playlist_url.h"
#include "vyn_redact.h"
#include "vyn_xtream.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Looks up the current and following programme of one channel and prints them as a single JSON
// line. parse fills the options and accepts exactly one of two sources, a server account or an
// XMLTV guide. run then loads that source into a guide table under one key, and a shared final
// step queries the table at the chosen moment. Exit code 2 covers bad arguments, an unreadable
// password file and an invalid server, while 1 covers failed loading and an unknown channel.
struct Options
{
    QString server, user, passwordFile, streamId;
    QString xmltv, channel;
    QString at;
};

bool parse(const QStringList &args, Options &o)
{
    // Arguments are taken as name and value pairs, and a repeated option keeps its last value. The
    // bound skips an unpaired last argument, which the parity test after the loop refuses: with
    // three arguments, one pair is read and then parsing fails.
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString &a = args[i], &v = args[i + 1];
        if (a == u"--xtream") o.server = v;
        else if (a == u"--user") o.user = v;
        else if (a == u"--password-file") o.passwordFile = v;
        else if (a == u"--stream-id") o.streamId = v;
        else if (a == u"--xmltv") o.xmltv = v;
        else if (a == u"--channel") o.channel = v;
        else if (a == u"--at") o.at = v;
        else return false;
    }
    if (args.size() % 2)
        return false;
    const bool xtream = !o.server.isEmpty() || !o.user.isEmpty() || !o.passwordFile.isEmpty() || !o.streamId.isEmpty();
    const bool file = !o.xmltv.isEmpty() || !o.channel.isEmpty();
    // Equal flags mean that neither source was named or that both were, even partly: --xtream with
    // --channel sets both and is refused. Options with empty values count as not given.
    if (xtream == file)
        return false;
    return xtream ? !o.server.isEmpty() && !o.user.isEmpty() && !o.passwordFile.isEmpty() && !o.streamId.isEmpty()
                  : !o.xmltv.isEmpty() && !o.channel.isEmpty();
}

// The moment as the local clock's offset at that moment: "2026-12-15T20:00:00+01:00".
QString isoWithOffset(qint64 ms)
{
    // Written out as "+hh:mm" even at UTC, where Qt would write "Z".
    const int offset = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
    // The offset is the one in force at that instant, not today's, so winter and summer programmes
    // can carry different offsets.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
    const int minutes = std::abs(offset) / 60;
    // The sign is written separately because the digits come from the absolute value. An offset of
    // -12600 seconds gives 210 minutes, hence "-03:30"; at -1800 the hour part is 0 and could not
    // carry a sign itself.
    return at.toString(u"yyyy-MM-ddTHH:mm:ss"_s) + (offset < 0 ? u'-' : u'+')
        + u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QJsonValue programmeJson(const std::optional<VynProgramme> &p)
{
    // An absent programme becomes an explicit null, so "now" and "next" are present in every
    // result.
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{u"title"_s, p->title}, {u"start"_s, isoWithOffset(p->startMs)}, {u"stop"_s, isoWithOffset(p->stopMs)}};
}

int run(const QStringList &args)
{
    Options o;
    if (!parse(args, o)) {
        vynToolErr(u"usage: vyn-tool epg (--xtream S --user U --password-file F --stream-id N | --xmltv FILE_OR_URL --channel ID) [--at ISO_TIME]"_s);
        return 2;
    }
    qint64 at = QDateTime::currentMSecsSinceEpoch();
    if (!o.at.isEmpty()) {
        // Without an offset the time is local (Qt reads an ISO time without zone as local time).
        const QDateTime t = QDateTime::fromString(o.at, Qt::ISODateWithMs);
        if (!t.isValid()) {
            vynToolErr(u"--at : date ISO-8601 invalide"_s);
            return 2;
        }
        at = t.toMSecsSinceEpoch();
    }

    VynGuideTable table;
    QString key, shown;
    try {
        if (!o.server.isEmpty()) {
            const auto credentials = vynToolXtreamAccount(o.server, o.user, o.passwordFile);
            if (!credentials)
                return 2;
            const QString address = vynXtreamApiAddress(*credentials, u"get_short_epg"_s,
                                                         {{u"stream_id"_s, o.streamId}, {u"limit"_s, u"10"_s}});
            const auto response = vynWaitFor(vynHttpGet(address, kVynXtreamTimeout));
            if (response.status != 200)
                throw VynHttpStatusError(response.status, u"serveur "_s + QString::number(response.status));
            const auto payload = vynDecodeJsonBody(response.body, response.contentType);
            key = shown = o.streamId;
            table.programmes.insert(key, vynParseShortEpg(payload.value));
            if (table.programmes.value(key).isEmpty()) {
                vynToolErr(u"Chaîne inconnue ou sans programme : "_s + o.streamId);
                return 1;
            }
        } else {
            key = o.channel.trimmed().toLower();
            shown = o.channel;
            VynGuideWanted wanted;
            wanted.ids.insert(key);
            if (o.xmltv.startsWith(u"http://", Qt::CaseInsensitive) || o.xmltv.startsWith(u"https://", Qt::CaseInsensitive)) {
                const auto response = vynWaitFor(vynHttpGet(o.xmltv, std::chrono::seconds(120), qint64(512) << 20));
                if (response.status != 200)
                    throw VynHttpStatusError(response.status, u"serveur "_s + QString::number(response.status));
                table = vynReadXmltvBytes(response.body, wanted);
            } else {
                QFile file(o.xmltv);
                if (!file.open(QIODevice::ReadOnly)) {
                    vynToolErr(u"Fichier XMLTV illisible : "_s + o.xmltv);
                    return 1;
                }
                table = vynReadXmltv(&file, wanted);
            }
            if (!table.programmes.contains(key)) {
                vynToolErr(u"Chaîne inconnue dans le guide : "_s + o.channel);
                return 1;
            }
        }
    } catch (const VynError &e) {
        vynToolErr(vynRedact(e.message()));
        return 1;
    }
    const VynNowNext nn = table.at(key, at);
    const QJsonObject out{{u"channel"_s, shown}, {u"now"_s, programmeJson(nn.now)}, {u"next"_s, programmeJson(nn.next)}};
    vynToolOut(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const bool registered = vynToolRegister({u"epg"_s,
    u"epg (--xtream S --user U --password-file F --stream-id N | --xmltv FILE_OR_URL --channel ID) [--at ISO_TIME]"_s, run});
} // namespace
