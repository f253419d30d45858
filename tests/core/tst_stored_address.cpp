// Addresses at rest: the stored form hides the user name and password behind placeholders, the
// engine's form puts them back, and a JSON text is rewritten only where it holds them.
#include "vyn_stored_address.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

namespace {
// Both values mix characters that URLs treat specially, such as space, @, /, %, + and &, with a
// non-ASCII letter, so a missed or doubled encoding step shows up as a different string.
const QString kUser = QStringLiteral("jean dupont@x/é");
const QString kPass = QStringLiteral("p%w d+/&é");
} // namespace

class TstStoredAddress : public QObject
{
    Q_OBJECT

private slots:
    void storedAndResolved_data()
    {
        QTest::addColumn<QString>("address"); // as the server or the playlist writes it
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("resolved"); // what the engine opens
        // u and p are the forms used in a path, uq and pq those used in a query; the second
        // argument chooses between them.
        const QString u = vynEncodeUrlComponent(kUser, false);
        const QString p = vynEncodeUrlComponent(kPass, false);
        const QString uq = vynEncodeUrlComponent(kUser, true);
        const QString pq = vynEncodeUrlComponent(kPass, true);
        // The placeholders are {u} and {p} with their braces percent-encoded, which keeps the
        // stored text a valid address.
        QTest::newRow("xtream live") << "http://h:8080/live/" + u + "/" + p + "/101.ts"
                                     << "http://h:8080/live/%7Bu%7D/%7Bp%7D/101.ts"
                                     << "http://h:8080/live/" + u + "/" + p + "/101.ts";
        QTest::newRow("server under a sub-path") << "https://h/panel/x/movie/" + u + "/" + p + "/9.mkv"
                                                 << "https://h/panel/x/movie/%7Bu%7D/%7Bp%7D/9.mkv"
                                                 << "https://h/panel/x/movie/" + u + "/" + p + "/9.mkv";
        // Both secrets are lower case already, so toLower() changes only the hex digits. The
        // resolved form comes back with upper-case hex: resolving restores the secrets, not the
        // exact bytes received.
        QTest::newRow("short form, lower-case hex") << "http://h/" + u.toLower() + "/" + p.toLower() + "/7"
                                                    << "http://h/%7Bu%7D/%7Bp%7D/7"
                                                    << "http://h/" + u + "/" + p + "/7";
        // Resolving must put back the query form here and the path form in the rows above, so the
        // encoding depends on where the placeholder stands.
        QTest::newRow("query values") << "http://h/play?username=" + uq + "&password=" + pq + "&id=3"
                                      << "http://h/play?username=%7Bu%7D&password=%7Bp%7D&id=3"
                                      << "http://h/play?username=" + uq + "&password=" + pq + "&id=3";
        // alice is not the configured user, so only the password becomes a placeholder.
        QTest::newRow("user info") << "http://alice:" + QString::fromLatin1(QUrl::toPercentEncoding(kPass)) + "@h/list.m3u"
                                   << "http://alice:%7Bp%7D@h/list.m3u"
                                   << "http://alice:" + QString::fromLatin1(QUrl::toPercentEncoding(kPass)) + "@h/list.m3u";
        // The path looks like a live stream, but neither segment is a configured secret, so it
        // stays as it is; compare vynStoredXtreamShape(), which goes by shape.
        QTest::newRow("nothing secret") << "http://h/live/other/thing/1.ts" << "http://h/live/other/thing/1.ts"
                                        << "http://h/live/other/thing/1.ts";
        // Text that is no address passes through both functions untouched, even when it is the
        // password itself.
        QTest::newRow("not an address") << kPass << kPass << kPass;
        QTest::newRow("fragment kept") << "http://h/live/" + u + "/" + p + "/1.ts#t=3"
                                       << "http://h/live/%7Bu%7D/%7Bp%7D/1.ts#t=3"
                                       << "http://h/live/" + u + "/" + p + "/1.ts#t=3";
    }

    void storedAndResolved()
    {
        QFETCH(QString, address);
        QFETCH(QString, stored);
        QFETCH(QString, resolved);
        // The stored result, not the original address, is fed to the resolver, so each row checks
        // the round trip as well as both halves.
        const QString s = vynStoredAddress(address, kUser, kPass);
        QCOMPARE(s, stored);
        QCOMPARE(vynResolveAddress(s, kUser, kPass), resolved);
        // The stored form is a fixed point: storing it again changes nothing.
        QCOMPARE(vynStoredAddress(s, kUser, kPass), stored);
    }

