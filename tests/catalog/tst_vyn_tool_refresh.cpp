// vyn-tool refresh run as a person would, against a local server: its JSON line, exit codes, and
// a password that never appears on the command line or in the output.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_secret_store.h"
#include "vyn_test_xtream_server.h"

#include <QFileInfo>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Drives "vyn-tool refresh" against a test server living in this process, then looks at what the
// run left behind: the JSON line, the live cache, the preference file and the credential store.
// initTestCase() sets up the account and catalog once; each xtream() row then picks a password and
// possibly a failing action, and works in a data folder of its own. The code starts at -1, so a
// run that never started, was killed or crashed cannot be taken for a real exit code.
struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};
} // namespace

class TstVynToolRefresh : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Shared by the tests, so a fault set for one row stays until clearFaults() is called.
    VynTestXtreamServer m_server;

    // The server answers on this thread, so the tool is awaited without blocking it.
    Run run(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral(VYN_TOOL_PATH), QStringList{QStringLiteral("refresh")} + args);
        Run r;
        if (!p.waitForStarted(10000))
            return r;
        // The 60 seconds cover the whole run. QTest::qWait processes events in 20 ms slices, and
        // that is when the server gets to read requests and reply; a plain waitForFinished() here
        // would leave the tool waiting for answers that never come.
        QDeadlineTimer deadline(60000);
        while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            // Waits for the killed process to go away before the QProcess is destroyed. The Run is
            // returned with its initial -1 and no output.
            p.waitForFinished(5000);
            return r;
        }
        // exitCode() means something after a normal exit and nothing after a crash, hence the -1.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // Rewrites the same file at each call, since WriteOnly truncates it, so the path is good for
    // the next run and not for two at once. The file closes on return, before the tool reads it.
    QString passwordFile(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("password.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.setAccount(QStringLiteral("tool user"), QStringLiteral("s3cret pw"));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                       QJsonObject{{"category_id", "2"}, {"category_name", "Radio"}}});
        // Three streams in two categories are the figures that xtream() expects as live_channels
        // and live_categories.
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{QJsonObject{{"stream_id", 1}, {"name", "Info"}, {"category_id", "1"}},
                                       QJsonObject{{"stream_id", 2}, {"name", "Info 2"}, {"category_id", "1"}},
                                       QJsonObject{{"stream_id", 3}, {"name", "Radio"}, {"category_id", "2"}}});
        m_server.setCatalog(QStringLiteral("get_vod_streams"), QJsonArray{QJsonObject{{"stream_id", 9}, {"name", "Film"}}});
    }

    void xtream_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("failingAction");
        QTest::addColumn<QStringList>("failures");
        // The password is given once with a final newline and once without; both must log in, so
        // the line ending is not part of the password.
        QTest::newRow("complete") << QByteArray("s3cret pw\n") << QString() << QStringList();
        QTest::newRow("series rejected") << QByteArray("s3cret pw") << "get_series" << QStringList{"Séries"};
        // With a wrong password every section fails, yet the run still ends with code 0 and
        // reports the sections by name.
        QTest::newRow("wrong password") << QByteArray("wrong\n") << QString() << QStringList{"TV / Radio", "Films", "Séries"};
    }
    void xtream()
    {
        QFETCH(QByteArray, password);
        QFETCH(QString, failingAction);
        QFETCH(QStringList, failures);
        // Removes the 500 left by the "series rejected" row, which would otherwise also fail the
        // row after it.
        m_server.clearFaults();
        if (!failingAction.isEmpty()) {
            VynTestXtreamServer::Fault f;
            f.status = 500;
            m_server.setFault(failingAction, f);
        }
        // One folder per row, for example "data-series-rejected", so that a cache written by an
        // earlier row cannot satisfy the file check below.
        const QString data = m_dir.filePath(QStringLiteral("data-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        const Run r = run({"--data-dir", data, "--xtream", m_server.base(), "--user", "tool user", "--password-file",
                           passwordFile(password)});
        // Failed sections do not change the exit code; they appear in the failures list. Code 1 is
        // what failedRefresh() gets when nothing could be fetched.
        QCOMPARE(r.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(o.keys().size(), 3);
        QStringList got;
        for (const auto &v : o.value(u"failures").toArray())
            got << v.toString();
        QCOMPARE(got, failures);
        const bool liveOk = !failures.contains(QStringLiteral("TV / Radio"));
        QCOMPARE(o.value(u"live_channels").toInt(), liveOk ? 3 : 0);
        QCOMPARE(o.value(u"live_categories").toInt(), liveOk ? 2 : 0);
        // The cache file must exist exactly when the live section succeeded. A failed one leaves
        // no empty cache behind.
        QCOMPARE(QFile::exists(data + QStringLiteral("/vyn_live_cache.json")), liveOk);
        // Searching for the part before the space also catches an encoded password, where the
        // space would have become + or %20.
        QVERIFY(!r.out.contains("s3cret") && !r.err.contains("s3cret"));
        // The password is not in the preference file either.
        QFile prefs(data + QStringLiteral("/vyn_preferences.sqlite"));
        // Reads the raw bytes of the database, so the check covers every table without knowing the
        // schema.
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY(!prefs.readAll().contains("s3cret"));
        // Nor in the credential store once the run is over: the tool removed the entry it made.
        VynSecretStore store(QStringLiteral("VYN Player (vyn-tool ") + QFileInfo(data).absoluteFilePath() + u')');
        // An empty optional means the store could not be read, and an empty text means it holds no
        // such entry. Keeping the two apart stops an unreachable keyring from passing as a removed
        // password.
        const auto left = vynWaitFor(store.read(QString::fromLatin1(VynLibrary::kPasswordKey)));
        QVERIFY2(left.has_value(), "a session bus with an unlocked keyring is needed");
        QCOMPARE(*left, QString());
    }

    void failedRefresh()
    {
        VynTestXtreamServer closed;
        QVERIFY(closed.start());
        // The address is taken while the server is listening, then the server is stopped, which
        // leaves a real local port that refuses connections.
        const QString address = closed.base() + QStringLiteral("/get.php?username=tool%20user&password=s3cret");
        closed.stop();
        const Run r = run({"--data-dir", m_dir.filePath(QStringLiteral("m3u")), "--m3u", address});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(QString::fromUtf8(r.err).trimmed(), QStringLiteral("Connexion refusée par le serveur"));
        // The address as typed was kept in the credential store for the run only.
        VynSecretStore store(QStringLiteral("VYN Player (vyn-tool ") + QFileInfo(m_dir.filePath(QStringLiteral("m3u"))).absoluteFilePath() + u')');
        // Comparing with an optional that holds an empty text fails both when the address is still
        // stored and when the store cannot be read.
        QCOMPARE(vynWaitFor(store.read(QString::fromLatin1(VynLibrary::kM3uUrlKey))), std::optional<QString>(QString()));
        QFile prefs(m_dir.filePath(QStringLiteral("m3u/vyn_preferences.sqlite")));
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY(!prefs.readAll().contains("s3cret"));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row breaks one rule: a data folder is required, the two sources exclude each other,
        // and the password must come from a file, never from an argument, where other processes
        // could see it.
        QTest::newRow("no data dir") << QStringList{"--m3u", "http://127.0.0.1:1/x"};
        QTest::newRow("both sources") << QStringList{"--data-dir", "d", "--m3u", "http://x", "--xtream", "http://y"};
        QTest::newRow("password on the command line") << QStringList{"--data-dir", "d", "--xtream", "http://y", "--user", "u", "--password", "p"};
        QTest::newRow("no password file") << QStringList{"--data-dir", "d", "--xtream", "http://y", "--user", "u"};
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QCOMPARE(run(args).code, 2);
    }
};

QTEST_GUILESS_MAIN(TstVynToolRefresh)
#include "tst_vyn_tool_refresh.moc"
