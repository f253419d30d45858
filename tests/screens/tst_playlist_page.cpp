// The playlist page's state against a local Xtream server and a real preference store: opening,
// the fixed remote moves, storing, the connection tests, deletion and the cache clean-up.
#include "vyn_async.h"
#include "vyn_cache_cleanup.h"
#include "vyn_catalog_env.h"
#include "vyn_clock.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_playlist_page_state.h"
#include "vyn_stored_address.h"
#include "vyn_test_xtream_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

namespace {
// Credentials that need encoding: a space and a "&" must survive the query and the stream path.
const QString kUser = QStringLiteral("jean dupont");
// The reserved "&" has to come back as %26, and the space as "+" in a query link or %20 in a
// stream path. In a path the whole text reads s3cr%26t%20pw, as xtreamTest checks.
const QString kPass = QStringLiteral("s3cr&t pw");
// Milliseconds since the epoch. The manual clock starts here, so a test can compute the exact
// stamp it expects: xtreamTest advances by 60'000 and looks for kNow plus one minute.
const qint64 kNow = 1'780'000'000'000; // a fixed "now" for the test stamp

QJsonArray liveCategories()
{
    // The ids mix text and number on purpose, since both must end up as text in the cache: 2 is
    // expected back as "2". The third entry has no name and is expected as "Sans catégorie".
    return QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                      QJsonObject{{"category_id", 2}, {"category_name", "Sport"}},
                      QJsonObject{{"category_id", "3"}}};
}

