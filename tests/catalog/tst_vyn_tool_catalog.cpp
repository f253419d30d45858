// vyn-tool's catalog subcommands, run as a separate process: output, exit codes, usage errors.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs the built vyn-tool as a child process and compares its raw output, exit code and error text
// with fixed expectations. Most tests save a small playlist or cache with write(), hand its path
// to run() and check the Run that comes back; identity and score take their text on standard input
// instead. The tests share nothing but the temporary folder, where each input has its own file
// name, so their order does not matter.
struct Run
{
    int code;
    QByteArray out;
    QByteArray err;
};

// Blocking is fine here because nothing in this process has to answer the tool while it works. A
// code of -1 means it did not start or did not finish within 30 seconds, a value that no test
// expects.
Run run(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(VYN_TOOL_PATH), args);
    p.write(input);
    // Closing the channel gives the child an end of input. Without it, a command that reads lines
    // until the end, as identity and score are fed here, would wait until the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return {-1, {}, {}};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
} // namespace

class TestVynToolCatalog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes);

private slots:
    void m3u();
    void m3uStats();
    void mergeM3u();
    void mergeLiveCache();
    void identityAndScore();
    void normalize();
    void errors_data();
    void errors();
    void brokenLiveCache();
};

// Returns the full path so the call can sit directly inside an argument list. The QFile is closed
// when it goes out of scope, so the bytes are on disk before run() starts the tool. An empty path
// means the file could not be opened.
QString TestVynToolCatalog::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(bytes);
    return path;
}

void TestVynToolCatalog::m3u()
{
    // UTF-8 without charset is read as UTF-8 (the mended text rule).
    const QString path = write("a.m3u", "#EXTM3U\n#EXTINF:-1 tvg-id=\"t\" group-title=\"Cin\xc3\xa9ma\",Caf\xc3\xa9\nhttp://s/1\n");
    const Run r = run({"m3u", path});
    // The whole output is compared byte for byte, which pins the key order, the final newline and
    // the UTF-8 form of é (C3 A9). The entry has no identifier of its own, so its address serves
    // as both stream_id and url, and the group title is both the id and the name of the category.
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QByteArray("{\"categories\":[{\"id\":\"Cin\xc3\xa9ma\",\"name\":\"Cin\xc3\xa9ma\"}],\"channels\":[{\"name\":\"Caf\xc3\xa9\","
                               "\"display_name\":\"Caf\xc3\xa9\",\"category_id\":\"Cin\xc3\xa9ma\",\"stream_id\":\"http://s/1\",\"stream_icon\":\"\","
                               "\"tvg_id\":\"t\",\"country\":\"\",\"language\":\"\",\"group_title\":\"Cin\xc3\xa9ma\",\"url\":\"http://s/1\"}]}\n"));
    // ISO-8859-1 bytes are read as ISO-8859-1.
    const Run latin = run({"m3u", write("b.m3u", "#EXTINF:-1,Caf\xe9\nhttp://s/1\n")});
    QCOMPARE(QJsonDocument::fromJson(latin.out)["channels"][0]["name"].toString(), QString::fromUtf8("Café"));
}

void TestVynToolCatalog::m3uStats()
{
    // Channel A has no group-title and B is in G, yet two categories are expected: the ungrouped
    // channel counts under a category of its own.
    const Run r = run({"m3u", "--stats", write("c.m3u", "#EXTINF:-1,A\nhttp://s/1\n#EXTINF:-1 group-title=\"G\",B\nhttp://s/2\n")});
    QCOMPARE(r.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.keys(), (QStringList{"categories", "channels", "parse_ms"}));
    QCOMPARE(o["channels"].toInt(), 2);
    QCOMPARE(o["categories"].toInt(), 2);
    // QJsonObject sorts its keys, so the check on keys() cannot see the order in which they were
    // printed. This prefix does, and it stops before the parse time because that changes from run
    // to run.
    QVERIFY(r.out.startsWith("{\"channels\":2,\"categories\":2,\"parse_ms\":"));
}

void TestVynToolCatalog::mergeM3u()
{
    // HD, FHD and "(source 2)" are variants of one channel, so three entries must give a single
    // item named TF1 with three sources.
    const Run r = run({"merge", write("d.m3u", "#EXTINF:-1 group-title=\"France\",FR: TF1 HD\nhttp://s/1\n"
                                               "#EXTINF:-1 group-title=\"France\",FR: TF1 FHD\nhttp://s/2\n"
                                               "#EXTINF:-1 group-title=\"France\",FR: TF1 (source 2)\nhttp://s/3\n")});
    QCOMPARE(r.code, 0);
    const QJsonArray a = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(a.size(), 1);
    QCOMPARE(a[0]["id"].toString(), QStringLiteral("tv:9f4863770cd8ae928e18f986"));
    QCOMPARE(a[0]["name"].toString(), QStringLiteral("TF1"));
    QCOMPARE(a[0]["sources"].toArray().size(), 3);
    // Pins the printed key order and that the first entry of the file stays the first source, with
    // its name as written in the playlist.
    QVERIFY(r.out.startsWith("[{\"id\":\"tv:9f4863770cd8ae928e18f986\",\"name\":\"TF1\",\"sources\":[{\"stream_id\":\"http://s/1\",\"url\":\"http://s/1\",\"name\":\"FR: TF1 HD\","));
}

