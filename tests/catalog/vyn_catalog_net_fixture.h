/*
 * A test case first calls open(), because the helpers that store settings or fill the server
 * dereference library and server, which stay null until then. useXtream() and useM3u() write
 * settings through the library and end with a reload, while serveCatalog() loads the canned JSON
 * into the server. Asynchronous work goes through vynWaitFor, so each step is complete before the
 * next begins. vynFailureText() stands apart from the class: it runs a task to its end and turns a
 * thrown error into text that a test can compare.
 */
#pragma once
// Shared set-up of the catalog network tests: a library over a temporary folder, the catalog code
// pointed at it, and a local Xtream server with a small catalog.

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_test_xtream_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

class VynCatalogNetFixture
{
public:
    // Declared before library and server, so it is destroyed after them: the database file is let
    // go before its folder is deleted.
    QTemporaryDir dir;
    std::unique_ptr<VynLibrary> library;
    std::unique_ptr<VynTestXtreamServer> server;
    // The UUID gives each fixture object its own service name, and every library opened by that
    // object shares it.
    const QString service = QStringLiteral("VYN Player test catalog ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    // A fresh library, server and set of cache tables for one test case.
    void open()
    {
        // Lets open() be called again on the same object: the old p.sqlite is gone before a new
        // library opens that path.
        close();
        library = std::make_unique<VynLibrary>(dir.filePath(QStringLiteral("p.sqlite")), service);
        vynWaitFor(library->init());
        VynCatalogEnv::use(library.get(), dir.path());
        vynResetContentCacheTables();
        server = std::make_unique<VynTestXtreamServer>();
        // QVERIFY returns from open() only, so the calling test carries on after a failed start
        // unless it checks for the failure itself.
        QVERIFY(server->start());
    }

    void close()
    {
        // Null on the first open(), when there is nothing stored to clear.
        if (library) {
            vynWaitFor(library->removeValue(QString::fromLatin1(VynLibrary::kPasswordKey)));
            // This resets the content of the library; library.reset() further down destroys the
            // object, so both waits must come before it.
            vynWaitFor(library->reset());
        }
        // The catalog code holds a plain pointer to the library, so it is detached before the
        // object is destroyed.
        VynCatalogEnv::use(nullptr, QString());
        library.reset();
        server.reset();
        // Runs once the library is gone. It takes plain files only, so subfolders stay, and
        // entryList() gives bare names, hence filePath() for each.
        const auto files = QDir(dir.path()).entryList(QDir::Files);
        for (const QString &f : files)
            QFile::remove(dir.filePath(f));
    }

    void set(const QString &key, const QString &value) { vynWaitFor(library->setValue(key, value)); }

    // Stores an Xtream playlist pointing at the local server and reloads the source.
    void useXtream(const QString &user, const QString &password, const QString &server_ = {})
    {
        // The server gets the same pair that is stored below. Passing server_ changes only the
        // stored address, not the server that receives the account.
        server->setAccount(user, password);
        set(QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream"));
        set(QStringLiteral("vyn_xtream_server"), server_.isEmpty() ? server->base() + u'/' : server_);
        set(QStringLiteral("vyn_xtream_username"), user);
        set(QString::fromLatin1(VynLibrary::kPasswordKey), password);
        // Comes after all five settings, so the source is never built from a mix of old and new
        // ones.
        vynWaitFor(library->reloadSource());
    }

    void useM3u(const QString &address)
    {
        set(QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u"));
        set(QStringLiteral("vyn_m3u_url"), address);
        vynWaitFor(library->reloadSource());
    }

    // A file that is missing or cannot be opened gives the same empty result as an empty file.
    QByteArray readFile(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A small live catalog: news and sport channels, a radio category and a music category.
    static QJsonArray liveCategories()
    {
        // Category 3 is a JSON number while the others are strings, and Radio Nova refers to it as
        // "3": matching ids must not depend on the JSON type.
        return QJsonArray{
            QJsonObject{{"category_id", "1"}, {"category_name", "FR | Infos"}},
            QJsonObject{{"category_id", "2"}, {"category_name", "FR | Sport"}},
            QJsonObject{{"category_id", 3}, {"category_name", "Radio FM"}},
            QJsonObject{{"category_id", "4"}, {"category_name", "Musique"}},
        };
    }
    static QJsonArray liveStreams()
    {
        // The hundreds digit of an id is its category. 101 and 102 share one guide id and differ
        // by HD and FHD; 301 and 401 have no guide id.
        return QJsonArray{
            QJsonObject{{"stream_id", 101}, {"name", "FR: Info 24 HD"}, {"category_id", "1"}, {"stream_icon", "http://logo/info.png"}, {"epg_channel_id", "info24.fr"}},
            QJsonObject{{"stream_id", 102}, {"name", "FR: Info 24 FHD"}, {"category_id", "1"}, {"stream_icon", ""}, {"epg_channel_id", "info24.fr"}},
            QJsonObject{{"stream_id", 201}, {"name", "FR: Sport 1"}, {"category_id", "2"}, {"stream_icon", ""}, {"epg_channel_id", "sport1.fr"}},
            QJsonObject{{"stream_id", 301}, {"name", "Radio Nova"}, {"category_id", "3"}, {"stream_icon", "http://logo/nova.png"}},
            QJsonObject{{"stream_id", 401}, {"name", "Hits Music"}, {"category_id", "4"}, {"stream_icon", ""}},
        };
    }
    static QJsonArray films()
    {
        // The same title in two qualities; the second has neither picture nor extension.
        return QJsonArray{
            QJsonObject{{"stream_id", 9001}, {"name", "Le Voyage [VF] FHD"}, {"stream_icon", "http://img/v.jpg"}, {"container_extension", "mkv"}},
            QJsonObject{{"stream_id", 9002}, {"name", "Le Voyage 4K MULTI"}},
        };
    }
    static QJsonArray series()
    {
        return QJsonArray{QJsonObject{{"series_id", 77}, {"name", "La Série"}, {"cover", "http://img/s.jpg"}}};
    }

    void serveCatalog()
    {
        server->setCatalog(QStringLiteral("get_live_categories"), liveCategories());
        server->setCatalog(QStringLiteral("get_live_streams"), liveStreams());
        // No film carries a category_id, so nothing ties one to category 10; the same holds for
        // the series and category 20.
        server->setCatalog(QStringLiteral("get_vod_categories"), QJsonArray{QJsonObject{{"category_id", "10"}, {"category_name", "Films"}}});
        server->setCatalog(QStringLiteral("get_vod_streams"), films());
        server->setCatalog(QStringLiteral("get_series_categories"), QJsonArray{QJsonObject{{"category_id", "20"}, {"category_name", "Séries"}}});
        server->setCatalog(QStringLiteral("get_series"), series());
    }
};

// The error text of a failed task, and its kind.
template<typename T>
QString vynFailureText(QCoro::Task<T> task, QString *kind = nullptr)
{
    try {
        vynWaitFor(std::move(task));
    } catch (const VynError &e) {
        // kind is written only for a VynError. The name is the compiler's own spelling, so compare
        // it with typeid(X).name(), not with a literal.
        if (kind)
            *kind = QString::fromLatin1(typeid(e).name());
        return e.message();
    } catch (const std::exception &e) {
        // The prefix keeps any other exception from passing for an expected message.
        return QStringLiteral("unexpected: ") + QString::fromUtf8(e.what());
    }
    // The task succeeded: its value is dropped and the text is empty.
    return QString();
}
