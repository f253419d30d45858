// vyn-tool live, run as a separate process against local streams: its event lines, the hidden
// credentials, the timing of a source that ends, and the exit code.
#include "vyn_test_stream_faults.h"
#include "vyn_test_xtream_server.h"
#include "vyn_test_streams.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTime>
#include <QTcpServer>
#include <QTest>

namespace {
// Starts the command-line tool as a child process, lets it play from servers living in the test
// process, and turns each line of its standard output into a JSON object. The tests first compare
// the sequence of event kinds, then look into single events by their index in that sequence. The
// exit code separates a run that played (0), one where nothing played (1) and a wrong command line
// (2).
struct Run
{
    int code = -1;
    QList<QJsonObject> events;
    QByteArray out;
};

// The server lives in this process, so the tool runs while the event loop serves it.
Run runTool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(VYN_TOOL_PATH), args);
    Run r;
    if (!p.waitForStarted(5000))
        return r;
    // Waiting in slices of 100 ms keeps the event loop turning; a blocking waitForFinished() would
    // starve the servers that feed the tool. The loop stops as soon as the process ends and gives
    // up after about a minute.
    for (int i = 0; i < 600 && p.state() != QProcess::NotRunning; ++i)
        QTest::qWait(100);
    r.out = p.readAllStandardOutput();
    // An exit code means something only after a normal exit. A crash gives -1, which none of the
    // tests expects.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Output ending in a newline leaves an empty last piece, which is skipped. A line that is not
    // JSON becomes an empty object, so it shows up as an empty kind and breaks the expected
    // sequence instead of vanishing.
    for (const QByteArray &line : r.out.split('\n')) {
        if (!line.trimmed().isEmpty())
            r.events.append(QJsonDocument::fromJson(line).object());
    }
    return r;
}

// Keeps one entry per event, in order, so an index found in this list is valid in r.events too.
QStringList kinds(const Run &r)
{
    QStringList out;
    for (const QJsonObject &e : r.events)
        out << e.value("event").toString();
    return out;
}
} // namespace

