#include "vyn_demo_catalog.h"

#include "vyn_test_xtream_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>

namespace {
// Used both as the length of the generated live files and as the pace at which the server sends
// them. Files already on disk are not regenerated, so after a change the old ones must be deleted
// or their pace no longer matches their length.
constexpr int kLiveSeconds = 30;

// One channel with several sources. Each version becomes a stream with its own id, while all of
// them share one media file, one logo and one guide id.
struct Channel
{
    const char *name;     // the channel as people call it
    const char *epg;      // shared by every version of the channel
    const char *category; // category id
    QStringList versions; // the names the "servers" give it
};

// One film offered under several names. Each version gets its own id, but they all play the same
// file.
struct Film
{
    const char *title;
    const char *category;
    QStringList versions;
    bool multi; // generated with two audio languages and subtitles
};

struct Series
{
    const char *title;
    // One entry per season, holding its number of episodes: {3, 3} is two seasons of three
    // episodes.
    QList<int> episodesPerSeason;
};

// The ids are referred to by Channel::category. isRadio() tests for "8" and "9", and install()
// puts the fault channels in "90", so renumbering here means changing those too.
const QList<QPair<QString, QString>> kLiveCategories = {
    {"1", "FR | Infos"}, {"2", "FR | Sport"}, {"3", "FR | Cinéma"}, {"4", "FR | Documentaires"},
    {"5", "FR | Jeunesse"}, {"6", "FR | Divertissement"}, {"7", "UK | News"}, {"8", "Radio FM"}, {"9", "Musique"},
    {"90", "Démo | Pannes"},
};

// The order matters: stream ids count up from 1001 through the versions, and the first channel's
// file also serves the fault channels.
const QList<Channel> &channels()
{
    static const QList<Channel> list = {
        {"Info 24", "info24.fr", "1", {"FR: Info 24 HD", "FR: Info 24 FHD", "FR| INFO 24 SD", "FRANCE: Info 24 4K"}},
        {"Météo Plus", "meteoplus.fr", "1", {"FR: Météo Plus HD", "FR: Météo Plus SD"}},
        {"Sport Direct", "sportdirect.fr", "2", {"FR: Sport Direct HD", "FR: Sport Direct FHD", "FR: Sport Direct SD"}},
        {"Arena Sport 2", "arena2.fr", "2", {"FR: Arena Sport 2 HD", "FR: Arena Sport 2 FHD", "BE: Arena Sport 2 HD"}},
        {"Ciné Club", "cineclub.fr", "3", {"FR: Ciné Club HD", "FR: Ciné Club FHD"}},
        {"Découverte", "decouverte.fr", "4", {"FR: Découverte HD", "BE: Découverte HD", "CH: Découverte SD"}},
        {"Histoire Vivante", "histoire.fr", "4", {"FR: Histoire Vivante HD", "FR: Histoire Vivante SD"}},
        {"Jeunesse TV", "jeunesse.fr", "5", {"FR: Jeunesse TV HD", "FR: Jeunesse TV SD"}},
        {"Cuisine & Saveurs", "cuisine.fr", "6", {"FR: Cuisine & Saveurs HD", "FR: Cuisine & Saveurs FHD"}},
        {"Comédie +", "comedie.fr", "6", {"FR: Comédie + HD", "FR: Comédie + FHD"}},
        {"World News", "worldnews.uk", "7", {"UK: World News HD", "UK: World News FHD", "US: World News HD"}},
        {"Radio Zora FM", "zora.fm", "8", {"Radio Zora FM"}},
        {"Nova Demo FM", "nova.fm", "8", {"Nova Demo FM", "Nova Demo FM (secours)"}},
        {"Hits Musique", "hits.music", "9", {"Hits Musique"}},
        {"Jazz Lounge", "jazz.music", "9", {"Jazz Lounge"}},
    };
    return list;
}

const QList<Film> &films()
{
    static const QList<Film> list = {
        {"Le Grand Voyage", "10", {"Le Grand Voyage [VF] FHD", "Le Grand Voyage VOSTFR HD", "Le Grand Voyage 4K MULTI"}, true},
        {"Nuit Blanche à Paris", "11", {"Nuit Blanche à Paris (2021) VFF 1080p", "Nuit Blanche à Paris (2021) SD"}, false},
        {"The Silent Harbor", "10", {"The Silent Harbor (EN) HD", "The Silent Harbor [VF] HD", "The Silent Harbor MULTI FHD"}, true},
        {"Les Étoiles du Sud", "11", {"Les Étoiles du Sud FHD", "Les Étoiles du Sud VOSTFR"}, false},
        {"Mission Horizon", "10", {"Mission Horizon [VF] 4K", "Mission Horizon ENG 720p"}, false},
        {"La Dernière Vague", "12", {"La Dernière Vague HD", "La Dernière Vague VF SD"}, false},
        {"Rires en Cascade", "12", {"Rires en Cascade FHD"}, false},
    };
    return list;
}

const QList<Series> &series()
{
    static const QList<Series> list = {
        {"Les Gardiens", {3, 3}},
        {"Cuisine Express", {4}},
        {"Mystères de Lyon", {2, 2}},
    };
    return list;
}

// A stable colour per name, so every run draws the same pictures.
QColor colourFor(const QString &name)
{
    // The first hash byte picks the hue: 0 to 255 maps to 0 to 358 degrees, 128 giving 180. The
    // cast to uchar is needed because a plain char may be signed and would give a negative hue.
    const QByteArray h = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    return QColor::fromHsv(uchar(h[0]) * 360 / 256, 150, 200);
}

// Makes an ASCII name for files, picture links and guide ids. Decomposition splits é into e and an
// accent, and the accent is then dropped: "Météo Plus" gives "meteo-plus". A space adds a dash
// only if there is none at the end, so "Cuisine & Saveurs" gives "cuisine-saveurs". Names that
// reduce to the same slug would share their files.
QString slug(const QString &name)
{
    QString out;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c.toLower();
        else if (c == u' ' && !out.endsWith(u'-'))
            out += u'-';
    return out;
}

// Draws either a poster, with a pale disc and the wrapped title below it, or a logo with up to
// three initials. Sizes follow from the picture: a 300x450 poster has a disc of radius 100 centred
// at (150, 150) and 33-pixel text. Text drawing needs the QGuiApplication that main() creates.
void drawPicture(const QString &path, const QString &title, QSize size, bool poster)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    const QColor c = colourFor(title);
    g.setColorAt(0, c.darker(poster ? 250 : 120));
    g.setColorAt(1, c.darker(poster ? 120 : 250));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont font = p.font();
    if (poster) {
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPoint(size.width() / 2, size.height() / 3), size.width() / 3, size.width() / 3);
        font.setPixelSize(size.width() / 9);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(16, size.height() * 2 / 3 - 40, size.width() - 32, size.height() / 3), Qt::AlignHCenter | Qt::TextWordWrap, title);
    } else {
        // Skipping empty parts guarantees that w.at(0) exists. Words that start with a symbol give
        // no initial: "Cuisine & Saveurs" becomes CS, and "Arena Sport 2" becomes AS2.
        QStringList words = title.split(u' ', Qt::SkipEmptyParts);
        QString initials;
        for (const QString &w : words)
            if (initials.size() < 3 && w.at(0).isLetterOrNumber())
                initials += w.at(0).toUpper();
        font.setPixelSize(size.height() / 3);
        font.setBold(true);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, initials);
    }
    // Drawing must be finished before the image is written out.
    p.end();
    image.save(path, "PNG");
}