    void currentSecretsAndDecodedBraces()
    {
        // From here the calls without secret arguments use this pair.
        vynSetAddressSecrets(kUser, kPass);
        const QString stored = vynStoredAddress(QStringLiteral("http://h/live/") + vynEncodeUrlComponent(kUser, false)
                                                + u'/' + vynEncodeUrlComponent(kPass, false) + QStringLiteral("/1.ts"));
        QCOMPARE(stored, QStringLiteral("http://h/live/%7Bu%7D/%7Bp%7D/1.ts"));
        // A layer that decoded the braces still resolves.
        QCOMPARE(vynResolveAddress(QStringLiteral("http://h/live/{u}/{p}/1.ts")),
                 vynResolveAddress(stored));
        // Clears the shared pair for later tests, and the next line shows that empty secrets match
        // nothing, although an empty string occurs in any text.
        vynSetAddressSecrets(QString(), QString());
        QCOMPARE(vynStoredAddress(QStringLiteral("http://h/live/a/b/1.ts")), QStringLiteral("http://h/live/a/b/1.ts"));
    }

    void xtreamShape_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("stored");
        QTest::newRow("live") << "http://h/live/bob/pw/12.ts" << "http://h/live/%7Bu%7D/%7Bp%7D/12.ts";
        QTest::newRow("sub-path series") << "http://h/a/series/bob/pw/3.mp4" << "http://h/a/series/%7Bu%7D/%7Bp%7D/3.mp4";
        // A bare number is enough as the last segment; no extension is needed.
        QTest::newRow("timeshift without extension") << "http://h/timeshift/bob/pw/44"
                                                     << "http://h/timeshift/%7Bu%7D/%7Bp%7D/44";
        // Two segments follow live here too, but the last one is called master, where the replaced
        // rows have a number.
        QTest::newRow("a CDN path is no stream") << "http://cdn/live/channel/index/master.m3u8"
                                                 << "http://cdn/live/channel/index/master.m3u8";
        // Only one segment follows live, so there is no room for a user name and a password.
        QTest::newRow("too short") << "http://h/live/12.ts" << "http://h/live/12.ts";
    }

    void xtreamShape()
    {
        QFETCH(QString, address);
        QFETCH(QString, stored);
        QCOMPARE(vynStoredXtreamShape(address), stored);
    }

    void jsonText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("changed");
        const QString u = vynEncodeUrlComponent(kUser, false);
        const QString p = vynEncodeUrlComponent(kPass, false);
        const QByteArray live = QJsonDocument(QJsonArray{QJsonObject{
            {"name", "Info"}, {"url", "http://h/live/" + u + "/" + p + "/1.ts"}}}).toJson(QJsonDocument::Compact);
        QTest::newRow("address with the secrets") << live << true;
        // PHP's encoder writes "\/" and "\u00e9": still found.
        QByteArray escaped = QByteArray("[{\"direct_source\":\"http:\\/\\/h\\/live\\/") + u.toUtf8() + "\\/"
            + p.toUtf8() + "\\/1.ts\"}]";
        QTest::newRow("server-escaped address") << escaped << true;
        QTest::newRow("a secret as a plain value") << QJsonDocument(QJsonArray{QJsonObject{{"password", kPass}}}).toJson() << true;
        // The JSON reader takes a backslash before any character: "\ " reads as a space, so this
        // spells the password although no usual written form of it is in the text.
        QTest::newRow("a secret behind a lenient escape") << QByteArray("[{\"title\":\"p%w\\ d+/&\xc3\xa9\"}]") << true;
        QTest::newRow("nothing secret: same bytes") << QByteArray("[ {\"url\" : \"http://h/x.ts\"} ]") << false;
        QTest::newRow("not JSON") << QByteArray("[{\"url\":\"http://h/live/") + u.toUtf8() << false;
    }

    void jsonText()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, changed);
        const QByteArray out = vynStoredJsonText(json, kUser, kPass);
        QCOMPARE(out != json, changed);
        if (!changed)
            return;
        QVERIFY(!vynHoldsSecret(out, kUser));
        QVERIFY(!vynHoldsSecret(out, kPass));
        const QJsonDocument document = QJsonDocument::fromJson(out);
        QVERIFY(document.isArray());
        // What a reader of the stored text gets back holds no secret either.
        for (const QJsonValue &item : document.array())
            for (const QJsonValue &value : item.toObject())
                QVERIFY2(value.toString() != kPass && value.toString() != kUser, qPrintable(value.toString()));
    }
};

QTEST_GUILESS_MAIN(TstStoredAddress)
#include "tst_stored_address.moc"