class TestVynToolLive : public QObject
{
    Q_OBJECT

private slots:
    void refusedThenPlaying()
    {
        const QString file = VynTestStreams::path(VynTestStreams::Kind::Live360p);
        QVERIFY(!file.isEmpty());
        VynTestStreamFaults server;
        server.addStream("/live/someone/secret/7.ts", VynTestStreamFaults::Mode::Live, file,
                         VynTestStreams::durationMs(VynTestStreams::Kind::Live360p));
        QVERIFY(server.listen());
        const QString good = server.url("/live/someone/secret/7.ts");
        // Both announce no height, so the URL text decides the order: the refused one must sort first.
        // A random free port seldom does (the server's own is random too): a free port from 10000 up
        // sorts before any of the system's ephemeral ports (32768 and above).
        QString refused;
        for (quint16 port = 10000; port < 20000 && refused.isEmpty(); ++port) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, port))
                continue;
            probe.close(); // nothing listens there now: a connection is refused
            const QString url = QStringLiteral("http://127.0.0.1:%1/live/someone/secret/6.ts").arg(port);
            if (url < good)
                refused = url;
        }
        QVERIFY(refused < good);
        const Run r = runTool({"live", "--seconds", "3", "--quality", "best", refused, good});
        QCOMPARE(r.code, 0);
        QVERIFY2(!r.out.contains("someone") && !r.out.contains("secret"), r.out.constData());
        const QStringList k = kinds(r);
        QCOMPARE(k.last(), QStringLiteral("end"));
        QVERIFY2(k.contains("verified"), r.out.constData());
        const QJsonObject verified = r.events.at(k.indexOf("verified"));
        QCOMPARE(verified.value("height").toInt(), 360);
        QVERIFY(verified.value("startup_ms").toInteger() > 0);
        QVERIFY(verified.value("url").toString().endsWith("/live/***/***/7.ts"));
        const QJsonObject end = r.events.last();
        QCOMPARE(end.value("url").toString(), verified.value("url").toString());
        QCOMPARE(end.value("info").toString(), QString::fromUtf8("SD • MAX • Source 2/2"));
        QCOMPARE(k.mid(0, 4), (QStringList{"attempt", "failed", "attempt", "verified"}));
        QVERIFY(r.events.first().value("url").toString().endsWith("/live/***/***/6.ts"));
        QVERIFY(!r.events.at(1).value("reason").toString().isEmpty());
        for (const QJsonObject &e : r.events)
            QVERIFY(e.contains("t_ms"));
    }

    void endedSourceIsTimed_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("closed") << false;
        // As vyn-demo-server's fault channel: the Xtream server's live feed stops and keeps the connection.
        QTest::newRow("silent, Xtream server") << true;
    }
    void endedSourceIsTimed()
    {
        QFETCH(bool, silent);
        const QString file = VynTestStreams::path(VynTestStreams::Kind::Live360p);
        QVERIFY(!file.isEmpty());
        const int playMs = VynTestStreams::durationMs(VynTestStreams::Kind::Live360p);
        // Both servers exist in every row, but only the one the row needs is started.
        VynTestStreamFaults faults;
        VynTestXtreamServer xtream;
        QSignalSpy cuts(&xtream, &VynTestXtreamServer::liveCutDone);
        QStringList urls;
        if (silent) {
            xtream.setAccount(QStringLiteral("u"), QStringLiteral("p"));
            xtream.setLiveDurationMs(playMs);
            xtream.addStreamFile(QStringLiteral("live"), QStringLiteral("1.ts"), file);
            xtream.addStreamFile(QStringLiteral("live"), QStringLiteral("2.ts"), file);
            xtream.setLiveCut(QStringLiteral("live"), QStringLiteral("1.ts"), VynTestXtreamServer::LiveCut::Silence, 2000);
            QVERIFY(xtream.start());
            urls = QStringList{xtream.base() + "/live/u/p/1.ts", xtream.base() + "/live/u/p/2.ts"};
        } else {
            faults.addStream("/live/u/p/1.ts", VynTestStreamFaults::Mode::DropAt, file, playMs, 2000);
            faults.addStream("/live/u/p/2.ts", VynTestStreamFaults::Mode::Live, file, playMs);
            QVERIFY(faults.listen());
            urls = QStringList{faults.url("/live/u/p/1.ts"), faults.url("/live/u/p/2.ts")};
        }
        // The silent row runs longer because the tool needs over 5 s just to notice the end, and
        // must then still open the second source.
        const Run r = runTool(QStringList{"live", "--seconds", silent ? "12" : "8"} + urls);
        QCOMPARE(r.code, 0);
        // The end of the first source, the fail-over it causes, and how long the picture stayed frozen.
        QCOMPARE(kinds(r), (QStringList{"attempt", "verified", "stream_end", "switch", "attempt", "verified", "end"}));
        QVERIFY(r.events.at(2).value("url").toString().endsWith("/live/***/***/1.ts"));
        QCOMPARE(r.events.at(3).value("reason").toString(), QStringLiteral("ended"));
        // Nothing had ended before the first start, so the field must be absent there, not zero.
        QVERIFY(!r.events.at(1).contains("after_end_ms"));
        // A missing field reads as -1 and fails the check below. The value must equal the time
        // between the end and the second verification: an end at 2500 ms and a verification at
        // 3100 ms must report 600.
        const qint64 frozen = r.events.at(5).value("after_end_ms").toInteger(-1);
        QVERIFY2(frozen > 0 && frozen == r.events.at(5).value("t_ms").toInteger() - r.events.at(2).value("t_ms").toInteger(),
                 r.out.constData());
        for (const QJsonObject &e : r.events)
            QVERIFY(QTime::fromString(e.value("clock").toString(), QStringLiteral("HH:mm:ss.zzz")).isValid());
        if (silent) {
            // The cut is said once; the silent source lasts the engine's 5 s network time-out beyond it.
            QCOMPARE(cuts.size(), 1);
            QCOMPARE(cuts.first().at(0).toString(), QStringLiteral("live/1.ts"));
            // Measured from the first verification to the reported end, so it covers the time
            // played before the cut as well as the silence.
            const qint64 silence = r.events.at(2).value("t_ms").toInteger() - r.events.at(1).value("t_ms").toInteger();
            QVERIFY2(silence > 5000, r.out.constData());
        }
    }

    void nothingPlays()
    {
        VynTestStreamFaults server;
        QVERIFY(server.listen());
        // No stream was added to the server, so this address cannot play. The run lasts 2 s and
        // the cool-down 30 s, so a retry is announced but no second attempt follows.
        const Run r = runTool({"live", "--seconds", "2", server.url("/live/u/p/missing.ts")});
        QCOMPARE(r.code, 1);
        QCOMPARE(kinds(r), (QStringList{"attempt", "failed", "retry", "end"}));
        // The 30 s cool-down counts from the failure, a millisecond or so before the retry is planned.
        const qint64 delay = r.events.at(2).value("delay_ms").toInteger();
        QVERIFY2(delay > 29000 && delay <= 30000, qPrintable(QString::number(delay)));
        // isNull() is true only for an explicit JSON null, so the key has to be present even when
        // no source plays.
        QVERIFY(r.events.last().value("url").isNull());
        QCOMPARE(r.events.last().value("info").toString(), QString());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no address") << QStringList{"live"};
        // "max" is refused although the info line prints MAX: the option takes "best" for that
        // quality.
        QTest::newRow("unknown quality") << QStringList{"live", "--quality", "max", "http://127.0.0.1:1/x.ts"};
        QTest::newRow("bad seconds") << QStringList{"live", "--seconds", "soon", "http://127.0.0.1:1/x.ts"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QCOMPARE(runTool(args).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestVynToolLive)
#include "tst_vyn_tool_live.moc"