// Runs ffmpeg and waits for it, up to 10 seconds for the start and 5 minutes for the end.
// Arguments go as a list without a shell, so spaces and quotes in titles need no shell quoting.
// `error` must not be null, since it is written without a check.
bool ffmpeg(const QStringList &args, QString *error)
{
    QProcess p;
    // -y overwrites a partial file left by an interrupted run; without it ffmpeg would not replace
    // the file.
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    if (!p.waitForStarted(10000)) {
        *error = QStringLiteral("ffmpeg est introuvable : installez-le (apt install ffmpeg).");
        return false;
    }
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg a échoué : ") + QString::fromUtf8(p.readAllStandardError()).left(400);
        return false;
    }
    return true;
}

QString drawtext(const QString &text, int size)
{
    QString escaped = text;
    // Backslashes are doubled first; done later, the ones added in front of colons would be
    // doubled as well. The colon needs escaping because it separates the options of a filter.
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u':', QLatin1String("\\:")).replace(u'\'', QLatin1String("\u2019"));
    return QStringLiteral("drawtext=text='%1':fontsize=%2:fontcolor=white:box=1:boxcolor=black@0.6:boxborderw=12:"
                          "x=(w-text_w)/2:y=(h-text_h)/2")
        .arg(escaped)
        .arg(size);
}

