#pragma once
// Generated catalogs at real scale for the window benches: a live cache, and an Xtream source whose
// film caches carry its key. Header only: a bench that includes it links vyn_library.

#include "vyn_library.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vyn::bench {
// Runs a task to its end on a local event loop.
template <typename T> void await(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    [](QCoro::Task<T> t, QEventLoop &l, bool &d) -> QCoro::Task<> {
        co_await std::move(t);
        d = true;
        l.quit();
    }(std::move(task), loop, done);
    if (!done)
        loop.exec();
}

// A live cache of `count` entries in `categoryCount` categories, every tenth channel offered twice
// (another server), as real playlists do. It names no source, so any configured source reads it.
inline void writeLiveCache(const QString &dir, int count, int categoryCount)
{
    QJsonArray categories;
    for (int c = 0; c < categoryCount; ++c)
        categories.append(QJsonObject{{"id", QString::number(c + 1)}, {"name", QStringLiteral("Bouquet %1").arg(c + 1)}});
    QJsonArray channels;
    for (int i = 0; channels.size() < count; ++i) {
        const QString name = QStringLiteral("Chaîne %1 HD").arg(i + 1);
        const int copies = i % 10 == 0 ? 2 : 1;
        for (int k = 0; k < copies && channels.size() < count; ++k)
            channels.append(QJsonObject{{"name", name},
                                        {"stream_id", QString::number(i * 2 + k)},
                                        {"category_id", QString::number((i + k) % categoryCount + 1)},
                                        {"stream_icon", ""},
                                        {"epg_channel_id", QStringLiteral("ch%1.fr").arg(i)},
                                        {"url", QStringLiteral("http://127.0.0.1:9/live/u/p/%1.ts").arg(i * 2 + k)}});
    }
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/vyn_live_cache.json"));
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject{{"categories", categories}, {"channels", channels}}).toJson(QJsonDocument::Compact));
}

// An Xtream source stored in the data folder's preference store; its key stamps the cache files.
// The password goes to the credential store, so this needs a session bus and an unlocked keyring.
inline QString configureSource(const QString &dir)
{
    QDir().mkpath(dir);
    // The credential store's service name the module's own library reads the password back from.
    VynLibrary library(dir + QStringLiteral("/vyn_preferences.sqlite"), VynLibrary::secretServiceName());
    await(library.init());
    await(library.setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")));
    await(library.setValue(QStringLiteral("vyn_xtream_server"), QStringLiteral("http://127.0.0.1:9")));
    await(library.setValue(QStringLiteral("vyn_xtream_username"), QStringLiteral("bench")));
    await(library.setValue(QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("bench pw")));
    await(library.reloadSource());
    await(library.waitForWrites());
    return library.sourceKey();
}

inline void writeContentCache(const QString &dir, const QString &file, const QString &source, const QByteArray &data)
{
    QFile f(dir + u'/' + file);
    f.open(QIODevice::WriteOnly);
    f.write("{\"source\":\"" + source.toUtf8() + "\",\"saved_at\":\""
            + QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + "\",\"data\":" + data + "}");
}

// `count` films in several versions (every fifth title twice), dated, rated, in `categoryCount` categories.
inline void writeFilmCaches(const QString &dir, const QString &source, int count, int categoryCount)
{
    QByteArray categories = "[";
    for (int c = 0; c < categoryCount; ++c)
        categories += (c ? "," : "") + QStringLiteral("{\"category_id\":\"%1\",\"category_name\":\"Genre %1\"}").arg(c + 1).toUtf8();
    categories += "]";
    QByteArray films = "[";
    films.reserve(qsizetype(count) * 200);
    int written = 0;
    for (int i = 0; written < count; ++i) {
        const int copies = i % 5 == 0 ? 2 : 1;
        for (int k = 0; k < copies && written < count; ++k, ++written)
            films += (written ? "," : "")
                + QStringLiteral("{\"stream_id\":%1,\"name\":\"Film numero %2 %3\",\"category_id\":\"%4\",\"stream_icon\":\"\","
                                 "\"rating\":%5,\"year\":\"%6\",\"added\":\"%7\",\"container_extension\":\"mkv\"}")
                      .arg(written + 1).arg(i + 1).arg(k ? QStringLiteral("SD") : QStringLiteral("FHD"))
                      .arg(i % categoryCount + 1).arg(5 + (i % 50) / 10.0).arg(1980 + i % 45).arg(1600000000 + i)
                      .toUtf8();
    }
    films += "]";
    writeContentCache(dir, QStringLiteral("vyn_vod_categories_cache.json"), source, categories);
    writeContentCache(dir, QStringLiteral("vyn_vod_streams_cache.json"), source, films);
}
} // namespace vyn::bench
