// vyn-tool films and episodes run as a person would, on a data folder left by vyn-tool refresh and a
// local server: the films page's data, a series whose first id has no episodes, the list-of-lists
// answer, and the exit codes.
#include "vyn_test_xtream_server.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks the films and episodes commands on a data folder that the tool itself has filled.
// initTestCase() loads the local server with films and series, writes the password file and runs
// refresh into data(); the tests then read that folder, so they depend on this first run but not
// on each other. Every run goes through run(), which keeps the server's event loop turning while
// the tool works. The starting code of -1 marks a run that did not end normally.
struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};
} // namespace

class TstVynToolVod : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    VynTestXtreamServer m_server;

    // The server answers on this thread, so the tool is awaited without blocking it.
    Run run(const QStringList &args)
    {
        // Unlike a command, the server lives in this process, so the loop below must process
        // events until the tool ends. After 60 seconds the tool is killed and the Run keeps its
        // -1.
        QProcess p;
        p.start(QStringLiteral(VYN_TOOL_PATH), args);
        Run r;
        if (!p.waitForStarted(10000))
            return r;
        QDeadlineTimer deadline(60000);
        while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
    // The folder is created by the refresh in initTestCase() and read by the later tests. Both
    // helpers build the path from m_dir, so the setup and the tests cannot drift apart.
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString password() const { return m_dir.filePath(QStringLiteral("password.txt")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.setAccount(QStringLiteral("tool user"), QStringLiteral("s3cret pw"));
        m_server.setCatalog(QStringLiteral("get_live_categories"), QJsonArray{});
        m_server.setCatalog(QStringLiteral("get_live_streams"), QJsonArray{});
        // The second category has a number as its id and an empty name, while its film refers to
        // it by the text "2". The films test expects the two to be matched and the empty name
        // replaced by "Sans catégorie".
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Action"}},
                                       QJsonObject{{"category_id", 2}, {"category_name", ""}}});
        // Streams 10 and 11 are two qualities of one film, with the details split between them: 11
        // has the rating, year and extension, 10 has the later added time. Ronin is a film apart.
        m_server.setCatalog(QStringLiteral("get_vod_streams"),
                            QJsonArray{QJsonObject{{"stream_id", 10}, {"name", "Heat SD"}, {"category_id", "1"}, {"added", "100"}},
                                       QJsonObject{{"stream_id", 11}, {"name", "Heat FHD"}, {"category_id", "1"}, {"rating", 8.3},
                                                   {"year", 1995}, {"added", "50"}, {"container_extension", "mkv"}},
                                       QJsonObject{{"stream_id", 20}, {"name", "Ronin"}, {"category_id", "2"}, {"rating", 7.0},
                                                   {"added", "300"}}});
        m_server.setCatalog(QStringLiteral("get_series_categories"), QJsonArray{});
        m_server.setCatalog(QStringLiteral("get_series"), QJsonArray{});
        // Series 5 answers without episodes; 6 answers as real panels do: a list of season lists, info [].
        m_server.setSeriesInfo(QStringLiteral("5"), QJsonObject{{"episodes", QJsonObject{}}, {"info", QJsonObject{}}});
        // Season 2 comes before season 1 and episode 2 before episode 1, so neither a list's
        // position nor the order received can be used as a season or episode number.
        m_server.setSeriesInfo(
            QStringLiteral("6"),
            QJsonObject{{"info", QJsonArray{}},
                        {"episodes", QJsonArray{QJsonArray{QJsonObject{{"id", "602"}, {"episode_num", 2}, {"season", 2}, {"title", "Deux"}},
                                                           QJsonObject{{"id", "601"}, {"episode_num", 1}, {"season", 2},
                                                                       {"info", QJsonObject{{"duration", "00:42:10"}}}}},
                                                QJsonArray{QJsonObject{{"id", "101"}, {"episode_num", 5}, {"season", 1}}}}}});
        QFile f(password());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("s3cret pw\n");
        // The explicit close matters because f is still in scope when the tool starts below;
        // without it the password could still be in the buffer.
        f.close();
        const Run refresh = run({"refresh", "--data-dir", data(), "--xtream", m_server.base(), "--user", "tool user",
                                 "--password-file", password()});
        // A failure here makes Qt Test skip the test functions, which would have no data to read,
        // and the tool's own error text is shown.
        QVERIFY2(refresh.code == 0, refresh.err.constData());
    }

    void filmsAsThePageShowsThem()
    {
        const Run r = run({"films", "--data-dir", data(), "--password-file", password()});
        QVERIFY2(r.code == 0, r.err.constData());
        QVERIFY(!r.out.contains("s3cret"));
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        const QJsonArray categories = o.value(u"categories").toArray();
        // Four entries: the two built by the tool, "Tous les films" and "Nouveautés", followed by
        // the server's two categories.
        QCOMPARE(categories.size(), 4);
        QCOMPARE(categories[0].toObject(), (QJsonObject{{"name", "Tous les films"}, {"count", 2}, {"id", ""}}));
        QCOMPARE(categories[1].toObject(), (QJsonObject{{"name", "Nouveautés"}, {"count", 2}, {"id", "@recent"}}));
        QCOMPARE(categories[3].toObject(), (QJsonObject{{"name", "Sans catégorie"}, {"count", 1}, {"id", "2"}}));
        const QJsonArray items = o.value(u"items").toArray();
        QCOMPARE(items.size(), 2);
        // The merged Heat takes its id, name, year, rating and extension from the FHD stream 11,
        // but added is 100, the larger of 100 and 50, which comes from stream 10. Year and rating
        // are numbers on the server and text here.
        QCOMPARE(items[0].toObject(), (QJsonObject{{"id", "11"}, {"name", "Heat FHD"}, {"categoryId", "1"}, {"year", "1995"},
                                                   {"rating", "8.3"}, {"extension", "mkv"}, {"added", 100}}));
        // 7.0 is printed as "7", without a useless decimal.
        QCOMPARE(items[1].toObject().value(u"rating").toString(), QStringLiteral("7"));
        // Newest first, by the merged time: Ronin with 300, then Heat with 100. The list holds
        // film ids that refer to items.
        QCOMPARE(o.value(u"recent").toArray(), (QJsonArray{"20", "11"}));

        const Run stats = run({"films", "--data-dir", data(), "--password-file", password(), "--stats"});
        QVERIFY2(stats.code == 0, stats.err.constData());
        const QJsonObject s = QJsonDocument::fromJson(stats.out).object();
        // With --stats the same keys hold counts instead of arrays. Time and memory vary between
        // runs, so the test asks for no exact value.
        QCOMPARE(s.value(u"items").toInt(), 2);
        QCOMPARE(s.value(u"categories").toInt(), 4);
        QVERIFY(s.contains(u"load_ms") && s.value(u"peak_rss_mb").toDouble() > 0);
    }

    void episodesFromTheIdThatAnswers()
    {
        // The ids are candidates for one series: 5 answers without episodes, 404 has no series
        // info on the server, and 6 has some. The tool has to go on past both and report the id
        // that worked.
        const Run r = run({"episodes", "--data-dir", data(), "--password-file", password(), "--series-id", "5", "--alt", "404", "--alt", "6"});
        QVERIFY2(r.code == 0, r.err.constData());
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(o.value(u"seriesId").toString(), QStringLiteral("6"));
        const QJsonArray seasons = o.value(u"seasons").toArray();
        QCOMPARE(seasons.size(), 2);
        // Season 1 comes first although the server sent it last. Its single episode, number 5 of
        // season 1, is labelled S01E05.
        QCOMPARE(seasons[0].toObject().value(u"key").toString(), QStringLiteral("1"));
        QCOMPARE(seasons[0].toObject().value(u"episodes").toArray()[0].toObject().value(u"meta").toString(), QStringLiteral("S01E05"));
        const QJsonArray second = seasons[1].toObject().value(u"episodes").toArray();
        QCOMPARE(second.size(), 2);
        // Episode 601 was sent second and without a title: it moves to the front, gets "Épisode 1"
        // from its number, and its duration is added to the label. Episode 602 has no need of this
        // and keeps its own title.
        QCOMPARE(second[0].toObject(), (QJsonObject{{"id", "601"}, {"title", "Épisode 1"}, {"meta", "S02E01  •  00:42:10"}}));
        QCOMPARE(second[1].toObject().value(u"title").toString(), QStringLiteral("Deux"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // DATA, EMPTY and PW are placeholders that failures() replaces with real paths. Code 2
        // marks arguments that are missing or unknown, code 1 a correct command that finds nothing
        // to show.
        QTest::newRow("no series id") << QStringList{"episodes", "--data-dir", "DATA"} << 2;
        QTest::newRow("unknown option") << QStringList{"films", "--data-dir", "DATA", "--nope", "x"} << 2;
        QTest::newRow("no candidate has episodes") << QStringList{"episodes", "--data-dir", "DATA", "--password-file", "PW", "--series-id", "5"} << 1;
        QTest::newRow("folder without a playlist") << QStringList{"films", "--data-dir", "EMPTY", "--password-file", "PW"} << 1;
        QTest::newRow("no password file") << QStringList{"films", "--data-dir", "DATA"} << 2;
        // Series 6 does have episodes, so the missing password file is the sole reason for this
        // failure.
        QTest::newRow("episodes without password file") << QStringList{"episodes", "--data-dir", "DATA", "--series-id", "6"} << 2;
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        // The folder has to exist, so that the failure comes from the missing playlist and not
        // from a missing folder. mkpath also succeeds when the folder is already there, so it can
        // run for every row.
        QDir().mkpath(m_dir.filePath(QStringLiteral("empty")));
        args.replaceInStrings(QStringLiteral("EMPTY"), m_dir.filePath(QStringLiteral("empty")));
        // The replacement works on parts of strings and is case-sensitive, which is why the
        // placeholders are in capitals: "--data-dir" must stay as it is.
        args.replaceInStrings(QStringLiteral("DATA"), data());
        args.replaceInStrings(QStringLiteral("PW"), password());
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY(!r.err.isEmpty());
        // Error text is the likeliest place for a request address to slip out, so it is checked
        // for the password in each row.
        QVERIFY(!r.err.contains("s3cret"));
    }
};

QTEST_GUILESS_MAIN(TstVynToolVod)
#include "tst_vyn_tool_vod.moc"