// Starts with a comma because it is appended to drawtext() as the next filter of the chain. It
// burns the timestamp into the picture, so a viewer can see the position, and a looped live file
// shows the clock going back to zero.
QString clockText()
{
    return QStringLiteral(",drawtext=text='%{pts\\:hms}':fontsize=24:fontcolor=white:x=20:y=h-50");
}

// The test picture and the tone are endless sources, so -t is what ends the run. A key frame at
// least every 50 frames, 2 seconds at 25 fps, lets a player that joins midway show a picture soon.
// The format is given with -f because the caller's path ends in .part, which tells ffmpeg nothing.
bool makeLive(const QString &path, const QString &name, int tone, QString *error)
{
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25", "-f", "lavfi", "-i",
                   QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(tone), "-t", QString::number(kLiveSeconds),
                   "-vf", drawtext(name, 44) + clockText(), "-c:v", "libx264", "-preset", "veryfast", "-b:v", "700k",
                   "-maxrate", "700k", "-bufsize", "1400k", "-g", "50", "-c:a", "aac", "-b:a", "96k", "-f", "mpegts", path},
                  error);
}

// Audio only, in an ADTS stream, again with an explicit format because of the .part name.
// beep_factor=2 adds a beep every second at twice the tone, so progress can be heard.
bool makeRadio(const QString &path, int tone, QString *error)
{
    return ffmpeg({"-f", "lavfi", "-i", QStringLiteral("sine=frequency=%1:sample_rate=44100:beep_factor=2").arg(tone), "-t",
                   QString::number(kLiveSeconds), "-c:a", "aac", "-b:a", "96k", "-f", "adts", path},
                  error);
}

// The container comes from the extension of `path`, so the caller must keep .mp4 at the end.
// faststart moves the index to the front, so playback over HTTP can begin before the end of the
// file is read. The 40 seconds are repeated as the episode duration in install().
bool makeFilm(const QString &path, const QString &title, int tone, QString *error)
{
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=854x480:rate=25", "-f", "lavfi", "-i",
                   QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(tone), "-t", "40", "-vf",
                   drawtext(title, 40) + clockText(), "-c:v", "libx264", "-preset", "veryfast", "-b:v", "900k", "-c:a", "aac",
                   "-b:a", "96k", "-movflags", "+faststart", path},
                  error);
}

bool writeSubtitles(const QString &path, const QString &line)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray srt;
    for (int i = 0; i < 10; ++i) {
        // Ten cues of 3 seconds with 1 second between them: the first runs from 0 to 3 s and the
        // last from 36 to 39 s, inside the 40-second film. Minutes are written as a fixed 00, so
        // times must stay below 60 seconds.
        const int from = i * 4, to = i * 4 + 3;
        srt += QByteArray::number(i + 1) + "\n00:00:" + QByteArray::number(from).rightJustified(2, '0') + ",000 --> 00:00:"
            + QByteArray::number(to).rightJustified(2, '0') + ",000\n" + line.toUtf8() + ' ' + QByteArray::number(i + 1) + "\n\n";
    }
    return f.write(srt) == srt.size();
}

// Builds a film with two audio tracks and two subtitle tracks. Each language has its own pitch,
// 330 Hz for French and 550 Hz for English, so a track change can be heard. `path` must end in
// .mkv, as MP4 cannot hold SRT subtitles.
bool makeMultiFilm(const QString &dir, const QString &path, const QString &title, QString *error)
{
    const QString fr = dir + QStringLiteral("/subs-fr.srt"), en = dir + QStringLiteral("/subs-en.srt");
    if (!writeSubtitles(fr, QStringLiteral("Sous-titre français")) || !writeSubtitles(en, QStringLiteral("English subtitle"))) {
        *error = QStringLiteral("Sous-titres impossibles à écrire");
        return false;
    }
    // Inputs are numbered in order: 0 is the picture, 1 and 2 the tones, 3 and 4 the subtitles.
    // Without the -map options ffmpeg would keep only one audio track. Their order also decides
    // which track s:a:0 or s:s:1 names, so the maps and the language tags must change together.
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=854x480:rate=25", "-f", "lavfi", "-i", "sine=frequency=330:sample_rate=48000",
                   "-f", "lavfi", "-i", "sine=frequency=550:sample_rate=48000", "-i", fr, "-i", en, "-t", "40", "-map", "0:v",
                   "-map", "1:a", "-map", "2:a", "-map", "3", "-map", "4", "-vf", drawtext(title, 40) + clockText(), "-c:v",
                   "libx264", "-preset", "veryfast", "-b:v", "900k", "-c:a", "aac", "-b:a", "96k", "-c:s", "srt",
                   "-metadata:s:a:0", "language=fre", "-metadata:s:a:0", "title=Français", "-metadata:s:a:1", "language=eng",
                   "-metadata:s:a:1", "title=English", "-metadata:s:s:0", "language=fre", "-metadata:s:s:0", "title=Français",
                   "-metadata:s:s:1", "language=eng", "-metadata:s:s:1", "title=English", path},
                  error);
}

