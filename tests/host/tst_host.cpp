// The host program: its window, and its exit code with a working, failing or missing module.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each case runs a copy of the real host in a directory of its own, with a fake module or none,
// and judges it from outside by its exit code and by the lines the fake module prints.
class TstHost : public QObject
{
    Q_OBJECT

    struct Run { int exitCode; QByteArray out; };

    // Lays out a copy of the host with the given module as data/app.so (none when empty) and runs it.
    Run run(const QString &module)
    {
        QTemporaryDir dir;
        const QString exe = dir.filePath(QStringLiteral("vyn_player_lite"));
        // QFile::copy keeps the permissions, so the copy can still be executed.
        QFile::copy(QStringLiteral(VYN_HOST_EXE), exe);
        if (!module.isEmpty()) {
            QDir(dir.path()).mkdir(QStringLiteral("data"));
            QFile::copy(module, dir.filePath(QStringLiteral("data/app.so")));
        }
        QProcess p;
        p.start(exe, {});
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {-1, {}};
        }
        // A hang gives -1 and a crash -2, so neither can be mistaken for the 1 of a reported
        // failure.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardOutput()};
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
};

// No GUI application is needed here, because the window belongs to the child process.
QTEST_GUILESS_MAIN(TstHost)
#include "tst_host.moc"
