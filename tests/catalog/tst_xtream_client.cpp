// One player API request against a local server: the address form, the status and text rules,
// decoding, and the texts of every failure (which must never reveal the credentials).
#include "vyn_catalog_net_fixture.h"
#include "vyn_http.h"
#include "vyn_xtream.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonDocument>

using Fault = VynTestXtreamServer::Fault;
// Sends single requests through the client to a local server and checks the address that arrives,
// the decoded value or the failure text. init() runs before each test function and each data row,
// opening the fixture and restoring the catalog and the account, so a test may store other
// credentials or even stop the server. Most tests call vynXtreamAction(), which reads the stored
// account; the time and size limits are tested one level lower, on the HTTP functions that take
// them as arguments. The declaration lets a Fault be a column of a test table.
Q_DECLARE_METATYPE(VynTestXtreamServer::Fault)

namespace {
// The name and password contain a space, accents and reserved characters, so they look different
// once encoded in an address. The leak checks therefore also search for "zorro" and "S3cr3t", the
// parts that encoding leaves unchanged.
const QString kUser = QStringLiteral("zorro été");
const QString kPass = QStringLiteral("S3cr3t pw+&");

// Builds a fault in one expression, for use in table rows. Rows that change just the body pass
// status 0, which leaves the normal status in place: bodyCap() gets a 200 that way.
Fault fault(int status, Fault::Body body = Fault::Body::Normal, QByteArray type = {}, QByteArray custom = {})
{
    Fault f;
    f.status = status;
    f.body = body;
    f.contentType = std::move(type);
    f.custom = std::move(custom);
    return f;
}
} // namespace

class TstXtreamClient : public QObject
{
    Q_OBJECT
    VynCatalogNetFixture fx;

private slots:
    void init()
    {
        // Needed before every row and not once per class, because transportFailures() stops the
        // server and other tests replace the account or set faults.
        fx.open();
        fx.serveCatalog();
        fx.useXtream(kUser, kPass);
    }
    void cleanupTestCase() { fx.close(); }

