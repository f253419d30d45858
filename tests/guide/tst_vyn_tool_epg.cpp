// vyn-tool epg, run as a person would: now and next from an XMLTV file (times with their offset,
// --at in local time or with an offset) and from the local Xtream server's short EPG; exit codes
// for an unknown channel, an unreadable or malformed file and wrong arguments.
#include "vyn_test_xtream_server.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The code starts at -1, which no case expects, so a run that never finished cannot pass for a
// success or for a reported error.
struct Run
{
    int code = -1;
    QJsonObject json;
    QByteArray err;
};

// Runs the tool while the event loop keeps serving the local server.
Run run(const QStringList &args, const QByteArray &tz = "Europe/Paris")
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    // The zone is changed for the child alone; it decides how the tool reads an --at without an
    // offset and how it writes its times.
    env.insert(u"TZ"_s, QString::fromLatin1(tz));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VYN_TOOL_PATH), args);
    // Up to 1500 waits of 20 ms, about 30 seconds. waitForFinished would block the loop the local
    // server needs, and the tool would wait for an answer that cannot come.
    for (int i = 0; i < 1500 && p.state() != QProcess::NotRunning; ++i)
        QTest::qWait(20);
    // On a timeout the default Run is returned, and the QProcess destructor kills the tool.
    if (p.state() != QProcess::NotRunning)
        return {};
    return {p.exitCode(), QJsonDocument::fromJson(p.readAllStandardOutput()).object(), p.readAllStandardError()};
}

// In UTC the news runs from 19:00 to 20:00 and the film from 20:00 to 21:30. The id has a capital
// letter while the cases ask for une.fr, so the match must ignore case.
const QByteArray kGuide = "<?xml version=\"1.0\"?><tv><channel id=\"Une.fr\"><display-name>La Une</display-name></channel>"
                          "<programme start=\"20261215200000 +0100\" stop=\"20261215210000 +0100\" channel=\"Une.fr\"><title>Le Journal</title></programme>"
                          "<programme start=\"20261215210000 +0100\" stop=\"20261215223000 +0100\" channel=\"Une.fr\"><title>Le Film</title></programme>"
                          "</tv>";
} // namespace