// The music category counts as radio too. The conversion to QByteArray makes this compare text; ==
// on two char pointers would compare addresses.
bool isRadio(const Channel &c)
{
    return QByteArray(c.category) == "8" || QByteArray(c.category) == "9";
}

QString liveFile(const QString &dir, const Channel &c)
{
    return dir + QStringLiteral("/live-") + slug(QString::fromUtf8(c.name)) + (isRadio(c) ? QStringLiteral(".aac") : QStringLiteral(".ts"));
}

QString filmFile(const QString &dir, const Film &f)
{
    return dir + QStringLiteral("/film-") + slug(QString::fromUtf8(f.title)) + (f.multi ? QStringLiteral(".mkv") : QStringLiteral(".mp4"));
}

// One file per series: every episode of it plays the same video.
QString episodeFile(const QString &dir, const Series &s)
{
    return dir + QStringLiteral("/serie-") + slug(QString::fromUtf8(s.title)) + QStringLiteral(".mp4");
}
} // namespace

// Creates what is missing and skips what exists, so a later run is quick and an interrupted one
// resumes. Media is written under a .part name and renamed only on success, so a file with its
// final name is complete. Existing files are not compared with the tables: after a change to a
// generator, delete the old files to see it.
bool VynDemo::prepareMedia(const QString &mediaDir, QString *error)
{
    // mkpath() creates the parents too, so this also makes the media folder itself.
    if (!QDir().mkpath(mediaDir + QStringLiteral("/images"))) {
        *error = QStringLiteral("Dossier impossible à créer : ") + mediaDir;
        return false;
    }
    const QString images = mediaDir + QStringLiteral("/images/");
    int tone = 300;
    for (const Channel &c : channels()) {
        const QString name = QString::fromUtf8(c.name);
        const QString logo = images + QStringLiteral("logo-") + slug(name) + QStringLiteral(".png");
        if (!QFileInfo::exists(logo))
            drawPicture(logo, name, {256, 256}, false);
        const QString file = liveFile(mediaDir, c);
        // Raised before the existence test, so a title gets the same tone whichever files are
        // already there: 340 Hz for the first channel, 380 for the second.
        tone += 40;
        if (QFileInfo::exists(file))
            continue;
        const bool ok = isRadio(c) ? makeRadio(file + QStringLiteral(".part"), tone, error)
                                   : makeLive(file + QStringLiteral(".part"), name, tone, error);
        if (!ok || !QFile::rename(file + QStringLiteral(".part"), file))
            return false;
    }
    for (const Film &f : films()) {
        const QString title = QString::fromUtf8(f.title);
        const QString poster = images + QStringLiteral("poster-") + slug(title) + QStringLiteral(".png");
        if (!QFileInfo::exists(poster))
            drawPicture(poster, title, {300, 450}, true);
        const QString file = filmFile(mediaDir, f);
        tone += 30;
        if (QFileInfo::exists(file))
            continue;
        // The extension is repeated after .part because ffmpeg picks the film's container from it,
        // as in film-le-grand-voyage.mkv.part.mkv.
        const QString part = file + QStringLiteral(".part") + (f.multi ? QStringLiteral(".mkv") : QStringLiteral(".mp4"));
        const bool ok = f.multi ? makeMultiFilm(mediaDir, part, title, error) : makeFilm(part, title, tone, error);
        if (!ok || !QFile::rename(part, file))
            return false;
    }
    for (const Series &s : series()) {
        const QString title = QString::fromUtf8(s.title);
        const QString cover = images + QStringLiteral("cover-") + slug(title) + QStringLiteral(".png");
        if (!QFileInfo::exists(cover))
            drawPicture(cover, title, {300, 450}, true);
        const QString file = episodeFile(mediaDir, s);
        tone += 30;
        if (QFileInfo::exists(file))
            continue;
        const QString part = file + QStringLiteral(".part.mp4");
        if (!makeFilm(part, title, tone, error) || !QFile::rename(part, file))
            return false;
    }
    return true;
}

