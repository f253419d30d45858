// The live loader against the local Xtream server: each way a playlist can fail gives its own text,
// none of which names the address or the account; what loads is what the live cache stores.
#include "vyn_catalog_net_fixture.h"
#include "vyn_clock.h"
#include "vyn_live_loader.h"

#include <QJsonDocument>

namespace {
const QString kUser = QStringLiteral("jean dupont");
const QString kPass = QStringLiteral("s3cr&t pw");
const qint64 kNow = 1'780'000'000'000; // 2026-05-28

struct Outcome
{
    std::optional<VynLoadedLive> loaded;
    QString failure;
};

Outcome load(VynLiveSource source, const QString &language = QStringLiteral("fr"))
{
    Outcome out;
    try {
        out.loaded = vynWaitFor(vynLoadLiveLists(std::move(source)));
    } catch (...) {
        out.failure = vynLiveLoadFailureText(std::current_exception(), language);
    }
    return out;
}
} // namespace

class TstLiveLoader : public QObject
{
    Q_OBJECT
    VynCatalogNetFixture fx;
    std::unique_ptr<VynClock::Manual> m_clock;

    VynLiveSource xtream(const QString &password = kPass) const
    {
        VynLiveSource s;
        s.xtream = {fx.server->base(), kUser, password};
        return s;
    }
    VynLiveSource m3u(const QString &address) const
    {
        VynLiveSource s;
        s.m3u = true;
        s.m3uAddress = address;
        return s;
    }
    // An export address the page keeps as M3U (no type parameter), with the account in its query.
    QString m3uAddress() const
    {
        return fx.server->base() + QStringLiteral("/get.php?username=jean+dupont&password=s3cr%26t+pw");
    }

private slots:
    void init()
    {
        fx.open();
        fx.server->setAccount(kUser, kPass);
        fx.server->setCatalog(QStringLiteral("get_live_categories"),
                              QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                         QJsonObject{{"category_id", "2"}}});
        fx.server->setCatalog(
            QStringLiteral("get_live_streams"),
            QJsonArray{QJsonObject{{"stream_id", 1}, {"name", "Info"}, {"category_id", "1"}, {"tv_archive", 1}},
                       QJsonObject{{"stream_id", 2}, {"name", "Deux"}, {"category_id", "2"}},
                       QJsonObject{{"name", "Sans id"}}, QJsonObject{{"stream_id", 4}, {"name", "  "}}});
        m_clock = std::make_unique<VynClock::Manual>(kNow);
    }
    void cleanup()
    {
        m_clock.reset();
        fx.close();
    }

    void failuresSayWhatFailed_data()
    {
        QTest::addColumn<QString>("kind");  // "xtream" or "m3u"
        QTest::addColumn<QString>("route"); // the route given a fault ("" none)
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body"); // the route's body; for M3U the playlist served
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");
        const QByteArray none;
        const QByteArray m3u = "audio/x-mpegurl";
        QTest::newRow("m3u 404") << "m3u"
                                 << "get.php" << 404 << QByteArray("#EXTM3U\n") << m3u
                                 << "Le serveur a répondu HTTP 404.";
        QTest::newRow("m3u text that is no playlist")
            << "m3u"
            << "" << 0 << QByteArray("bonjour\nhttp://s/1.ts\n") << QByteArray("text/plain")
            << "Ce fichier n’est pas une playlist M3U.";
        QTest::newRow("m3u empty file") << "m3u"
                                        << "" << 0 << QByteArray("\xEF\xBB\xBF \r\n") << m3u
                                        << "Fichier vide : le serveur n’a rien envoyé.";
        QTest::newRow("m3u html page") << "m3u"
                                       << "" << 0 << QByteArray("\n<!DOCTYPE html><html><body>Connexion</body></html>")
                                       << QByteArray("text/html; charset=utf-8")
                                       << "Page web reçue au lieu d’une playlist : vérifie l’adresse.";
        QTest::newRow("m3u html sent as a playlist") << "m3u"
                                                     << "" << 0 << QByteArray("<html><head></head></html>") << m3u
                                                     << "Page web reçue au lieu d’une playlist : vérifie l’adresse.";
        QTest::newRow("m3u without entries")
            << "m3u"
            << "" << 0 << QByteArray("#EXTM3U\n\n") << m3u << "Playlist vide : aucune chaîne.";
        QTest::newRow("xtream wrong password")
            << "xtream"
            << "" << 0 << none << none << "Compte refusé : vérifie l’utilisateur et le mot de passe.";
        QTest::newRow("xtream auth 0") << "xtream"
                                       << "login" << 0 << QByteArray(R"({"user_info":{"auth":0}})") << none
                                       << "Compte refusé : vérifie l’utilisateur et le mot de passe.";
        QTest::newRow("xtream banned") << "xtream"
                                       << "login" << 0 << QByteArray(R"({"user_info":{"auth":0,"status":"Banned"}})")
                                       << none << "Compte refusé : vérifie l’utilisateur et le mot de passe.";
        QTest::newRow("xtream empty answer to the login")
            << "xtream"
            << "login" << 0 << QByteArray("[]") << none << "Compte refusé : vérifie l’utilisateur et le mot de passe.";
        QTest::newRow("xtream expired on a date")
            << "xtream"
            << "login" << 0 << QByteArray(R"({"user_info":{"auth":1,"status":"Active","exp_date":"1600000000"}})")
            << none << "Abonnement expiré le 2020-09-13.";
        QTest::newRow("xtream expired status")
            << "xtream"
            << "login" << 0 << QByteArray(R"({"user_info":{"auth":0,"status":"Expired"}})") << none
            << "Abonnement expiré.";
        QTest::newRow("xtream not an Xtream server")
            << "xtream"
            << "login" << 0 << QByteArray("OK") << QByteArray("text/plain")
            << "Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.";
        QTest::newRow("xtream portal page")
            << "xtream"
            << "login" << 0 << QByteArray("<!doctype html><title>x</title>") << QByteArray("text/html")
            << "Page web reçue au lieu d’une playlist : vérifie l’adresse.";
        QTest::newRow("xtream login blocked by a web page")
            << "xtream"
            << "login" << 403 << QByteArray("<html>Forbidden</html>") << QByteArray("text/html")
            << "Le serveur a répondu HTTP 403.";
        QTest::newRow("xtream login 500") << "xtream"
                                          << "login" << 500 << none << none << "Le serveur a répondu HTTP 500.";
        QTest::newRow("xtream streams 403")
            << "xtream"
            << "get_live_streams" << 403 << none << none << "Le serveur a répondu HTTP 403.";
        QTest::newRow("xtream streams an object")
            << "xtream"
            << "get_live_streams" << 0 << QByteArray(R"({"error":"x"})") << none << "Liste des chaînes illisible.";
        QTest::newRow("xtream categories not JSON")
            << "xtream"
            << "get_live_categories" << 0 << QByteArray("[{") << none << "Liste des chaînes illisible.";
        QTest::newRow("xtream no usable stream")
            << "xtream"
            << "get_live_streams" << 0 << QByteArray(R"([{"stream_id":1},{"name":"x"}])") << none
            << "Aucune chaîne sur ce compte.";
        QTest::newRow("refused port") << "m3u"
                                      << "refused" << 0 << none << none
                                      << "Connexion refusée : aucun service à cette adresse et ce port.";
        QTest::newRow("xtream refused port")
            << "xtream"
            << "refused" << 0 << none << none << "Connexion refusée : aucun service à cette adresse et ce port.";
        QTest::newRow("time-out") << "m3u"
                                  << "held" << 0 << none << none << "Le serveur ne répond pas (délai dépassé).";
        QTest::newRow("xtream time-out") << "xtream"
                                         << "held" << 0 << none << none << "Le serveur ne répond pas (délai dépassé).";
    }
    void failuresSayWhatFailed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        const bool isM3u = kind == QLatin1String("m3u");
        if (isM3u && !body.isNull())
            fx.server->setPlaylist(body, contentType);
        VynLiveSource source = isM3u ? m3u(m3uAddress()) : xtream(route.isEmpty() ? QStringLiteral("faux") : kPass);
        const QString faulty =
            route == QLatin1String("held") ? (isM3u ? QStringLiteral("get.php") : QStringLiteral("login")) : route;
        VynTestXtreamServer::Fault fault;
        fault.status = status;
        fault.held = route == QLatin1String("held");
        if (!isM3u && !body.isNull()) {
            fault.body = VynTestXtreamServer::Fault::Body::Custom;
            fault.custom = body;
            if (!contentType.isEmpty())
                fault.contentType = contentType;
        }
        // The server never answers a held request: any limit is reached.
        if (fault.held)
            source.timeLimit = std::chrono::milliseconds(200);
        const bool faulted =
            !faulty.isEmpty() && faulty != QLatin1String("refused") && (status || fault.held || !isM3u);
        if (route == QLatin1String("refused"))
            fx.server->stop(); // the port now refuses

        if (faulted)
            fx.server->setFault(faulty, fault);
        const Outcome out = load(source);
        QVERIFY(!out.loaded);
        QCOMPARE(out.failure, expected);
        fx.server->clearFaults();

        // The same failure in English, from the translation tables.
        if (faulted)
            fx.server->setFault(faulty, fault);
        const QString english = load(source, QStringLiteral("en")).failure;
        QVERIFY2(!english.isEmpty() && english != expected, qPrintable(english));
        fx.server->clearFaults();
        for (const QString &text : {expected, english})
            for (const QString &secret : {QStringLiteral("jean"), QStringLiteral("s3cr"), QStringLiteral("127.0.0.1"),
                                          QStringLiteral("identifiants")})
                QVERIFY2(!text.contains(secret), qPrintable(text));
    }

    void xtreamListsFollowTheRefreshRules()
    {
        const Outcome out = load(xtream());
        QVERIFY2(out.loaded, qPrintable(out.failure));
        QCOMPARE(out.loaded->channelCount, 2);
        QCOMPARE(out.loaded->categoryCount, 2);
        QVERIFY(!out.loaded->notice);
        // A category without a name reads as the default group; a stream keeps all its members.
        const QJsonArray cats = QJsonDocument::fromJson(out.loaded->categories).array();
        QCOMPARE(cats.at(1).toObject(), (QJsonObject{{"id", "2"}, {"name", "Sans catégorie"}}));
        const QJsonArray channels = QJsonDocument::fromJson(out.loaded->channels).array();
        QCOMPARE(channels.size(), 2);
        QCOMPARE(channels.at(0).toObject().value(u"tv_archive").toInt(), 1);
        // The address in the stored form, the account in placeholders.
        QCOMPARE(channels.at(0).toObject().value(u"url").toString(),
                 fx.server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/1.ts"));
    }

    void aFullAccountLoadsAndSaysSo()
    {
        fx.server->setFault(QStringLiteral("login"),
                            VynTestXtreamServer::Fault{
                                .body = VynTestXtreamServer::Fault::Body::Custom,
                                .custom = R"({"user_info":{"auth":1,"active_cons":"2","max_connections":"2"}})"});
        const Outcome out = load(xtream());
        QVERIFY2(out.loaded, qPrintable(out.failure));
        QCOMPARE(out.loaded->channelCount, 2);
        QCOMPARE(vynLiveLoadNoticeText(*out.loaded, QStringLiteral("fr")),
                 QStringLiteral("Limite de connexions du compte atteinte (2/2) : les chaînes peuvent être refusées."));
    }

    void m3uLoads()
    {
        fx.server->setPlaylist(
            "#EXTM3U\n#EXTINF:-1 group-title=\"Infos\",Info 24\nhttp://s/1.ts\n#EXTINF:-1,Autre\nhttp://s/2.ts\n");
        const Outcome out = load(m3u(m3uAddress()));
        QVERIFY2(out.loaded, qPrintable(out.failure));
        QCOMPARE(out.loaded->channelCount, 2);
        QCOMPARE(out.loaded->categoryCount, 2);
    }
};

QTEST_GUILESS_MAIN(TstLiveLoader)
#include "tst_live_loader.moc"