// The XMLTV cases need nothing but files in the temporary directory, while xtreamShortEpg starts a
// server in this process. Both go through run and check the exit code together with the JSON or
// the error text.
class TstVynToolEpg : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Opening for writing truncates, so a second call with the same name replaces the content
    // under an unchanged path; xtreamShortEpg uses this to swap the password. The file is closed
    // on return, before the tool reads it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void xmltv_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("now"); // "" for null
        QTest::addColumn<QString>("nowStart");
        QTest::addColumn<QString>("next");
        // The first three rows name the same instant, 19:30 UTC, as 20:30 in Paris, 14:30 in New
        // York and 19:30 in UTC. The expected start is written in the zone of the run.
        QTest::newRow("local time, Paris") << u"2026-12-15T20:30:00"_s << QByteArray("Europe/Paris") << u"Le Journal"_s
                                           << u"2026-12-15T20:00:00+01:00"_s << u"Le Film"_s;
        QTest::newRow("local time, New York") << u"2026-12-15T14:30:00"_s << QByteArray("America/New_York") << u"Le Journal"_s
                                              << u"2026-12-15T14:00:00-05:00"_s << u"Le Film"_s;
        QTest::newRow("local time, UTC") << u"2026-12-15T19:30:00"_s << QByteArray("UTC") << u"Le Journal"_s
                                         << u"2026-12-15T19:00:00+00:00"_s << u"Le Film"_s;
        // 20:10Z is 21:10 in Paris, inside the film. An offset given in --at wins over the zone,
        // and nothing follows the film, so next is null.
        QTest::newRow("with offset") << u"2026-12-15T20:10:00Z"_s << QByteArray("Europe/Paris") << u"Le Film"_s
                                     << u"2026-12-15T21:00:00+01:00"_s << QString();
        QTest::newRow("before the guide") << u"2026-12-15T08:00:00+01:00"_s << QByteArray("Europe/Paris") << QString()
                                          << QString() << u"Le Journal"_s;
    }
    void xmltv()
    {
        QFETCH(QString, at);
        QFETCH(QByteArray, tz);
        QFETCH(QString, now);
        QFETCH(QString, nowStart);
        QFETCH(QString, next);
        const Run r = run({u"epg"_s, u"--xmltv"_s, write(u"g.xml"_s, kGuide), u"--channel"_s, u"une.fr"_s, u"--at"_s, at}, tz);
        QCOMPARE(r.code, 0);
        // The answer repeats the id as it was asked for, not as the file spells it.
        QCOMPARE(r.json.value(u"channel").toString(), u"une.fr"_s);
        QCOMPARE(r.json.value(u"now").toObject().value(u"title").toString(), now);
        // A key that is absent reads as undefined, for which isNull is false, so this also
        // requires the tool to write an explicit null.
        QCOMPARE(r.json.value(u"now").isNull(), now.isEmpty());
        if (!now.isEmpty())
            QCOMPARE(r.json.value(u"now").toObject().value(u"start").toString(), nowStart);
        QCOMPARE(r.json.value(u"next").toObject().value(u"title").toString(), next);
        QCOMPARE(r.json.value(u"next").isNull(), next.isEmpty());
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The files are written while the rows are built, because the rows carry their paths.
        const QString good = write(u"good.xml"_s, kGuide);
        const QString bad = write(u"bad.xml"_s, "<tv><programme start=\"x\"><title>A</tv>");
        // Code 1 stands for a request that was understood but failed, code 2 for arguments that
        // could not be used.
        QTest::newRow("unknown channel") << QStringList{u"epg"_s, u"--xmltv"_s, good, u"--channel"_s, u"deux.fr"_s} << 1 << u"Chaîne inconnue"_s;
        QTest::newRow("missing file") << QStringList{u"epg"_s, u"--xmltv"_s, m_dir.filePath(u"none.xml"_s), u"--channel"_s, u"a"_s} << 1
                                      << u"Fichier XMLTV illisible"_s;
        QTest::newRow("malformed file") << QStringList{u"epg"_s, u"--xmltv"_s, bad, u"--channel"_s, u"a"_s} << 1 << u"Guide XMLTV illisible"_s;
        QTest::newRow("no channel") << QStringList{u"epg"_s, u"--xmltv"_s, good} << 2 << u"usage"_s;
        QTest::newRow("both sources") << QStringList{u"epg"_s, u"--xmltv"_s, good, u"--channel"_s, u"a"_s, u"--stream-id"_s, u"1"_s} << 2 << u"usage"_s;
        QTest::newRow("bad --at") << QStringList{u"epg"_s, u"--xmltv"_s, good, u"--channel"_s, u"une.fr"_s, u"--at"_s, u"demain"_s} << 2 << u"--at"_s;
    }
    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    }

    void xtreamShortEpg()
    {
        VynTestXtreamServer server;
        server.setAccount(u"tool user"_s, u"p@ss word"_s);
        QVERIFY(server.start());
        // The file ends with a newline that is not part of the password; the login succeeds only
        // if the tool drops it.
        const QString password = write(u"pw"_s, "p@ss word\n");
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const Run r = run({u"epg"_s, u"--xtream"_s, server.base(), u"--user"_s, u"tool user"_s, u"--password-file"_s, password,
                           u"--stream-id"_s, u"42"_s});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.json.value(u"now").toObject().value(u"title").toString(), VynTestXtreamServer::generatedTitle(u"42"_s, now));
        QVERIFY(server.targets().last().contains(u"action=get_short_epg"_s));
        // A wrong password: the server says 401, the tool says so without the password.
        write(u"pw"_s, "wrong\n");
        const Run denied = run({u"epg"_s, u"--xtream"_s, server.base(), u"--user"_s, u"tool user"_s, u"--password-file"_s, password,
                                u"--stream-id"_s, u"42"_s});
        QCOMPARE(denied.code, 1);
        QVERIFY(!denied.err.contains("wrong"));
    }
};

QTEST_MAIN(TstVynToolEpg)
#include "tst_vyn_tool_epg.moc"