// Five objects, three of them channels: one without a name, one whose name is blank.
QJsonArray liveStreams()
{
    // The first name is padded and must be stored as "Info 24". The ids are numbers and text, as
    // with the categories. "Sport 2" has no category and still counts as a channel, stored with an
    // empty category id.
    return QJsonArray{
        QJsonObject{{"stream_id", 101}, {"name", " Info 24 "}, {"category_id", "1"}, {"stream_icon", "http://logo/i.png"},
                    {"epg_channel_id", "info.fr"}},
        QJsonObject{{"stream_id", "201"}, {"name", "Sport 1"}, {"category_id", 2}},
        QJsonObject{{"stream_id", 301}, {"name", "Sport 2"}},
        QJsonObject{{"stream_id", 401}},
        QJsonObject{{"stream_id", 501}, {"name", "   "}},
    };
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives the same empty result as an empty one, so a test that
    // relies on the content checks for emptiness or parses it afterwards.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, which the "sub/..." entry of the clean-up test needs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling function goes on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TstPlaylistPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;
    std::unique_ptr<VynTestXtreamServer> m_server;
    std::unique_ptr<VynPlaylistPageState> m_page;
    // Records the message signal of the current page only. It has to be made again whenever m_page
    // is replaced, which newPage() does.
    std::unique_ptr<QSignalSpy> m_messages;
    std::unique_ptr<VynClock::Manual> m_clock;
    // The random part keeps the entries of one run apart from those of another. The name stays the
    // same for the whole object, so a library reopened inside a test finds the password stored
    // before it.
    const QString m_service = QStringLiteral("VYN test playlist ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    // The marker tells a key that does not exist from one stored as an empty string, which a plain
    // default of "" would hide.
    QString stored(const QString &key) { return m_library->stringValue(key).value_or(QStringLiteral("<absent>")); }
    QString liveCache() const { return m_dir.filePath(QStringLiteral("vyn_live_cache.json")); }
    QStringList messages() const
    {
        // The text is the first argument of each recorded signal, and the list keeps the order in
        // which the messages came.
        QStringList out;
        for (const auto &args : *m_messages)
            out << args.at(0).toString();
        return out;
    }
    // Every text the page showed: the messages and the status.
    QStringList shown() const { return messages() << m_page->status(); }
    void newPage()
    {
        m_page = std::make_unique<VynPlaylistPageState>(m_library.get());
        // The spy is attached before load(), so a message sent while loading is recorded too.
        m_messages = std::make_unique<QSignalSpy>(m_page.get(), &VynPlaylistPageState::message);
        m_page->load();
    }
    void fillXtream(const QString &server)
    {
        // The name and the user name are padded so that a test can check the stored values are
        // trimmed: "  Maison " must be stored as "Maison". The password goes in as it is.
        m_page->setName(QStringLiteral("  Maison "));
        m_page->setType(QStringLiteral("xtream"));
        m_page->setServer(server);
        m_page->setUsername(QStringLiteral(" ") + kUser + QStringLiteral(" "));
        m_page->setPassword(kPass);
    }
    // Runs the test the way the button does and waits until it is over.
    void validateAndLoad()
    {
        // vynWaitFor returns once the task has ended, so callers can check the status, the store
        // and the request counts on the next line. The page must no longer be busy by then.
        vynWaitFor(m_page->validateAndLoadTask());
        QVERIFY(!m_page->busy());
    }

private slots:
    void init()
    {
        // The folder is shared by the whole run, so files of the previous test are removed first.
        // Only plain files at the top level go; a test that creates a subfolder has to remove it
        // itself.
        const auto files = QDir(m_dir.path()).entryList(QDir::Files);
        for (const QString &f : files)
            QFile::remove(m_dir.filePath(f));
        // The library is opened and initialised before VynCatalogEnv and the page receive its
        // pointer, because newPage() reads stored values at once.
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")), m_service);
        vynWaitFor(m_library->init());
        VynCatalogEnv::use(m_library.get(), m_dir.path());
        vynResetContentCacheTables();
        m_server = std::make_unique<VynTestXtreamServer>();
        QVERIFY(m_server->start());
        m_server->setAccount(kUser, kPass);
        m_server->setCatalog(QStringLiteral("get_live_categories"), liveCategories());
        m_server->setCatalog(QStringLiteral("get_live_streams"), liveStreams());
        // Set before the page exists, so stamps written by any test start from kNow instead of the
        // real time.
        m_clock = std::make_unique<VynClock::Manual>(kNow);
        newPage();
    }
    void cleanup()
    {
        // The order matters: the spy and the page go first because the page points into the
        // library. The library is then emptied while still open, VynCatalogEnv lets go of its
        // pointer, and only after that is the library destroyed. Resetting a page that a test has
        // already dropped does nothing.
        m_messages.reset();
        m_page.reset();
        vynWaitFor(m_library->reset()); // also drops the password from the credential store
        VynCatalogEnv::use(nullptr, QString());
        m_library.reset();
        m_server.reset();
        m_clock.reset();
    }

    void openingShowsTheStoredValues()
    {
        // Nothing stored: an Xtream form with empty fields, untested, the focus asked on the name.
        QCOMPARE(m_page->type(), QStringLiteral("xtream"));
        QVERIFY(!m_page->loading());
        QCOMPARE(m_page->status(), QStringLiteral("Non testé"));
        QVERIFY(m_page->name().isEmpty() && m_page->server().isEmpty() && m_page->password().isEmpty());
        QVERIFY(m_page->passwordHidden());

        // These values go straight into the library, behind the back of m_page. Only a page loaded
        // afterwards shows them, hence the second page below.
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_name"), QStringLiteral("Salon")));
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u")));
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_m3u_url"), QStringLiteral("http://h/list.m3u")));
        // The spaces around the password must survive storing and loading, unlike those around the
        // name and the user name.
        vynWaitFor(m_library->setValue(QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral(" pw ")));
        // Built by hand and not through newPage(), so that the state before load() can be seen and
        // the focus spy is in place when load() asks for the focus.
        VynPlaylistPageState page(m_library.get());
        QSignalSpy focus(&page, &VynPlaylistPageState::focusRequested);
        QVERIFY(page.loading());
        page.load();
        QCOMPARE(page.type(), QStringLiteral("m3u"));
        QCOMPARE(page.name(), QStringLiteral("Salon"));
        QCOMPARE(page.m3uUrl(), QStringLiteral("http://h/list.m3u"));
        QCOMPARE(page.password(), QStringLiteral(" pw "));
        // One load asks for the focus exactly once, even with every field filled.
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("playlist-name"));
    }

    void remoteMoves_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("to");      // "" = not handled here
        QTest::addColumn<QString>("typeAfter");
        // The key column is an int and QtTest insists on the exact column type when a row is
        // filled, so the Qt::Key values are turned into int here and by int(...) below.
        const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
        QTest::newRow("name down to the m3u tile") << "m3u" << "playlist-name" << down << false << "playlist-type-m3u" << "m3u";
        QTest::newRow("name OK to the xtream tile") << "xtream" << "playlist-name" << int(Qt::Key_Return) << false
                                                    << "playlist-type-xtream" << "xtream";
        QTest::newRow("space in a field is text") << "xtream" << "playlist-name" << int(Qt::Key_Space) << false << "" << "xtream";
        QTest::newRow("left in a field moves the cursor") << "xtream" << "playlist-server" << left << false << "" << "xtream";
        // Leaving a tile downwards also selects it: from "playlist-type-m3u" with type "xtream",
        // Down gives the type "m3u" and the focus "playlist-m3u". The target field follows the new
        // type, not the old one.
        QTest::newRow("down on the m3u tile switches and moves")
            << "xtream" << "playlist-type-m3u" << down << false << "playlist-m3u" << "m3u";
        QTest::newRow("held down on the xtream tile switches too")
            << "m3u" << "playlist-type-xtream" << down << true << "playlist-server" << "xtream";
        QTest::newRow("OK on a tile switches") << "xtream" << "playlist-type-m3u" << int(Qt::Key_Select) << false
                                               << "playlist-m3u" << "m3u";
        // Auto-repeat is treated by key: a held Down still switches and moves, as in the row
        // above, while a held OK is ignored so that one long press does not act again.
        QTest::newRow("held OK on a tile does nothing") << "xtream" << "playlist-type-m3u" << int(Qt::Key_Return) << true
                                                        << "" << "xtream";
        // Moving sideways only changes the focus. The type stays "xtream" although the m3u tile is
        // now focused.
        QTest::newRow("right between the tiles keeps the type")
            << "xtream" << "playlist-type-xtream" << right << false << "playlist-type-m3u" << "xtream";
        QTest::newRow("up from a tile to the name") << "m3u" << "playlist-type-m3u" << up << false << "playlist-name" << "m3u";
        QTest::newRow("server up to the xtream tile") << "xtream" << "playlist-server" << up << false
                                                      << "playlist-type-xtream" << "xtream";
        QTest::newRow("password submit to save") << "xtream" << "playlist-password" << int(Qt::Key_Enter) << false
                                                 << "playlist-save" << "xtream";
        QTest::newRow("m3u up to its tile") << "m3u" << "playlist-m3u" << up << false << "playlist-type-m3u" << "m3u";
        // The way up from the buttons depends on the type: it leads to the last field of the
        // visible form, the m3u address here and the password in the next row.
        QTest::newRow("up from delete, m3u") << "m3u" << "playlist-delete" << up << false << "playlist-m3u" << "m3u";
        QTest::newRow("up from validate, xtream") << "xtream" << "playlist-validate" << up << false << "playlist-password"
                                                  << "xtream";
        QTest::newRow("save right to validate") << "xtream" << "playlist-save" << right << false << "playlist-validate" << "xtream";
        // An empty result at the edge of the page tells the caller that this move has no fixed
        // target here.
        QTest::newRow("validate right is not handled") << "xtream" << "playlist-validate" << right << false << "" << "xtream";
        QTest::newRow("down from save is not handled") << "m3u" << "playlist-save" << down << false << "" << "m3u";
    }
    void remoteMoves()
    {
        QFETCH(QString, type);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(bool, repeat);
        QFETCH(QString, to);
        QFETCH(QString, typeAfter);
        // The type is set first because it decides which fields exist as targets. The call to
        // move() can change it, so both the returned target and the type afterwards are compared.
        m_page->setType(type);
        QCOMPARE(m_page->move(from, key, repeat), to);
        QCOMPARE(m_page->type(), typeAfter);
    }

    void validationStopsBeforeAnythingIsStored()
    {
        // The spy starts after the page was loaded, so the focus request from load() is not among
        // its entries and the last one comes from the refused test.
        QSignalSpy focus(m_page.get(), &VynPlaylistPageState::focusRequested);
        fillXtream(m_server->base());
        // A name of spaces only counts as empty after trimming. The rest of the form is valid, so
        // the name alone stops the test.
        m_page->setName(QStringLiteral("   "));
        validateAndLoad();
        QCOMPARE(messages(), QStringList{QStringLiteral("Donne un nom à la playlist.")});
        QCOMPARE(focus.last().at(0).toString(), QStringLiteral("playlist-name"));
        QCOMPARE(stored(QStringLiteral("vyn_playlist_type")), QStringLiteral("<absent>"));
        // The check comes before both storing and networking: no key is written, no login is sent
        // and the status does not change.
        QCOMPARE(m_server->count(QStringLiteral("login")), 0);
        QCOMPARE(m_page->status(), QStringLiteral("Non testé"));
    }

    void xtreamTest_data()
    {
        QTest::addColumn<QString>("route");           // the faulty route, "" for none
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");         // a custom body for the route
        QTest::addColumn<int>("channels");            // -1: the test fails
        QTest::addColumn<int>("categories");
        QTest::addColumn<QString>("failure"); // the text shown when the test fails
        const QByteArray none;
        const QString refused = QStringLiteral("Compte refusé : vérifie l’utilisateur et le mot de passe.");
        const QString badList = QStringLiteral("Liste des chaînes illisible.");
        QTest::newRow("success") << "" << 0 << none << 3 << 3 << "";
        QTest::newRow("auth as the text 1")
            << "login" << 0 << QByteArray(R"({"user_info":{"auth":"1"}})") << 3 << 3 << "";
        QTest::newRow("status Active with auth 0")
            << "login" << 0 << QByteArray(R"({"user_info":{"auth":0,"status":"Active"}})") << 3 << 3 << "";
        QTest::newRow("auth 0, expired") << "login" << 0 << QByteArray(R"({"user_info":{"auth":0,"status":"Expired"}})")
                                         << -1 << 0 << "Abonnement expiré.";
        QTest::newRow("no user_info object")
            << "login" << 0 << QByteArray(R"({"user_info":[1]})") << -1 << 0 << refused;
        QTest::newRow("login refused with 401") << "login" << 401 << none << -1 << 0 << refused;
        QTest::newRow("login is a web page") << "login" << 0 << QByteArray("<html>") << -1 << 0
                                             << "Page web reçue au lieu d’une playlist : vérifie l’adresse.";
        QTest::newRow("streams refused with 403")
            << "get_live_streams" << 403 << none << -1 << 0 << "Le serveur a répondu HTTP 403.";
        QTest::newRow("categories refused with 500")
            << "get_live_categories" << 500 << none << -1 << 0 << "Le serveur a répondu HTTP 500.";
        QTest::newRow("streams not an array")
            << "get_live_streams" << 0 << QByteArray(R"({"a":1})") << -1 << 0 << badList;
        QTest::newRow("no usable channel") << "get_live_streams" << 0 << QByteArray(R"([{"stream_id":1},{"name":"x"}])")
                                           << -1 << 0 << "Aucune chaîne sur ce compte.";
        QTest::newRow("categories not an array")
            << "get_live_categories" << 0 << QByteArray(R"({"x":1})") << -1 << 0 << badList;
    }
    void xtreamTest()
    {
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, channels);
        QFETCH(int, categories);
        QFETCH(QString, failure);
        // A first successful test of the same configuration leaves a live cache and a stamp behind.
        fillXtream(m_server->base() + QStringLiteral("//"));
        validateAndLoad();
        QCOMPARE(m_page->status(), QStringLiteral("3 chaînes • 3 catégories chargées"));
        const QByteArray firstCache = readFile(liveCache());
        QVERIFY(!firstCache.isEmpty());
        vynWaitFor(m_library->removeValue(QStringLiteral("vyn_playlist_last_test")));
        m_messages->clear();
        m_clock->advance(60'000);

        if (!route.isEmpty()) {
            VynTestXtreamServer::Fault fault;
            fault.status = status;
            if (!body.isEmpty()) {
                fault.body = VynTestXtreamServer::Fault::Body::Custom;
                fault.custom = body;
            }
            m_server->setFault(route, fault);
        }
        m_server->resetCounts();
        validateAndLoad();

        // The configuration is stored as the rules write it; a failed test of it changes none of it.
        QCOMPARE(stored(QStringLiteral("vyn_playlist_name")), QStringLiteral("Maison"));
        QCOMPARE(stored(QStringLiteral("vyn_playlist_type")), QStringLiteral("xtream"));
        QCOMPARE(stored(QStringLiteral("vyn_xtream_server")), m_server->base() + QStringLiteral("//"));
        QCOMPARE(stored(QStringLiteral("vyn_xtream_username")), kUser);
        QCOMPARE(stored(QString::fromLatin1(VynLibrary::kPasswordKey)), kPass);
        // The two lists are asked once each after a login that went through.
        const bool loggedIn = route != QLatin1String("login") || channels >= 0;
        QCOMPARE(m_server->count(QStringLiteral("login")), 1);
        QCOMPARE(m_server->count(QStringLiteral("get_live_streams")), loggedIn ? 1 : 0);
        QCOMPARE(m_server->count(QStringLiteral("get_live_categories")), loggedIn ? 1 : 0);

        if (channels < 0) {
            QCOMPARE(m_page->status(), QStringLiteral("Échec de connexion : ") + failure);
            QCOMPARE(messages(), QStringList{failure});
            QCOMPARE(readFile(liveCache()), firstCache);
            QCOMPARE(stored(QStringLiteral("vyn_playlist_last_test")), QStringLiteral("<absent>"));
        } else {
            QCOMPARE(m_page->status(), QStringLiteral("%1 chaînes • %2 catégories chargées").arg(channels).arg(categories));
            QCOMPARE(messages(), QStringList{QStringLiteral("Connexion OK : %1 chaînes chargées").arg(channels)});
            QCOMPARE(stored(QStringLiteral("vyn_playlist_last_test")),
                     QDateTime::fromMSecsSinceEpoch(kNow + 60'000).toLocalTime().toString(Qt::ISODateWithMs));
            const QJsonObject cache = QJsonDocument::fromJson(readFile(liveCache())).object();
            QCOMPARE(cache.value(u"source").toString(), m_library->sourceKey());
            const QJsonArray list = cache.value(u"channels").toArray();
            QCOMPARE(list.size(), channels);
            const QJsonObject first = list.at(0).toObject();
            // The server's stream object as it came, with its address.
            QCOMPARE(first.value(u"name").toString(), QStringLiteral(" Info 24 "));
            QCOMPARE(first.value(u"stream_id").toInt(), 101);
            QCOMPARE(first.value(u"epg_channel_id").toString(), QStringLiteral("info.fr"));
            // Stored with placeholders; the engine's form has the account back, encoded for a path.
            QCOMPARE(first.value(u"url").toString(), m_server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/101.ts"));
            QCOMPARE(vynResolveAddress(first.value(u"url").toString()),
                     m_server->base() + QStringLiteral("/live/jean%20dupont/s3cr%26t%20pw/101.ts"));
            QCOMPARE(list.at(2).toObject().value(u"category_id").toString(), QString());
            const QJsonArray cats = cache.value(u"categories").toArray();
            QCOMPARE(cats.size(), categories);
            if (categories == 3) {
                QCOMPARE(cats.at(1).toObject(), (QJsonObject{{"id", "2"}, {"name", "Sport"}}));
                QCOMPARE(cats.at(2).toObject(), (QJsonObject{{"id", "3"}, {"name", "Sans catégorie"}}));
            }
        }
        // Nothing the user sees names the account or the server.
        const QString host = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        for (const QString &text : shown())
            for (const QString &secret : {kUser, QStringLiteral("s3cr"), host, QStringLiteral("jean")})
                QVERIFY2(!text.contains(secret), qPrintable(text));
    }

    void theStreamAddressWorks()
    {
        // The address written for a channel, as the engine opens it, reaches the stream on the server.
        QTemporaryDir streams;
        // The reply is compared with this length below, so the request must have reached this very
        // file and not an error page.
        writeFile(streams.filePath(QStringLiteral("101.ts")), QByteArray(188, 'G'));
        m_server->setStreamDir(streams.path());
        fillXtream(m_server->base());
        validateAndLoad();
        const QJsonArray list = QJsonDocument::fromJson(readFile(liveCache())).object().value(u"channels").toArray();
        QVERIFY(!list.isEmpty());
        m_server->resetCounts();
        QNetworkAccessManager nam;
        // The cached address only holds placeholders. It has to be resolved before the request, or
        // the server would be asked for an account that does not exist.
        const QString address = vynResolveAddress(list.at(0).toObject().value(u"url").toString());
        // The reply is owned here and declared after the manager, so it is destroyed before it.
        std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(QUrl(address))));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->readAll().size(), 188);
    }

    void exportLinkSwitchesToXtream()
    {
        const QString link = m_server->base() + QStringLiteral("/get.php?username=jean+dupont&password=s3cr%26t+pw&type=m3u_plus&output=ts");
        m_page->setName(QStringLiteral("Box"));
        m_page->setType(QStringLiteral("m3u"));
        m_page->setM3uUrl(link);
        // Said under the field before it happens; a plain playlist address says nothing.
        QCOMPARE(m_page->m3uNote(),
                 QStringLiteral("Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son "
                                "utilisateur et son mot de passe."));
        validateAndLoad();
        QCOMPARE(m_page->type(), QStringLiteral("xtream"));
        QCOMPARE(m_page->server(), m_server->base());
        QCOMPARE(m_page->username(), kUser);
        QCOMPARE(m_page->password(), kPass);
        QCOMPARE(m_page->m3uUrl(), link);
        QCOMPARE(stored(QStringLiteral("vyn_playlist_type")), QStringLiteral("xtream"));
        QCOMPARE(stored(QStringLiteral("vyn_m3u_url")), link);
        QCOMPARE(m_server->count(QStringLiteral("login")), 1);
        QCOMPARE(m_server->count(QStringLiteral("get.php")), 0);
        QCOMPARE(m_page->status(), QStringLiteral("3 chaînes • 3 catégories chargées"));
    }

    void failedEditKeepsTheWorkingPlaylist_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fault"); // "refused", "password", or an M3U answer: "404", "html"
        QTest::addColumn<QString>("failure");
        QTest::newRow("server mistyped: nothing on that port")
            << "xtream"
            << "refused"
            << "Connexion refusée : aucun service à cette adresse et ce port.";
        QTest::newRow("wrong password") << "xtream"
                                        << "password"
                                        << "Compte refusé : vérifie l’utilisateur et le mot de passe.";
        QTest::newRow("m3u address not found") << "m3u"
                                               << "404"
                                               << "Le serveur a répondu HTTP 404.";
        QTest::newRow("m3u address of a web page") << "m3u"
                                                   << "html"
                                                   << "Page web reçue au lieu d’une playlist : vérifie l’adresse.";
    }
    void failedEditKeepsTheWorkingPlaylist()
    {
        QFETCH(QString, type);
        QFETCH(QString, fault);
        QFETCH(QString, failure);
        // A working playlist with its catalog, a content cache and a refresh stamp.
        fillXtream(m_server->base());
        validateAndLoad();
        QCOMPARE(m_page->status(), QStringLiteral("3 chaînes • 3 catégories chargées"));
        writeFile(m_dir.filePath(QStringLiteral("vyn_vod_streams_cache.json")), "[]");
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_refresh_at"), QStringLiteral("2026-01-01T00:00:00.000")));
        vynWaitFor(m_library->waitForWrites());
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
        QHash<QString, QByteArray> before;
        for (const QString &f : files)
            before.insert(f, readFile(m_dir.filePath(f)));
        const QString key = m_library->sourceKey();
        QVERIFY(before.contains(QStringLiteral("p.sqlite")) && before.contains(QStringLiteral("vyn_live_cache.json")));

        // The edit, typed wrong.
        VynTestXtreamServer other;
        if (type == QLatin1String("xtream")) {
            if (fault == QLatin1String("refused")) {
                QVERIFY(other.start());
                const QString closed = other.base();
                other.stop();
                m_page->setServer(closed);
            } else {
                m_page->setPassword(QStringLiteral("faux"));
            }
        } else {
            if (fault == QLatin1String("404"))
                m_server->setFault(QStringLiteral("get.php"), VynTestXtreamServer::Fault{.status = 404});
            else
                m_server->setPlaylist("<!DOCTYPE html><html><body>Portail</body></html>", "text/html");
            m_page->setType(QStringLiteral("m3u"));
            m_page->setM3uUrl(m_server->base() + QStringLiteral("/get.php?username=jean+dupont&password=s3cr%26t+pw"));
        }
        m_messages->clear();
        validateAndLoad();
        QCOMPARE(m_page->status(), QStringLiteral("Échec de connexion : ") + failure);
        QCOMPARE(messages(), QStringList{failure});

        // Byte for byte: the preference file, the live cache and the other caches; the credential
        // store still holds the working password.
        vynWaitFor(m_library->waitForWrites());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name), files);
        for (const QString &f : files)
            QVERIFY2(readFile(m_dir.filePath(f)) == before.value(f), qPrintable(f));
        QCOMPARE(m_library->sourceKey(), key);
        QCOMPARE(stored(QString::fromLatin1(VynLibrary::kPasswordKey)), kPass);
        // The live list of the working playlist is still the current one, and its name is what the home shows.
        const auto live = vynWaitFor(vynReadLiveCache());
        QVERIFY(live);
        QCOMPARE(live->value(u"channels").toArray().size(), 3);
        QCOMPARE(stored(QStringLiteral("vyn_playlist_name")), QStringLiteral("Maison"));
    }

    void m3uTest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<QString>("outcome");
        const QByteArray three = "#EXTM3U\n#EXTINF:-1 group-title=\"Infos\",Info 24\nhttp://s/1.ts\n"
                                 "#EXTINF:-1 group-title=\"Sport\",Sport 1\nhttp://s/2.ts\n"
                                 "#EXTINF:-1 group-title=\"Infos\",Info 2\nhttp://s/3.ts\n";
        QTest::newRow("three channels in two groups") << 0 << three << "3 chaînes • 2 catégories chargées";
        QTest::newRow("no channel") << 0 << QByteArray("#EXTM3U\n")
                                    << "Échec de connexion : Playlist vide : aucune chaîne.";
        QTest::newRow("not found") << 404 << three << "Échec de connexion : Le serveur a répondu HTTP 404.";
    }
    void m3uTest()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, playlist);
        QFETCH(QString, outcome);
        m_server->setPlaylist(playlist);
        if (status)
            m_server->setFault(QStringLiteral("get.php"), VynTestXtreamServer::Fault{.status = status});
        // Without a type parameter the link stays an M3U source.
        const QString link = m_server->base() + QStringLiteral("/get.php?username=jean+dupont&password=s3cr%26t+pw");
        m_page->setName(QStringLiteral("Liste"));
        m_page->setType(QStringLiteral("m3u"));
        m_page->setM3uUrl(QStringLiteral("  ") + link);
        validateAndLoad();
        QCOMPARE(m_page->type(), QStringLiteral("m3u"));
        QCOMPARE(m_server->count(QStringLiteral("get.php")), 1);
        QCOMPARE(m_page->status(), outcome);
        const bool ok = !outcome.startsWith(QStringLiteral("Échec"));
        // Only a playlist that answered is stored.
        QCOMPARE(stored(QStringLiteral("vyn_m3u_url")), ok ? link : QStringLiteral("<absent>"));
        QCOMPARE(QFile::exists(liveCache()), ok);
        if (ok) {
            const QJsonObject cache = QJsonDocument::fromJson(readFile(liveCache())).object();
            QCOMPARE(cache.value(u"channels").toArray().size(), 3);
            QCOMPARE(cache.value(u"categories").toArray().at(1).toObject(), (QJsonObject{{"id", "Sport"}, {"name", "Sport"}}));
            QVERIFY(m_library->stringValue(QStringLiteral("vyn_playlist_last_test")));
        }
        for (const QString &text : shown())
            QVERIFY2(!text.contains(QStringLiteral("jean")) && !text.contains(QStringLiteral("127.0.0.1")), qPrintable(text));
    }

    void aSecondPressWhileBusyStartsNothing()
    {
        m_server->setFault(QStringLiteral("login"), VynTestXtreamServer::Fault{.delayMs = 400});
        fillXtream(m_server->base());
        m_page->validateAndLoad();
        QVERIFY(m_page->busy());
        QCOMPARE(m_page->status(), QStringLiteral("Connexion en cours…"));
        m_page->validateAndLoad();
        m_page->save();
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->busy(), 10000);
        QTest::qWait(100);
        QCOMPARE(m_server->count(QStringLiteral("login")), 1);
        QCOMPARE(m_server->count(QStringLiteral("get_live_streams")), 1);
        QCOMPARE(messages(), QStringList{QStringLiteral("Connexion OK : 3 chaînes chargées")});
    }

    void closingDuringATestLeavesThePageAlone()
    {
        m_server->setFault(QStringLiteral("login"), VynTestXtreamServer::Fault{.delayMs = 300});
        fillXtream(m_server->base());
        m_page->validateAndLoad();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->count(QStringLiteral("login")), 1, 10000);
        m_messages.reset();
        m_page.reset(); // the page goes away while the login is under way
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(liveCache()), 10000);
        QCOMPARE(stored(QStringLiteral("vyn_playlist_type")), QStringLiteral("xtream"));
    }

    void saveStoresAndClearsCachesOfAnotherSource_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("same configuration keeps the caches") << "http://a.example:80" << false;
        QTest::newRow("another server clears them") << "http://b.example:80" << true;
    }
    void saveStoresAndClearsCachesOfAnotherSource()
    {
        QFETCH(QString, server);
        QFETCH(bool, cleared);
        fillXtream(QStringLiteral("http://a.example:80"));
        vynWaitFor(m_page->saveTask());
        QCOMPARE(messages(), QStringList{QStringLiteral("Playlist enregistrée")});
        // The cache file and the refresh stamp are put there after the first save, because that
        // save itself sets a new source and would clear them.
        writeFile(m_dir.filePath(QStringLiteral("vyn_vod_streams_cache.json")), "{}");
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_refresh_at"), QStringLiteral("2026-01-01T00:00:00.000")));
        const QString key = m_library->sourceKey();
        m_page->setServer(server);
        vynWaitFor(m_page->saveTask());
        QCOMPARE(stored(QStringLiteral("vyn_xtream_server")), server);
        // The source key decides: the same server gives the same key and leaves file and stamp in
        // place, while b.example gives another key and both must go.
        QCOMPARE(m_library->sourceKey() != key, cleared);
        QCOMPARE(QFile::exists(m_dir.filePath(QStringLiteral("vyn_vod_streams_cache.json"))), !cleared);
        QCOMPARE(m_library->stringValue(QStringLiteral("vyn_refresh_at")).has_value(), !cleared);
    }

    void passwordKeptForThisSessionOnlyIsFlagged()
    {
        // Run three times by CTest: with the credential store, without a session bus, and on a session
        // bus where no Secret Service answers (the password then lives in memory only and the page
        // must say so).
        const bool noStore = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") == QLatin1String("unix:path=/nonexistent")
                             || qEnvironmentVariableIsSet("VYN_TEST_NO_SECRET_SERVICE");
        QVERIFY(!m_page->passwordAtRisk());
        // Said before anything is typed: the store's absence is known from the start-up read.
        QCOMPARE(m_page->credentialStoreMissing(), noStore);
        QSignalSpy changed(m_page.get(), &VynPlaylistPageState::passwordAtRiskChanged);
        fillXtream(QStringLiteral("http://a.example"));
        vynWaitFor(m_page->saveTask());
        QCOMPARE(stored(QString::fromLatin1(VynLibrary::kPasswordKey)), kPass);
        QCOMPARE(m_page->passwordAtRisk(), !m_library->passwordProtected());
        QVERIFY(!changed.isEmpty());
        if (noStore)
            QVERIFY(m_page->passwordAtRisk());
        // A write the credential store refused is said so, on the status and in a message.
        const QString notSaved = QStringLiteral("Mot de passe non enregistré dans le trousseau");
        QCOMPARE(m_page->status() == notSaved, noStore);
        QCOMPARE(messages().contains(notSaved), noStore);
        QCOMPARE(messages().contains(QStringLiteral("Playlist enregistrée")), !noStore);

        // The next start: a password the store cannot give back is reported, not taken as "".
        const QString savedKey = m_library->sourceKey();
        writeFile(m_dir.filePath(QStringLiteral("vyn_vod_streams_cache.json")), "[]");
        m_page.reset();
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")), m_service);
        vynWaitFor(m_library->init());
        VynCatalogEnv::use(m_library.get(), m_dir.path());
        m_page = std::make_unique<VynPlaylistPageState>(m_library.get());
        m_messages = std::make_unique<QSignalSpy>(m_page.get(), &VynPlaylistPageState::message);
        QSignalSpy focus(m_page.get(), &VynPlaylistPageState::focusRequested);
        m_page->load();
        QCOMPARE(m_library->passwordUnreadable(), noStore);
        QCOMPARE(m_page->credentialStoreMissing(), noStore);
        // Without a store the password is the one value to type again: the focus waits on it, and
        // the server and the user name are as they were saved.
        QCOMPARE(m_page->status() == QStringLiteral("Mot de passe à saisir"), noStore);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.at(0).at(0).toString(), noStore ? QStringLiteral("playlist-password") : QStringLiteral("playlist-name"));
        QCOMPARE(m_page->server(), QStringLiteral("http://a.example"));
        QCOMPARE(m_page->username(), kUser);
        QCOMPARE(m_page->name(), QStringLiteral("Maison"));
        QCOMPARE(m_page->password(), noStore ? QString() : kPass);
        // The password never rests in the preference file (nor its journal), store or no store.
        for (const QString &name : QDir(m_dir.path()).entryList({QStringLiteral("p.sqlite*")}, QDir::Files)) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(kPass.toUtf8()), qPrintable(name));
        }

        // Typed again, it serves the session: the same source, so its favourites and caches stay.
        m_page->setPassword(kPass);
        vynWaitFor(m_page->saveTask());
        QCOMPARE(stored(QString::fromLatin1(VynLibrary::kPasswordKey)), kPass);
        QVERIFY(!m_library->passwordUnreadable());
        QCOMPARE(m_library->sourceKey(), savedKey);
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("vyn_vod_streams_cache.json"))));
    }

    void aFailedStoreIsNoSuccess()
    {
        // The data folder cannot be listed, so the clean-up of a new source fails.
        const QString notAFolder = m_dir.filePath(QStringLiteral("not-a-folder"));
        writeFile(notAFolder, "x");
        VynCatalogEnv::use(m_library.get(), notAFolder);
        QVERIFY_THROWS_EXCEPTION(VynError, vynWaitFor(vynClearCache()));
        fillXtream(m_server->base());
        vynWaitFor(m_page->saveTask());
        QVERIFY(!m_page->busy());
        QCOMPARE(messages(), QStringList{QStringLiteral("Enregistrement impossible")});
        m_page->setServer(m_server->base() + QStringLiteral("/"));
        validateAndLoad();
        // The server answered, but what it gave cannot be kept: no success either.
        QCOMPARE(m_page->status(), QStringLiteral("Échec de connexion"));
        QCOMPARE(m_server->count(QStringLiteral("login")), 1);
        QVERIFY(!QFile::exists(liveCache()));
        VynCatalogEnv::use(m_library.get(), m_dir.path());
    }

    void saveInEnglish()
    {
        // Set after the page was made and loaded, so the text must be chosen when the message is
        // sent and not once at loading.
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_app_language"), QStringLiteral("en")));
        fillXtream(QStringLiteral("http://a.example"));
        vynWaitFor(m_page->saveTask());
        QCOMPARE(messages(), QStringList{QStringLiteral("Playlist saved")});
    }

    void eraseForgetsTheConfiguration()
    {
        fillXtream(m_server->base());
        validateAndLoad();
        QVERIFY(QFile::exists(liveCache()));
        // An entry in the preference store that belongs to the old live channels. It has to go
        // along with the cache file.
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_live_channels"), QStringLiteral("[]")));
        writeFile(m_dir.filePath(QStringLiteral("vyn_series_cache.json")), "{}");
        // Type and address are changed without saving, so the form differs from the store. Erasing
        // must clear both and bring the type back to "xtream".
        m_page->setType(QStringLiteral("m3u"));
        m_page->setM3uUrl(QStringLiteral("http://x/list.m3u"));
        m_messages->clear();
        QSignalSpy focus(m_page.get(), &VynPlaylistPageState::focusRequested);
        vynWaitFor(m_page->erase());
        QVERIFY(!QFile::exists(liveCache()));
        // Covers both kinds of source, the live entry and the stamp, so no trace of the former
        // configuration is left for the next load.
        for (const char *key : {"vyn_playlist_name", "vyn_playlist_type", "vyn_xtream_server", "vyn_xtream_username",
                                VynLibrary::kPasswordKey, "vyn_m3u_url", "vyn_live_channels", "vyn_playlist_last_test"})
            QVERIFY2(!m_library->stringValue(QString::fromLatin1(key)), key);
        QVERIFY(m_page->name().isEmpty() && m_page->server().isEmpty() && m_page->username().isEmpty()
                && m_page->password().isEmpty() && m_page->m3uUrl().isEmpty());
        QCOMPARE(m_page->type(), QStringLiteral("xtream"));
        QCOMPARE(m_page->status(), QStringLiteral("Non testé"));
        QCOMPARE(messages(), QStringList{QStringLiteral("Playlist supprimée")});
        QCOMPARE(focus.last().at(0).toString(), QStringLiteral("playlist-name"));
        // The content caches stay on disk; a new source ignores them.
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("vyn_series_cache.json"))));
    }

    void cacheCleanupDeletesOnlyCacheFiles()
    {
        // A write that never finished leaves its temporary file: it goes with its cache.
        const QStringList gone = {"vyn_live_cache.json", "vyn_vod_streams_cache.json", "vyn_x_y_cache.json", "vyn__cache.json",
                                  "vyn_live_cache.json.tmp", "vyn_series_cache.json.tmp", "vyn_guide_cache.bin",
                                  "vyn_guide_cache.bin.tmp"};
        // Near misses, each off by one thing: text before the prefix, no "_cache" part, a longer
        // ending, a subfolder, or capital letters. A looser pattern would delete one of them.
        const QStringList kept = {"my_vyn_a_cache.json", "vyn_notes.json", "vyn_a_cache.jsonx", "vyn_notes.json.tmp",
                                  "sub/vyn_a_cache.json", "VYN_A_CACHE.json", "vyn_a_cache.binx"};
        for (const QString &f : gone + kept)
            writeFile(m_dir.filePath(f), "{}");
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_name"), QStringLiteral("Maison")));
        for (const char *key : {"vyn_live_categories", "vyn_live_channels", "vyn_refresh_at"})
            vynWaitFor(m_library->setValue(QString::fromLatin1(key), QStringLiteral("x")));
        vynWaitFor(vynClearCache());
        for (const QString &f : gone)
            QVERIFY2(!QFile::exists(m_dir.filePath(f)), qPrintable(f));
        for (const QString &f : kept)
            QVERIFY2(QFile::exists(m_dir.filePath(f)), qPrintable(f));
        // The preference database lies in the same folder and is open at this point, so the
        // clean-up must not touch it.
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("p.sqlite"))));
        for (const char *key : {"vyn_live_categories", "vyn_live_channels", "vyn_refresh_at"})
            QVERIFY2(!m_library->stringValue(QString::fromLatin1(key)), key);
        // Of the preferences only the three tied to cached content are removed; the playlist's own
        // settings stay.
        QCOMPARE(stored(QStringLiteral("vyn_playlist_name")), QStringLiteral("Maison"));
        // init() removes only files at the top level, so the subfolder would otherwise stay for
        // the tests that follow.
        QDir(m_dir.filePath(QStringLiteral("sub"))).removeRecursively();
    }
};

// Runs on a QCoreApplication: there is an event loop for the network and the timers, but no
// display is needed.
QTEST_GUILESS_MAIN(TstPlaylistPage)
#include "tst_playlist_page.moc"
