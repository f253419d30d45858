// vyn-tool catchup, run as a person would: the archive address of a past programme from an M3U
// playlist's catch-up attributes and from the local Xtream server's archive (its times in the
// server's zone), the account shown as ***, and the exit codes of a channel without archive, a time
// outside the archive, an unknown channel and wrong arguments.
#include "vyn_test_xtream_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Run
{
    int code = -1;
    QJsonObject json;
    QByteArray out, err;
};

// Runs the tool while the event loop keeps serving the local server.
Run run(const QStringList &args)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TZ"_s, u"America/New_York"_s); // neither the server's zone nor UTC
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VYN_TOOL_PATH), args);
    for (int i = 0; i < 1500 && p.state() != QProcess::NotRunning; ++i)
        QTest::qWait(20);
    if (p.state() != QProcess::NotRunning)
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return {p.exitCode(), QJsonDocument::fromJson(out).object(), out, p.readAllStandardError()};
}

const QStringList kTimes{u"--start"_s, u"2026-12-15T20:00:00Z"_s, u"--end"_s, u"2026-12-15T21:30:00Z"_s,
                         u"--now"_s,   u"2026-12-15T22:00:00Z"_s};

const QByteArray kPlaylist = "#EXTM3U catchup=\"shift\" catchup-days=\"3\"\n"
                             "#EXTINF:-1 tvg-id=\"Une.fr\" catchup=\"flussonic\",La Une\n"
                             "http://fl.example/une/index.m3u8?token=SECRET1\n"
                             "#EXTINF:-1 tvg-id=\"deux.fr\",Deux\n"
                             "http://a.example/deux.m3u8\n"
                             "#EXTINF:-1 tvg-id=\"trois.fr\" catchup=\"xc\",Trois\n"
                             "http://xc.example/live/bob/SECRET2/3.ts\n"
                             "#EXTINF:-1 tvg-id=\"quatre.fr\" catchup=\"default\" "
                             "catchup-source=\"http://arc.example/4/{utc}-{utcend}.ts\",Quatre\n"
                             "http://a.example/quatre.ts\n";
} // namespace

class TstVynToolCatchup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void m3u_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("url");
        QTest::newRow("flussonic, token hidden")
            << u"une.fr"_s << u"flussonic"_s << u"http://fl.example/une/timeshift_rel-7200.m3u8?token=***"_s;
        // The header's shift; the query's values are hidden like any query's.
        QTest::newRow("header default, by title")
            << u"Deux"_s << u"shift"_s << u"http://a.example/deux.m3u8?utc=***&lutc=***"_s;
        QTest::newRow("xc, account hidden")
            << u"trois.fr"_s << u"xc"_s << u"http://xc.example/timeshift/***/***/90/2026-12-15:20-00/3.ts"_s;
        QTest::newRow("template") << u"quatre.fr"_s << u"default"_s
                                  << u"http://arc.example/4/1797364800-1797370200.ts"_s;
    }
    void m3u()
    {
        QFETCH(QString, channel);
        QFETCH(QString, mode);
        QFETCH(QString, url);
        const QString playlist = write(u"list.m3u"_s, kPlaylist);
        const Run r = run(QStringList{u"catchup"_s, u"--m3u"_s, playlist, u"--channel"_s, channel} + kTimes);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.json.value(u"mode").toString(), mode);
        QCOMPARE(r.json.value(u"url").toString(), url);
        QCOMPARE(r.json.value(u"start").toString(), u"2026-12-15T20:00:00+00:00"_s);
        QCOMPARE(r.json.value(u"end").toString(), u"2026-12-15T21:30:00+00:00"_s);
        QVERIFY(!r.out.contains("SECRET") && !r.err.contains("SECRET"));
    }

    void xtream()
    {
        VynTestXtreamServer server;
        server.setAccount(u"tool user"_s, u"p@ss word"_s);
        server.setTimezone(u"Europe/Paris"_s);
        server.setCatalog(
            u"get_live_streams"_s,
            QJsonArray{QJsonObject{{u"stream_id"_s, 1001},
                                   {u"name"_s, u"Archive"_s},
                                   {u"tv_archive"_s, 1},
                                   {u"tv_archive_duration"_s, u"2"_s}},
                       QJsonObject{{u"stream_id"_s, u"1002"_s}, {u"name"_s, u"Sans archive"_s}, {u"tv_archive"_s, 0}}});
        QVERIFY(server.start());
        const QString password = write(u"pw"_s, "p@ss word\n");
        const QStringList account{u"catchup"_s,   u"--xtream"_s,        server.base(), u"--user"_s,
                                  u"tool user"_s, u"--password-file"_s, password,      u"--stream-id"_s};
        // 20:00 UTC is 21:00 in Paris: the server's zone, not the machine's nor UTC.
        const Run r = run(account + QStringList{u"1001"_s} + kTimes);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.json.value(u"mode").toString(), u"xtream"_s);
        QCOMPARE(r.json.value(u"url").toString(), server.base() + u"/timeshift/***/***/90/2026-12-15:21-00/1001.ts"_s);
        QVERIFY(!r.out.contains("p@ss") && !r.out.contains("p%40ss"));

        const Run none = run(account + QStringList{u"1002"_s} + kTimes);
        QCOMPARE(none.code, 1);
        QVERIFY2(none.err.contains("Pas d’archive"), none.err.constData());
        // Three days back with an archive of two.
        const Run old = run(account
                            + QStringList{u"1001"_s, u"--start"_s, u"2026-12-12T20:00:00Z"_s, u"--end"_s,
                                          u"2026-12-12T21:00:00Z"_s, u"--now"_s, u"2026-12-15T22:00:00Z"_s});
        QCOMPARE(old.code, 1);
        QVERIFY2(old.err.contains("hors de l’archive"), old.err.constData());
        const Run unknown = run(account + QStringList{u"9"_s} + kTimes);
        QCOMPARE(unknown.code, 1);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown channel") << QStringList{u"--channel"_s, u"cinq.fr"_s} + kTimes << 1
                                         << QByteArray("Chaîne inconnue");
        QTest::newRow("a future programme") << QStringList{u"--channel"_s, u"une.fr"_s,
                                                           u"--start"_s,   u"2026-12-16T20:00:00Z"_s,
                                                           u"--end"_s,     u"2026-12-16T21:00:00Z"_s,
                                                           u"--now"_s,     u"2026-12-15T22:00:00Z"_s}
                                            << 1 << QByteArray("hors de l’archive");
        QTest::newRow("end before start")
            << QStringList{u"--channel"_s,           u"une.fr"_s, u"--start"_s, u"2026-12-15T21:00:00Z"_s, u"--end"_s,
                           u"2026-12-15T20:00:00Z"_s}
            << 2 << QByteArray("--start");
        QTest::newRow("no times") << QStringList{u"--channel"_s, u"une.fr"_s} << 2 << QByteArray("usage");
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QByteArray, message);
        const QString playlist = write(u"list.m3u"_s, kPlaylist);
        const Run r = run(QStringList{u"catchup"_s, u"--m3u"_s, playlist} + args);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), r.err.constData());
    }
};

QTEST_MAIN(TstVynToolCatchup)
#include "tst_vyn_tool_catchup.moc"