void TestVynToolCatalog::mergeLiveCache()
{
    // The ids mix JSON types on purpose: category 7 is a number in the list and in the first
    // channel but the text "7" in the second, and one channel has a null epg_channel_id. Both
    // channels must still merge.
    const QByteArray cache = "{\"source\":\"k\",\"saved_at\":\"2026-01-01T00:00:00.000\",\"categories\":[{\"id\":7,\"name\":\"France\"}],"
                             "\"channels\":[{\"stream_id\":1,\"name\":\"FR: TF1 HD\",\"category_id\":7,\"url\":\"http://s/1\"},"
                             "{\"stream_id\":2,\"name\":\"FR: TF1 FHD\",\"category_id\":\"7\",\"url\":\"http://s/2\",\"epg_channel_id\":null}]}";
    const Run r = run({"merge", write("cache.json", cache)});
    QCOMPARE(r.code, 0);
    const QJsonArray a = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(a.size(), 1);
    // The same id as in mergeM3u(): the identity of a channel does not depend on whether it came
    // from a playlist or from a live cache.
    QCOMPARE(a[0]["id"].toString(), QStringLiteral("tv:9f4863770cd8ae928e18f986"));
    // The cache holds just a category id for the channel, so the group title has to be looked up
    // in the categories list. The numeric stream_id 1 comes out as text.
    QCOMPARE(a[0]["sources"][0]["group_title"].toString(), QStringLiteral("France"));
    QCOMPARE(a[0]["sources"][0]["stream_id"].toString(), QStringLiteral("1"));
}

void TestVynToolCatalog::identityAndScore()
{
    // The input mixes a CRLF ending, a blank line and a last line without a newline. Four lines go
    // in and four come out, the blank one included, so a caller can match results to titles by
    // position.
    const Run id = run({"identity"}, "The Avengers [FR] FHD\r\nThe Avengers 4K MULTI\n\nMovie VOSTFR");
    QCOMPARE(id.code, 0);
    QCOMPARE(id.out, QByteArray("the avenger\nthe avenger\n\nmovie vostfr\n"));
    // One score is printed per input line, and --lang changes which language marks count. A title
    // with no language or quality mark, like the last "Film" below, scores 0.
    const Run en = run({"score", "--lang", "en"}, "Film VO 4K\n");
    QCOMPARE(en.out, QByteArray("165\n"));
    const Run fr = run({"score"}, "Film VF FHD\nFilm\n");
    QCOMPARE(fr.out, QByteArray("170\n0\n"));
}

void TestVynToolCatalog::normalize()
{
    // A get.php address with a username and password is recognised as an Xtream account: the url
    // is cut down to scheme, host and port, and the type and output parameters are dropped.
    const Run r = run({"normalize", "http://h:8080/get.php?username=u&password=a+b&type=m3u_plus&output=ts"});
    QCOMPARE(r.code, 0);
    // The password is found but never printed.
    QCOMPARE(r.out, QByteArray("{\"type\":\"xtream\",\"url\":\"http://h:8080\",\"username\":\"u\",\"password\":\"***\"}" "\n"));
    // An address without account parameters stays an M3U playlist and is printed unchanged.
    const Run keep = run({"normalize", "http://h/list.m3u"});
    QCOMPARE(keep.out, QByteArray("{\"type\":\"m3u\",\"url\":\"http://h/list.m3u\"}" "\n"));
}

void TestVynToolCatalog::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    // Code 2 stands for a command line that cannot be understood, code 1 for a valid command whose
    // file cannot be read. errors() picks the expected message from this code.
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"nope"} << 2;
    QTest::newRow("m3u without file") << QStringList{"m3u"} << 2;
    QTest::newRow("m3u two files") << QStringList{"m3u", "a", "b"} << 2;
    QTest::newRow("m3u unknown option") << QStringList{"m3u", "--fast", "a"} << 2;
    QTest::newRow("merge without file") << QStringList{"merge"} << 2;
    QTest::newRow("score bad option") << QStringList{"score", "--lang"} << 2;
    QTest::newRow("normalize without url") << QStringList{"normalize"} << 2;
    QTest::newRow("m3u missing file") << QStringList{"m3u", "/nonexistent/x.m3u"} << 1;
    QTest::newRow("merge missing file") << QStringList{"merge", "/nonexistent/x.m3u"} << 1;
}

void TestVynToolCatalog::errors()
{
    QFETCH(QStringList, args);
    const Run r = run(args);
    // QTEST compares with the "code" column of the current row, so that column needs no QFETCH.
    QTEST(r.code, "code");
    QVERIFY(!r.err.isEmpty());
    // Standard output stays empty on failure, so a script reading it never gets half a result.
    QVERIFY(r.out.isEmpty());
    if (r.code == 2)
        QVERIFY(r.err.contains("usage: vyn-tool"));
    else
        QVERIFY(r.err.contains("/nonexistent/x.m3u"));
}

void TestVynToolCatalog::brokenLiveCache()
{
    // The JSON stops inside the channels array. The command line itself is valid, so the answer is
    // code 1 with a reason and not the usage text.
    const Run r = run({"merge", write("broken.json", "{\"channels\": [")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains("not a live cache file"));
}

QTEST_GUILESS_MAIN(TestVynToolCatalog)
#include "tst_vyn_tool_catalog.moc"