    void addressForm_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<QString>("target");
        QTest::newRow("space in the password is +") << "bob" << "a b" << "get_vod_streams" << QString()
                                                    << "/player_api.php?username=bob&password=a+b&action=get_vod_streams";
        // Each reserved character has to be escaped, or it would change the query: a bare & would
        // end the password and a bare % would start an escape. The é becomes its two UTF-8 bytes,
        // %C3%A9.
        QTest::newRow("reserved and non-ASCII characters")
            << "zoé" << "p&=%/?" << "get_series" << QString()
            << "/player_api.php?username=zo%C3%A9&password=p%26%3D%25%2F%3F&action=get_series";
        QTest::newRow("unreserved characters stay") << "a-_.!~*'()" << "x" << "get_live_streams" << QString()
                                                    << "/player_api.php?username=a-_.!~*'()&password=x&action=get_live_streams";
        QTest::newRow("extra parameter encoded, action not")
            << "bob" << "pw" << "get_series_info" << "12 3"
            << "/player_api.php?username=bob&password=pw&action=get_series_info&series_id=12+3";
    }
    void addressForm()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, action);
        QFETCH(QString, seriesId);
        QFETCH(QString, target);
        fx.useXtream(user, password);
        VynXtreamParams extra;
        // A null text means the row has no extra parameter. An empty one would still add series_id
        // to the address.
        if (!seriesId.isNull())
            extra << qMakePair(QStringLiteral("series_id"), seriesId);
        // Clears what the server has recorded, so that the comparison below also proves that
        // exactly one request was sent.
        fx.server->resetCounts();
        vynWaitFor(vynXtreamAction(action, extra)); // the server only answers the right account
        QCOMPARE(fx.server->targets(), QStringList{target});
    }

    void serverAddressWithTrailingSlashes()
    {
        // The two added slashes must be removed before the path is joined; otherwise the target
        // would begin with "///player_api.php".
        fx.useXtream(kUser, kPass, fx.server->base() + QStringLiteral("//"));
        const QJsonValue v = vynWaitFor(vynXtreamAction(QStringLiteral("get_vod_streams")));
        QCOMPARE(v.toArray().size(), 2);
        QVERIFY(fx.server->targets().constLast().startsWith(QLatin1String("/player_api.php?")));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("name");
        QTest::newRow("json without charset is UTF-8") << QByteArray("[{\"name\":\"Cin\xC3\xA9ma\"}]") << QByteArray("application/json") << "Cinéma";
        QTest::newRow("latin-1 charset") << QByteArray("[{\"name\":\"Cin\xE9ma\"}]") << QByteArray("application/json; charset=ISO-8859-1") << "Cinéma";
        QTest::newRow("no content type, UTF-8 bytes") << QByteArray("[{\"name\":\"Cin\xC3\xA9ma\"}]") << QByteArray("-") << "Cinéma";
        // The byte E9 followed by "m" is not valid UTF-8, so without a declared type the text is
        // read as Latin-1. The same bytes under application/json would be an error, as a row of
        // failures_data() shows for similar text.
        QTest::newRow("no content type, latin-1 bytes") << QByteArray("[{\"name\":\"Cin\xE9ma\"}]") << QByteArray("-") << "Cinéma";
        QTest::newRow("text type without charset, latin-1 bytes") << QByteArray("[{\"name\":\"Cin\xE9ma\"}]") << QByteArray("text/html") << "Cinéma";
        // With a charset it does not know, the client reads one character per byte, so C3 A9
        // becomes the two characters "Ã©" and the request still succeeds.
        QTest::newRow("unknown charset reads latin-1") << QByteArray("[{\"name\":\"Cin\xC3\xA9ma\"}]") << QByteArray("application/json; charset=x-klingon") << "CinÃ©ma";
        // The mark must be dropped before parsing, since it is not part of the JSON text.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[{\"name\":\"A\"}]") << QByteArray("application/json") << "A";
    }
    void decoding()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, name);
        // A "-" in the table means an empty content type is passed to the server, which the row
        // names describe as no content type.
        fx.server->setCatalogBytes(QStringLiteral("get_vod_streams"), body, contentType == "-" ? QByteArray() : contentType);
        const QJsonValue v = vynWaitFor(vynXtreamAction(QStringLiteral("get_vod_streams")));
        QCOMPARE(v.toArray().at(0).toObject().value(u"name").toString(), name);
    }

    void anyJsonValueIsReturned_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonValue>("expected");
        // The client returns whatever JSON value was sent, including a bare number or text with
        // spaces around it. A null answer is a value too and must not be turned into a failure;
        // checking for the expected shape is left to the caller.
        QTest::newRow("object") << QByteArray("{\"a\":1}") << QJsonValue(QJsonObject{{"a", 1}});
        QTest::newRow("number") << QByteArray(" 42 ") << QJsonValue(42);
        QTest::newRow("null") << QByteArray("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("text") << QByteArray("\"x\"") << QJsonValue(QStringLiteral("x"));
    }
    void anyJsonValueIsReturned()
    {
        QFETCH(QByteArray, body);
        QFETCH(QJsonValue, expected);
        fx.server->setCatalogBytes(QStringLiteral("get_vod_streams"), body, "application/json");
        QCOMPARE(vynWaitFor(vynXtreamAction(QStringLiteral("get_vod_streams"))), expected);
    }

    // Every failing request: its text, and that the text never carries the credentials or the address.
    void failures_data()
    {
        QTest::addColumn<Fault>("f");
        QTest::addColumn<QString>("expected");
        // Built by hand because the fault() helper has no argument for hanging up.
        Fault hangUp;
        hangUp.hangUp = true;
        QTest::newRow("404") << fault(404) << "serveur 404";
        // The status is judged before the body: a 500 is a failure even when its body is valid
        // JSON.
        QTest::newRow("500 with a JSON body") << fault(500) << "serveur 500";
        // With no location there is nowhere to go, so the redirect is reported like any other
        // unexpected status.
        QTest::newRow("302 without location") << fault(302) << "serveur 302";
        QTest::newRow("not JSON") << fault(0, Fault::Body::NotJson) << "Réponse JSON invalide";
        // A body cut short is reported as a lost connection and not as bad JSON, which would blame
        // the content for a network problem.
        QTest::newRow("truncated body") << fault(0, Fault::Body::Truncated) << "Connexion interrompue par le serveur";
        QTest::newRow("connection closed without answer") << hangUp << "Connexion interrompue par le serveur";
        // A declared encoding is binding. E9 followed by "t" is not UTF-8, and in the next row E9
        // lies above 7F, the last us-ascii value, so both fail instead of falling back to Latin-1.
        QTest::newRow("malformed UTF-8 under application/json")
            << fault(0, Fault::Body::Custom, "application/json", "[\"\xE9t\xE9\"]") << "Réponse mal encodée";
        QTest::newRow("non-ASCII byte under us-ascii")
            << fault(0, Fault::Body::Custom, "text/plain; charset=us-ascii", "[\"\xE9\"]") << "Réponse mal encodée";
    }
    void failures()
    {
        QFETCH(Fault, f);
        QFETCH(QString, expected);
        fx.server->setFault(QStringLiteral("get_vod_streams"), f);
        const QString text = vynFailureText(vynXtreamAction(QStringLiteral("get_vod_streams")));
        QCOMPARE(text, expected);
        // The full values, their parts that survive encoding and the host are all searched for, so
        // a message that quoted the request address in any form would be caught.
        for (const QString &secret : {kUser, kPass, QStringLiteral("zorro"), QStringLiteral("S3cr3t"), QStringLiteral("127.0.0.1")})
            QVERIFY2(!text.contains(secret), qPrintable(text));
    }

    void transportFailures_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expected");
        QTest::newRow("refused") << "refused" << "Connexion refusée par le serveur";
        // Without a scheme the address is refused as invalid. If it were tried, port 1 would give
        // a refused connection and a different text.
        QTest::newRow("server without scheme") << "127.0.0.1:1" << "Adresse du serveur invalide";
        QTest::newRow("unknown scheme") << "ftp://127.0.0.1" << "Adresse du serveur invalide";
    }
    void transportFailures()
    {
        QFETCH(QString, server);
        QFETCH(QString, expected);
        if (server == QLatin1String("refused")) {
            // The address has to be read before the stop, because it names the port on which the
            // server was listening. Once stopped, that port refuses the connection.
            server = fx.server->base();
            fx.server->stop();
        }
        fx.useXtream(kUser, kPass, server);
        QString kind;
        const QString text = vynFailureText(vynXtreamAction(QStringLiteral("get_vod_streams")), &kind);
        QCOMPARE(text, expected);
        QVERIFY(!text.contains(QStringLiteral("zorro")) && !text.contains(QStringLiteral("S3cr3t")));
    }

    void timeLimit()
    {
        Fault slow;
        slow.delayMs = 15000;
        fx.server->setFault(QStringLiteral("get_vod_streams"), slow);
        const QString address = vynXtreamApiAddress(*vynStoredXtreamCredentials(fx.library.get()), QStringLiteral("get_vod_streams"));
        QElapsedTimer t;
        t.start();
        bool timedOut = false;
        try {
            vynWaitFor(vynHttpGet(address, std::chrono::milliseconds(300)));
        } catch (const VynTimeoutError &e) {
            timedOut = true;
            QVERIFY(!e.message().contains(QStringLiteral("zorro")));
        }
        QVERIFY(timedOut);
        QVERIFY(t.elapsed() < slow.delayMs); // a client that waited for the reply would take the whole delay
    }

    void bodyCap_data()
    {
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<bool>("refused");
        Fault endless;
        endless.endless = true;
        Fault huge;
        // 64 GiB, far above the 1 MiB cap. The cast to qint64 comes before the shift because the
        // result does not fit in an int. Since the bytes never arrive, the refusal has to come
        // from the header alone.
        huge.claimedLength = qint64(64) << 30; // announced, never sent
        // 900 × 1024 spaces plus "[]" make 921602 bytes, below the cap of 1048576, so this body
        // must come through whole.
        Fault underCap = fault(0, Fault::Body::Custom, "application/json", QByteArray(900 * 1024, ' ') + "[]");
        QTest::newRow("endless body") << endless << true;
        QTest::newRow("huge Content-Length") << huge << true;
        QTest::newRow("large body under the cap") << underCap << false;
    }
    void bodyCap()
    {
        QFETCH(Fault, answer);
        QFETCH(bool, refused);
        fx.server->setFault(QStringLiteral("get_vod_streams"), answer);
        const QString address = vynXtreamApiAddress(*vynStoredXtreamCredentials(fx.library.get()), QStringLiteral("get_vod_streams"));
        // Held in memory, then written to a device as it arrives: the same cap either way.
        for (const bool intoDevice : {false, true}) {
            // A new buffer for each pass, so the second cannot inherit bytes or state from the
            // first.
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            QString text;
            // Starts as Other, so the TooLarge expected below can come from nowhere but the caught
            // error.
            VynNetworkError::Kind kind = VynNetworkError::Kind::Other;
            try {
                // The limit of 60 seconds is generous so that the endless body meets the size cap
                // first; a timeout would be a different error.
                const VynHttpResponse response = vynWaitFor(
                    intoDevice ? vynHttpGetInto(address, std::chrono::seconds(60), 1024 * 1024, &sink)
                               : vynHttpGet(address, std::chrono::seconds(60), 1024 * 1024));
                QCOMPARE(response.status, 200);
                // When a device is given, the bytes go there and the response body stays empty.
                // Otherwise the body holds all 921602 bytes.
                QCOMPARE(response.body.size(), intoDevice ? 0 : 900 * 1024 + 2);
                if (intoDevice)
                    QCOMPARE(sink.data(), QByteArray(900 * 1024, ' ') + "[]");
            } catch (const VynNetworkError &e) {
                text = e.message();
                kind = e.kind();
            }
            // A text is set when the request failed, so this checks both directions: the oversized
            // answers must fail and the one under the cap must not.
            QCOMPARE(!text.isEmpty(), refused);
            if (refused) {
                QVERIFY(kind == VynNetworkError::Kind::TooLarge);
                QCOMPARE(text, QStringLiteral("Réponse du serveur trop volumineuse"));
            }
        }
    }

    void withoutXtreamPlaylist()
    {
        // Replaces the Xtream account that init() stored with an M3U address. The client has to
        // notice this before it touches the network, so the server must have counted no request
        // for the action.
        fx.useM3u(fx.server->base() + QStringLiteral("/get.php"));
        QCOMPARE(vynFailureText(vynXtreamAction(QStringLiteral("get_vod_streams"))), QStringLiteral("Aucune playlist Xtream configurée"));
        QCOMPARE(fx.server->count(QStringLiteral("get_vod_streams")), 0);
    }
};

QTEST_GUILESS_MAIN(TstXtreamClient)
#include "tst_xtream_client.moc"
