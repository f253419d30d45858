// The host program: its window, its exit code with a working, failing or missing module, its
// command-line answers without a display, and one player per data folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TstHost : public QObject
{
    Q_OBJECT

    struct Run { int exitCode; QByteArray out; };

    // A copy of the host with the given module as data/app.so (none when empty); its own runtime
    // folder and, under it, the data folders of the players it starts.
    struct Layout
    {
        QTemporaryDir dir;
        QString exe;

        explicit Layout(const QString &module)
        {
            exe = dir.filePath(QStringLiteral("vyn_player_lite"));
            QFile::copy(QStringLiteral(VYN_HOST_EXE), exe);
            if (!module.isEmpty()) {
                QDir(dir.path()).mkdir(QStringLiteral("data"));
                QFile::copy(module, dir.filePath(QStringLiteral("data/app.so")));
            }
            QDir(dir.path()).mkdir(QStringLiteral("runtime"));
            QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }

        // A player on the data folder "share-<name>", its host log lines on standard error.
        std::unique_ptr<QProcess> start(const QString &dataName, const QStringList &args = {},
                                        const QStringList &unset = {})
        {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share-") + dataName));
            env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vyn.host.info=true"));
            for (const QString &name : unset)
                env.remove(name);
            p->setProcessEnvironment(env);
            p->start(exe, args);
            p->waitForStarted();
            return p;
        }
    };

    static Run finish(QProcess &p)
    {
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {-1, {}};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardOutput()};
    }

    // Lays out a copy of the host with the given module and runs it to its end.
    Run run(const QString &module)
    {
        Layout layout(module);
        return finish(*layout.start(QStringLiteral("a")));
    }

    // Reads a running player's output until it holds the line (or the player ends).
    static bool waitForLine(QProcess &p, QByteArray &seen, QProcess::ProcessChannel channel, const QByteArray &line)
    {
        p.setReadChannel(channel);
        for (int turn = 0; turn < 600 && !seen.contains(line); ++turn) { // bounded: 600 reads of at most 100 ms
            if (p.state() != QProcess::Running && p.bytesAvailable() == 0)
                break;
            p.waitForReadyRead(100);
            seen += p.readAll();
        }
        return seen.contains(line);
    }

    static void end(QProcess &p)
    {
        p.kill();
        p.waitForFinished();
    }

private slots:
    void exitCodes_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("module quits after its first frame") << QStringLiteral(VYN_FAKE_QUITS) << 0;
        QTest::newRow("module fails to start") << QStringLiteral(VYN_FAKE_FAILS) << 1;
        QTest::newRow("module missing") << QString() << 1;
        // The host's own executable takes the place of app.so: a file that exists but cannot be
        // loaded as a module.
        QTest::newRow("module is not a library") << QStringLiteral(VYN_HOST_EXE) << 1;
    }
    void exitCodes()
    {
        QFETCH(QString, module);
        QFETCH(int, exitCode);
        QCOMPARE(run(module).exitCode, exitCode);
    }

    void windowIsTitledSizedAndHiddenUntilTheFirstFrame()
    {
        const Run r = run(QStringLiteral(VYN_FAKE_QUITS));
        QCOMPARE(r.exitCode, 0);
        // The fake module prints this line as it starts, so title and size must be set before the
        // module is called.
        QVERIFY2(r.out.contains("title=VYN Player Zora size=1280x720 visible=0\n"), r.out.constData());
        QVERIFY2(r.out.contains("frame visible=1\n"), r.out.constData());
    }

    void commandLineNeedsNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QByteArray("Usage: vyn_player_lite");
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QByteArray("--version");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QByteArray("VYN Player 1.0.0+1\n");
        QTest::newRow("-v after a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-v")}
                                              << 0 << QByteArray("VYN Player 1.0.0+1\n");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--full-screen")} << 2 << QByteArray();
    }
    void commandLineNeedsNoDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        // No display and the X11 platform: creating the GUI application would abort the program.
        Layout layout(QStringLiteral(VYN_FAKE_STAYS));
        auto p = layout.start(QStringLiteral("a"), args, {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")});
        const Run r = finish(*p);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.out.contains(out), r.out.constData());
        QVERIFY2(!r.out.contains("title="), "the module must not start");
    }

    void oneInstancePerDataFolder_data()
    {
        QTest::addColumn<QString>("secondFolder");
        QTest::addColumn<bool>("secondRuns");
        QTest::newRow("same data folder: the first is raised") << QStringLiteral("a") << false;
        QTest::newRow("another data folder: both run") << QStringLiteral("b") << true;
    }
    void oneInstancePerDataFolder()
    {
        QFETCH(QString, secondFolder);
        QFETCH(bool, secondRuns);
        Layout layout(QStringLiteral(VYN_FAKE_STAYS));
        auto first = layout.start(QStringLiteral("a"));
        QByteArray firstOut, firstErr;
        QVERIFY2(waitForLine(*first, firstOut, QProcess::StandardOutput, "frame visible=1\n"), firstOut.constData());

        auto second = layout.start(secondFolder);
        QByteArray secondOut;
        if (secondRuns) {
            QVERIFY2(waitForLine(*second, secondOut, QProcess::StandardOutput, "frame visible=1\n"), secondOut.constData());
            end(*second);
        } else {
            // The second start hands over and leaves before its module (and the preference file) is opened.
            const Run r = finish(*second);
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(!r.out.contains("title="), r.out.constData());
            QVERIFY2(waitForLine(*first, firstErr, QProcess::StandardError, "window raised for a second start"),
                     firstErr.constData());
        }
        QCOMPARE(first->state(), QProcess::Running);
        end(*first);
        firstErr += first->readAllStandardError();
        QCOMPARE(firstErr.contains("window raised for a second start"), !secondRuns);
    }

    void aKilledPlayersLockIsTakenOver()
    {
        Layout layout(QStringLiteral(VYN_FAKE_STAYS));
        auto killed = layout.start(QStringLiteral("a"));
        QByteArray out;
        QVERIFY2(waitForLine(*killed, out, QProcess::StandardOutput, "frame visible=1\n"), out.constData());
        end(*killed); // SIGKILL: the lock file and the socket stay behind
        QVERIFY(!QDir(layout.dir.filePath(QStringLiteral("runtime"))).entryList({QStringLiteral("*.lock")}).isEmpty());

        auto next = layout.start(QStringLiteral("a"));
        QByteArray nextOut;
        QVERIFY2(waitForLine(*next, nextOut, QProcess::StandardOutput, "frame visible=1\n"), nextOut.constData());
        // And it holds the folder in turn: a later start raises it.
        auto third = layout.start(QStringLiteral("a"));
        const Run r = finish(*third);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(!r.out.contains("title="), r.out.constData());
        end(*next);
    }
};

// No GUI application is needed here, because the window belongs to the child process.
QTEST_GUILESS_MAIN(TstHost)
#include "tst_host.moc"