// The first id of a row is the source that fails, the second the one that keeps playing. The last
// string selects the fault in install(), which compares it literally, so a new kind needs a branch
// there.
const QList<VynDemo::FaultChannel> &VynDemo::faultChannels()
{
    static const QList<FaultChannel> list = {
        {"Panne Coupure", 9001, 9002, "close"},
        {"Panne Silence", 9003, 9004, "silence"},
        {"Panne Refus", 9005, 9006, "404"},
    };
    return list;
}

void VynDemo::install(VynTestXtreamServer &server, const QString &mediaDir, int faultAfterMs)
{
    const QString images = server.base() + QStringLiteral("/images/");
    server.setImageDir(mediaDir + QStringLiteral("/images"));
    server.setLiveDurationMs(kLiveSeconds * 1000);

    QJsonArray liveCategories;
    for (const auto &[id, name] : kLiveCategories)
        liveCategories << QJsonObject{{"category_id", id}, {"category_name", name}, {"parent_id", 0}};
    QJsonArray live;
    int streamId = 1000, number = 0;
    // The first channels keep three days of archive, written in the server's own time zone (one few
    // machines are in, so a player that writes local time or UTC asks for the wrong programme).
    server.setTimezone(QStringLiteral("Asia/Tokyo"));
    int channelIndex = 0;
    for (const Channel &c : channels()) {
        const bool archived = channelIndex++ < 4;
        const QString name = QString::fromUtf8(c.name);
        for (const QString &version : c.versions) {
            ++streamId;
            ++number;
            // One source in four is dead: it has no stream behind it.
            const bool dead = number % 4 == 0 && c.versions.size() > 1;
            if (!dead)
                server.addStreamFile(QStringLiteral("live"), QString::number(streamId) + QStringLiteral(".ts"), liveFile(mediaDir, c));
            live << QJsonObject{{"num", number},
                                {"name", version},
                                {"stream_type", "live"},
                                {"stream_id", streamId},
                                {"stream_icon", images + QStringLiteral("logo-") + slug(name) + QStringLiteral(".png")},
                                {"epg_channel_id", QString::fromUtf8(c.epg)},
                                {"added", "1700000000"},
                                {"category_id", QString::fromUtf8(c.category)},
                                {"tv_archive", archived && !dead ? 1 : 0},
                                {"tv_archive_duration", archived && !dead ? "3" : "0"}};
        }
    }
    // The fault channels: the taller first source fails, the second one plays.
    const QString faultFile = liveFile(mediaDir, channels().first());
    for (const FaultChannel &c : faultChannels()) {
        const QString name = QString::fromUtf8(c.name);
        const QString faulty = QString::number(c.faultyId) + QStringLiteral(".ts");
        const QString fault = QString::fromUtf8(c.fault);
        if (fault == QLatin1String("close"))
            server.setLiveCut(QStringLiteral("live"), faulty, VynTestXtreamServer::LiveCut::Close, faultAfterMs);
        else if (fault == QLatin1String("silence"))
            server.setLiveCut(QStringLiteral("live"), faulty, VynTestXtreamServer::LiveCut::Silence, faultAfterMs);
        if (fault != QLatin1String("404")) // a 404 source has no stream behind it
            server.addStreamFile(QStringLiteral("live"), faulty, faultFile);
        server.addStreamFile(QStringLiteral("live"), QString::number(c.goodId) + QStringLiteral(".ts"), faultFile);
        ++number;
        live << QJsonObject{{"num", number}, {"name", QStringLiteral("FR: ") + name + QStringLiteral(" FHD")}, {"stream_type", "live"},
                            {"stream_id", c.faultyId}, {"stream_icon", ""}, {"epg_channel_id", slug(name) + QStringLiteral(".demo")},
                            {"added", "1700000000"}, {"category_id", "90"}, {"tv_archive", 0}};
        ++number;
        live << QJsonObject{{"num", number}, {"name", QStringLiteral("FR: ") + name + QStringLiteral(" HD")}, {"stream_type", "live"},
                            {"stream_id", c.goodId}, {"stream_icon", ""}, {"epg_channel_id", slug(name) + QStringLiteral(".demo")},
                            {"added", "1700000000"}, {"category_id", "90"}, {"tv_archive", 0}};
    }
    server.setCatalog(QStringLiteral("get_live_categories"), liveCategories);
    server.setCatalog(QStringLiteral("get_live_streams"), live);

    server.setCatalog(QStringLiteral("get_vod_categories"),
                      QJsonArray{QJsonObject{{"category_id", "10"}, {"category_name", "Films | Aventure"}, {"parent_id", 0}},
                                 QJsonObject{{"category_id", "11"}, {"category_name", "Films | Drame"}, {"parent_id", 0}},
                                 QJsonObject{{"category_id", "12"}, {"category_name", "Films | Comédie"}, {"parent_id", 0}}});
    QJsonArray vod;
    int filmId = 5000;
    for (const Film &f : films()) {
        const QString title = QString::fromUtf8(f.title);
        const QString ext = f.multi ? QStringLiteral("mkv") : QStringLiteral("mp4");
        for (const QString &version : f.versions) {
            ++filmId;
            server.addStreamFile(QStringLiteral("movie"), QString::number(filmId) + u'.' + ext, filmFile(mediaDir, f));
            vod << QJsonObject{{"num", filmId - 5000}, {"name", version}, {"stream_type", "movie"}, {"stream_id", filmId},
                               {"stream_icon", images + QStringLiteral("poster-") + slug(title) + QStringLiteral(".png")},
                               {"rating", "7.2"}, {"added", "1700000000"}, {"category_id", QString::fromUtf8(f.category)},
                               {"container_extension", ext}};
        }
    }
    server.setCatalog(QStringLiteral("get_vod_streams"), vod);

    server.setCatalog(QStringLiteral("get_series_categories"),
                      QJsonArray{QJsonObject{{"category_id", "20"}, {"category_name", "Séries | Policier"}, {"parent_id", 0}},
                                 QJsonObject{{"category_id", "21"}, {"category_name", "Séries | Cuisine"}, {"parent_id", 0}}});
    QJsonArray seriesList;
    int seriesId = 700, episodeId = 9000;
    for (const Series &s : series()) {
        ++seriesId;
        const QString title = QString::fromUtf8(s.title);
        const QString cover = images + QStringLiteral("cover-") + slug(title) + QStringLiteral(".png");
        seriesList << QJsonObject{{"num", seriesId - 700}, {"name", title}, {"series_id", seriesId}, {"cover", cover},
                                  {"plot", QStringLiteral("Une série de démonstration.")}, {"rating", "8"},
                                  {"category_id", title.startsWith(u'C') ? "21" : "20"}};
        QJsonArray seasons;
        QJsonObject episodes;
        for (int season = 1; season <= s.episodesPerSeason.size(); ++season) {
            seasons << QJsonObject{{"season_number", season}, {"name", QStringLiteral("Saison %1").arg(season)}, {"cover", cover}};
            QJsonArray list;
            for (int e = 1; e <= s.episodesPerSeason[season - 1]; ++e) {
                ++episodeId;
                server.addStreamFile(QStringLiteral("series"), QString::number(episodeId) + QStringLiteral(".mp4"), episodeFile(mediaDir, s));
                list << QJsonObject{{"id", QString::number(episodeId)}, {"episode_num", e}, {"season", season},
                                    {"title", QStringLiteral("%1 - S%2E%3").arg(title).arg(season, 2, 10, QLatin1Char('0')).arg(e, 2, 10, QLatin1Char('0'))},
                                    {"container_extension", "mp4"},
                                    {"info", QJsonObject{{"duration", "00:00:40"}, {"duration_secs", 40}, {"movie_image", cover}}}};
            }
            episodes.insert(QString::number(season), list);
        }
        server.setSeriesInfo(QString::number(seriesId),
                             QJsonObject{{"seasons", seasons},
                                         {"info", QJsonObject{{"name", title}, {"cover", cover}, {"plot", QStringLiteral("Une série de démonstration.")}}},
                                         {"episodes", episodes}});
    }
    server.setCatalog(QStringLiteral("get_series"), seriesList);
}
