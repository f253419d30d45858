// The one redaction of addresses and texts: nothing of the configured user name or password survives.
#include "vyn_redact.h"

#include <QTest>

class TstRedact : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this after each data row too. The secrets are shared state behind vynRedactUrl() and
    // vynRedact(), so a leftover would mask text in the next test.
    void cleanup() { vynSetRedactedSecrets({}); }

    void addresses_data()
    {
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        // Rows with an empty list show what is masked from the form of the address alone; rows
        // with alice add the configured values.
        const QStringList alice = {QStringLiteral("alice"), QStringLiteral("s3cr3t")};
        QTest::newRow("xtream live") << QStringList() << "http://h:8080/live/alice/s3cr3t/12.ts"
                                     << "http://h:8080/live/***/***/12.ts";
        QTest::newRow("film") << QStringList() << "http://h/movie/alice/s3cr3t/9.mkv" << "http://h/movie/***/***/9.mkv";
        // Only the two segments after timeshift are masked; the length and start time stay
        // readable.
        QTest::newRow("timeshift") << QStringList() << "http://h/timeshift/alice/s3cr3t/60/2024-01-01:10-00/5.ts"
                                   << "http://h/timeshift/***/***/60/2024-01-01:10-00/5.ts";
        QTest::newRow("server under a sub-path") << QStringList() << "https://h/panel/iptv/live/alice/s3cr3t/12.m3u8"
                                                 << "https://h/panel/iptv/live/***/***/12.m3u8";
        // No folder name announces the credentials here: they are the two segments before a bare
        // number.
        QTest::newRow("short form") << QStringList() << "http://h/alice/s3cr3t/12" << "http://h/***/***/12";
        QTest::newRow("hls by configured secrets") << alice << "http://h/hls/alice/s3cr3t/12/index.m3u8"
                                                   << "http://h/hls/***/***/12/index.m3u8";
        QTest::newRow("secret at any depth") << alice << "http://h/a/b/c/s3cr3t/d/e.ts" << "http://h/a/b/c/***/d/e.ts";
        // Every value is masked, even the harmless m3u, while the parameter names stay.
        QTest::newRow("query values") << QStringList() << "http://h/get.php?username=alice&password=s3cr3t&type=m3u"
                                      << "http://h/get.php?username=***&password=***&type=***";
        // User name, colon and password collapse into a single mark.
        QTest::newRow("user info") << QStringList() << "http://alice:s3cr3t@h/list.m3u" << "http://***@h/list.m3u";
        QTest::newRow("fragment dropped") << QStringList() << "http://h/x.ts#s3cr3t" << "http://h/x.ts";
        // These secrets contain separators, so a path decoded before it is split would break them
        // apart: al%20ice%2F%C3%A9 has to count as one segment.
        const QStringList odd = {QStringLiteral("al ice/é"), QStringLiteral("p@ss:w/rd%+&")};
        QTest::newRow("percent-encoded secrets in the path")
            << odd << "http://h/hls/al%20ice%2F%C3%A9/p%40ss%3Aw%2Frd%25%2B%26/1.m3u8" << "http://h/hls/***/***/1.m3u8";
        // The same bytes as the row above with %2f for %2F, which a case-sensitive comparison of
        // encoded text would miss.
        QTest::newRow("lower-case hex") << odd << "http://h/hls/al%20ice%2f%c3%a9/p%40ss%3aw%2frd%25%2b%26/1.m3u8"
                                        << "http://h/hls/***/***/1.m3u8";
        // The whole segment goes, not just the matching part, so stream- and -hd vanish as well.
        QTest::newRow("secret inside a segment") << alice << "http://h/stream-s3cr3t-hd/1.ts" << "http://h/***/1.ts";
        QTest::newRow("not an address") << alice << "alice" << "***";
        QTest::newRow("no secrets, nothing to hide") << QStringList() << "https://h/a/b.m3u8" << "https://h/a/b.m3u8";
    }
    void addresses()
    {
        QFETCH(QStringList, secrets);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        vynSetRedactedSecrets(secrets);
        QCOMPARE(vynRedactUrl(address), expected);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The full stop ending the sentence is kept, although it touches the address.
        QTest::newRow("address in a sentence")
            << "Failed to open http://h/live/bob/pa%2Fss/3.ts." << "Failed to open http://h/live/***/***/3.ts.";
        // The closing quote ends the address. abc is masked as a query value, not being one of the
        // configured secrets.
        QTest::newRow("address in quotes") << "opening 'http://h/x?token=abc'" << "opening 'http://h/x?token=***'";
        QTest::newRow("plain secret in free text") << "login bob with pa/ss failed" << "login *** with *** failed";
        // There is no address here, so pa%2Fss must be recognised as the encoded form of pa/ss.
        QTest::newRow("query-encoded secret") << "body: username=bob&password=pa%2Fss" << "body: username=***&password=***";
        QTest::newRow("two addresses")
            << "http://h/live/bob/pa%2Fss/1.ts then http://h/hls/bob/pa%2Fss/2.m3u8"
            << "http://h/live/***/***/1.ts then http://h/hls/***/***/2.m3u8";
        QTest::newRow("nothing to hide") << "engine stopped" << "engine stopped";
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The same two secrets serve every row of texts_data().
        vynSetRedactedSecrets({QStringLiteral("bob"), QStringLiteral("pa/ss")});
        QCOMPARE(vynRedact(text), expected);
    }

    // A message that decoded an address shows a password's space as a space: all of it is hidden.
    void passwordWithASpaceInADecodedAddress()
    {
        vynSetRedactedSecrets({QStringLiteral("lea"), QStringLiteral("s3cret pass")});
        QCOMPARE(vynRedact(QStringLiteral("Error transferring http://h/p.png?username=lea&password=s3cret pass - replied")),
                 QStringLiteral("Error transferring http://h/p.png?username=***&password=*** - replied"));
    }

    void logLinesAreRedacted()
    {
        vynSetRedactedSecrets({QStringLiteral("bob"), QStringLiteral("pa/ss")});
        // Static because a handler is a plain function pointer: its lambda can capture nothing,
        // yet may use static locals.
        static QString seen;
        static QtMessageHandler below = nullptr;
        below = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { seen = m; });
        vynRedactAllLogs(); // stacks on the capturing handler
        // A char pointer is streamed without quotes, so the line can be compared exactly; a
        // QString would add them.
        qWarning() << "could not open http://h/movie/bob/pa%2Fss/1.mkv for bob";
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the capturing handler installed. This also takes the redacting handler off.
        qInstallMessageHandler(below);
        QCOMPARE(seen, QStringLiteral("could not open http://h/movie/***/***/1.mkv for ***"));
    }
};

QTEST_GUILESS_MAIN(TstRedact)
#include "tst_redact.moc"
