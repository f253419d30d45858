// Launcher requests: the token of a record, what a request asks for, and the one pending slot.
#include "vyn_async.h"
#include "vyn_launcher_bridge.h"
#include "vyn_library.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

namespace {
// Sets only the three fields these tests use; the others keep their defaults.
VynMedia media(const QString &kind, const QString &id, const QString &title)
{
    VynMedia m;
    m.kind = kind;
    m.id = id;
    m.title = title;
    return m;
}
} // namespace

// The token and resolve tests call free functions on fixed records and need no library. The others
// build a library and a bridge of their own, so no pending request passes from one test to
// another.
class TstLauncherBridge : public QObject
{
    Q_OBJECT

    const QString m_key = QStringLiteral("0123456789abcdef0123");
    // FILM 42 is in both lists under different titles, so the title of a result tells which list
    // it came from.
    const QList<VynMedia> m_history{media("FILM", "42", "Film in history"), media("TV", "7", "Channel")};
    const QList<VynMedia> m_favorites{media("FILM", "42", "Same film in favourites"), media("SERIE", "9", "Show")};

private slots:
    // Recomputes the token independently: SHA-256 over the key, a newline, then kind and id joined
    // by a colon, written as lowercase hex. The literal below repeats m_key and must change with
    // it.
    void token()
    {
        const QByteArray text = "0123456789abcdef0123\nFILM:42";
        QCOMPARE(vynLauncherToken(m_key, QStringLiteral("FILM"), QStringLiteral("42")),
                 QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex()));
        // 32 digest bytes at two hex digits each make 64 characters.
        QCOMPARE(vynLauncherToken(m_key, QStringLiteral("FILM"), QStringLiteral("42")).size(), 64);
    }

    // An empty title means that no record was found, and an empty section that none was accepted.
    void resolve_data()
    {
        QTest::addColumn<QVariantMap>("request");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("section");
        const QString film = vynLauncherToken(m_key, QStringLiteral("FILM"), QStringLiteral("42"));
        const QString show = vynLauncherToken(m_key, QStringLiteral("SERIE"), QStringLiteral("9"));
        // Same kind and id under another key, so the digest differs and matches no record in
        // either list.
        const QString otherSource = vynLauncherToken(QStringLiteral("ffffffffffffffffffff"), QStringLiteral("FILM"),
                                                     QStringLiteral("42"));
        QTest::newRow("section only") << QVariantMap{{"section", "films"}} << "" << "films";
        QTest::newRow("radio is not a launcher section") << QVariantMap{{"section", "radio"}} << "" << "";
        QTest::newRow("token matches the history before the favourites")
            << QVariantMap{{"token", film}} << "Film in history" << "";
        QTest::newRow("token found in the favourites") << QVariantMap{{"token", show}} << "Show" << "";
        // The resolver does not choose between the two; it fills both fields and leaves the choice
        // to its caller.
        QTest::newRow("token and section: both kept, the record wins later")
            << QVariantMap{{"token", film}, {"section", "history"}} << "Film in history" << "history";
        QTest::newRow("token of another source opens only the section")
            << QVariantMap{{"token", otherSource}, {"section", "series"}} << "" << "series";
        // The value is a number, and the result is an empty target, not an error.
        QTest::newRow("token that is not a string") << QVariantMap{{"token", 42}} << "" << "";
        QTest::newRow("extra keys ignored") << QVariantMap{{"section", "tv"}, {"x", 1}} << "" << "tv";
    }
    void resolve()
    {
        QFETCH(QVariantMap, request);
        QFETCH(QString, title);
        QFETCH(QString, section);
        const VynLauncherTarget target = vynResolveLauncherRequest(request, m_key, m_history, m_favorites);
        // The media is tested before it is dereferenced, since a request may match no record.
        QCOMPARE(target.media ? target.media->title : QString(), title);
        QCOMPARE(target.section, section);
    }

    // Follows one slot through its states: a newer request replaces the older one, unusable input
    // leaves it alone, and setReady() delivers and empties it.
    void pendingSlotKeepsTheNewestUntilReady()
    {
        // Declared first so that it is destroyed last, after the library that has its file inside.
        QTemporaryDir dir;
        VynLibrary library(dir.filePath(QStringLiteral("p.sqlite")), QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(library.init());
        VynLauncherBridge bridge(&library);
        QObject stack;
        // A plain QObject is enough as the navigator here. Without one, a request is dropped even
        // when the bridge is ready, as the next test shows.
        bridge.setNavigator(&stack);
        QSignalSpy opened(&bridge, &VynLauncherBridge::openRequested);

        bridge.receive(QStringLiteral("openRequested"), QVariantMap{{"section", "films"}});
        bridge.receive(QStringLiteral("openRequested"), QVariantMap{{"section", "series"}});
        // Neither an unknown method name nor an argument that is not a map may overwrite the
        // waiting "series" request.
        bridge.receive(QStringLiteral("somethingElse"), QVariantMap{{"section", "tv"}});
        bridge.receive(QStringLiteral("openRequested"), QStringLiteral("not a map"));
        QCOMPARE(opened.size(), 0); // not ready: kept
        QVERIFY(bridge.hasPending());

        bridge.setReady();
        // Checked without running the event loop, so setReady() has to emit before it returns. One
        // signal for two valid requests shows that "films" was replaced, not queued.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(1).toString(), QStringLiteral("series"));
        QVERIFY(!bridge.hasPending());

        // "radio" resolves to neither a record nor a section. Once the bridge is ready, such a
        // request is neither emitted nor kept for later.
        bridge.receive(QStringLiteral("openRequested"), QVariantMap{{"section", "radio"}});
        QCOMPARE(opened.size(), 1); // dropped without a target
        QVERIFY(!bridge.hasPending());
    }

    // Ready but with no navigator set: the request must not stay in the slot, where it could open
    // a page long after it was made.
    void withoutAPageStackTheRequestIsDropped()
    {
        QTemporaryDir dir;
        VynLibrary library(dir.filePath(QStringLiteral("p.sqlite")), QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(library.init());
        VynLauncherBridge bridge(&library);
        QSignalSpy opened(&bridge, &VynLauncherBridge::openRequested);
        bridge.setReady();
        bridge.receive(QStringLiteral("openRequested"), QVariantMap{{"section", "films"}});
        QCOMPARE(opened.size(), 0);
        QVERIFY(!bridge.hasPending());
    }

    // Runs where nothing answers the channel. The wait has to return normally, and configure()
    // must leave no request pending.
    void aHostWithoutTheChannelIsNotAnError()
    {
        QTemporaryDir dir;
        VynLibrary library(dir.filePath(QStringLiteral("p.sqlite")), QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        VynLauncherBridge bridge(&library);
        vynWaitFor(bridge.configure()); // throws on anything but the missing implementation
        QVERIFY(!bridge.hasPending());
    }
};

// A core application without a display is enough, as no test here creates a window.
QTEST_GUILESS_MAIN(TstLauncherBridge)
#include "tst_launcher_bridge.moc"
