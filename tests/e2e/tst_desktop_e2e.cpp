// The player on the desktop, with the real module in a window on the private session bus: the volume
// and mute with the keys, the wheel and the media controls, heard by the engine and kept as
// preferences; the screensaver held while a picture plays and given back on pause, zap, end and quit;
// the media controls (MPRIS) reading what plays, never an address or a credential, and driving it.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QHash>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>
#include <functional>

namespace {
constexpr int kPlayMs = 60000;
const QString kMprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPassword = QStringLiteral("s3cret pass");
const QString kUser = QStringLiteral("lea");

QJsonObject stream(const QString &id, const QString &name)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", "1"}, {"stream_icon", ""}};
}

// Every text in a value from the bus, nested maps and lists included.
void collectTexts(const QVariant &value, QStringList &out)
{
    if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        collectTexts(value.value<QDBusVariant>().variant(), out);
    } else if (value.userType() == qMetaTypeId<QDBusObjectPath>()) {
        out << value.value<QDBusObjectPath>().path();
    } else if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            out << it.key();
            collectTexts(it.value(), out);
        }
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant &v : value.toList())
            collectTexts(v, out);
    } else {
        out << value.toString();
    }
}
} // namespace

// A stand-in for the desktop's screensaver service, on a bus connection and a thread of its own so
// that it answers even while the player waits for it. It records every cookie given and returned.
// Other players on the same bus (tests running beside this one) are not counted: only the calls of
// `caller`, the module in this process.
class StandInScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QString caller;
    QSet<uint> held() const
    {
        QMutexLocker lock(&m_mutex);
        return m_held;
    }
    int inhibits() const
    {
        QMutexLocker lock(&m_mutex);
        return m_inhibits;
    }
    QStringList texts() const
    {
        QMutexLocker lock(&m_mutex);
        return m_texts;
    }

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        QMutexLocker lock(&m_mutex);
        const uint cookie = ++m_next;
        if (message().service() != caller)
            return cookie;
        m_texts << application << reason;
        m_held.insert(cookie);
        ++m_inhibits;
        return cookie;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&m_mutex);
        m_held.remove(cookie);
    }

private:
    mutable QMutex m_mutex;
    QSet<uint> m_held;
    uint m_next = 100;
    int m_inhibits = 0;
    QStringList m_texts;
};

// The desktop portal's request object that holds one inhibition until it is closed.
class StandInRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    std::function<void()> closed;

public slots:
    void Close()
    {
        if (closed)
            closed();
        deleteLater();
    }
};

// A stand-in for the desktop portal's Inhibit, beside the screensaver: the flags of each request
// still open, by its handle.
class StandInPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    QString connectionName;
    QString caller;
    QList<uint> held() const
    {
        QMutexLocker lock(&m_mutex);
        return m_held.values();
    }

public slots:
    QDBusObjectPath Inhibit(const QString &, uint flags, const QVariantMap &)
    {
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/vyn/%1").arg(++m_next);
        auto *request = new StandInRequest;
        QDBusConnection bus(connectionName);
        request->closed = [this, path, bus]() mutable {
            bus.unregisterObject(path);
            QMutexLocker lock(&m_mutex);
            m_held.remove(path);
        };
        bus.registerObject(path, request, QDBusConnection::ExportAllSlots);
        QMutexLocker lock(&m_mutex);
        if (message().service() == caller)
            m_held.insert(path, flags);
        return QDBusObjectPath(path);
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, uint> m_held;
    int m_next = 0;
};

class TstDesktopE2e : public VynE2eCase
{
    Q_OBJECT

    QThread m_saverThread;
    StandInScreenSaver *m_saver = nullptr;
    StandInPortal *m_portal = nullptr;
    QDBusConnection m_client{QString()};
    // The player's name on the bus: the plain one, or its instance form when another test's player
    // took the plain one first.
    QString m_mpris;
    QStringList m_changed; // Player properties named by PropertiesChanged
    QList<qlonglong> m_seeked;
    QPointer<QQuickItem> m_livePage;

    QObject *liveState() { return m_livePage ? m_livePage->property("liveState").value<QObject *>() : nullptr; }

    // A call to the player's media controls, answered while this thread keeps its event loop running
    // (the player answers on this same thread).
    QDBusMessage call(const QString &interface, const QString &method, const QVariantList &args = {})
    {
        auto message = QDBusMessage::createMethodCall(m_mpris, kMprisPath, interface, method);
        message.setArguments(args);
        QDBusPendingCall pending = m_client.asyncCall(message, 10000);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 15000))
            qWarning() << "no answer to" << method;
        return pending.reply();
    }
    QVariant property(const QString &name)
    {
        const QDBusMessage reply =
            call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {kPlayer, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
    QVariantMap metadata()
    {
        const QVariant v = property(QStringLiteral("Metadata"));
        if (v.userType() == qMetaTypeId<QDBusArgument>()) {
            QVariantMap map;
            v.value<QDBusArgument>() >> map;
            return map;
        }
        return v.toMap();
    }
    QString title() { return metadata().value(QStringLiteral("xesam:title")).toString(); }
    void assertNoCredential(const QVariantMap &values)
    {
        QStringList texts;
        collectTexts(values, texts);
        for (const QString &t : std::as_const(texts)) {
            QVERIFY2(!t.contains(QStringLiteral("s3cret")), qPrintable(t));
            QVERIFY2(!t.contains(QStringLiteral("/") + kUser + QStringLiteral("/")), qPrintable(t));
            QVERIFY2(!t.contains(QStringLiteral("password")), qPrintable(t));
            QVERIFY2(!t.contains(QStringLiteral("127.0.0.1")) || t.contains(QStringLiteral("/images/clean")),
                     qPrintable(t));
        }
    }

    QVariant volumeOf(const QString &expression)
    {
        return evaluate(topPage(), QStringLiteral("VynVolume.") + expression);
    }
    // What the engine of the controller on screen plays at.
    QVariantMap engine(const QString &controllerExpression)
    {
        return evaluate(topPage(), QStringLiteral("VynVolume.engineLevel(%1)").arg(controllerExpression)).toMap();
    }
    QVariant stored(const QString &key)
    {
        QVariant value;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(dataDir() + QStringLiteral("/vyn_preferences.sqlite"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT value FROM prefs WHERE key = ?"));
                q.addBindValue(key);
                if (q.exec() && q.next())
                    value = q.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return value;
    }

    void backToHome()
    {
        for (int i = 0; i < 5 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press(Qt::Key_Escape, 300);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
    }
    void openLivePreview()
    {
        backToHome();
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        m_livePage = topPage();
        QTRY_VERIFY_WITH_TIMEOUT(m_livePage->property("loadFocused").toBool(), 20000);
        press(Qt::Key_Right);
        QTRY_COMPARE(focused(), QStringLiteral("tv-channel-0"));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool(), kPlayMs);
    }
    void wheel(int notches)
    {
        const QPointF at(m_window.width() / 2.0, m_window.height() / 2.0);
        QWheelEvent event(at, m_window.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&m_window, &event);
    }

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        if (interface == kPlayer)
            m_changed << changed.keys();
    }
    void seeked(qlonglong positionUs) { m_seeked << positionUs; }

    void initTestCase()
    {
        startClean();
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "a session bus (dbus-run-session)");
        // The stand-in answers from its own thread, on its own connection.
        const QString module = QDBusConnection::sessionBus().baseService(); // the module shares it
        m_saver = new StandInScreenSaver;
        m_saver->caller = module;
        m_saver->moveToThread(&m_saverThread);
        m_saverThread.start();
        auto saverBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("vyn-test-saver"));
        QVERIFY(saverBus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), m_saver,
                                        QDBusConnection::ExportAllSlots));
        QVERIFY(saverBus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        m_portal = new StandInPortal;
        m_portal->caller = module;
        m_portal->connectionName = saverBus.name();
        m_portal->moveToThread(&m_saverThread);
        QVERIFY(saverBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal,
                                        QDBusConnection::ExportAllSlots));
        QVERIFY(saverBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("vyn-test-client"));
        QVERIFY(m_client.isConnected());

        const QString live = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        QVERIFY(!live.isEmpty());
        m_server.setAccount(kUser, kPassword);
        for (const auto *name : {"101.ts", "102.ts", "103.ts"})
            m_server.addStreamFile(QStringLiteral("live"), QString::fromLatin1(name), live,
                                   VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        const QString radio = VynTestStreams::path(VynTestStreams::Kind::RadioAac);
        QVERIFY(!radio.isEmpty());
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("801.ts"), radio,
                               VynTestStreams::durationMs(VynTestStreams::Kind::RadioAac));
        QJsonObject station = stream("801", "Station Une");
        station.insert(QStringLiteral("category_id"), QStringLiteral("8"));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                       QJsonObject{{"category_id", "8"}, {"category_name", "Radio FM"}}});
        m_server.setCatalog(
            QStringLiteral("get_live_streams"),
            QJsonArray{stream("101", "Alpha TV"), stream("102", "Beta TV"), stream("103", "Gamma TV"), station});
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("11.mp4"), live);
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Action"}}});
        QVERIFY(m_server.start());
        // The poster's address carries the account, as some servers write them: it must not reach the bus.
        const QString poster =
            m_server.base() + QStringLiteral("/images/poster.png?username=lea&password=s3cret%20pass");
        m_server.setCatalog(QStringLiteral("get_vod_streams"), QJsonArray{QJsonObject{{"stream_id", 11},
                                                                                      {"name", "Le Long Voyage"},
                                                                                      {"category_id", "1"},
                                                                                      {"stream_icon", poster},
                                                                                      {"added", "10"},
                                                                                      {"container_extension", "mp4"}}});
        startOnHome();
        const QString plain = QStringLiteral("org.mpris.MediaPlayer2.vynplayer");
        m_mpris = m_client.interface()->serviceOwner(plain).value() == module
                      ? plain
                      : plain + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
        QCOMPARE(m_client.interface()->serviceOwner(m_mpris).value(), module);
        QVERIFY(m_client.connect(m_mpris, kMprisPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"), this,
                                 SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(
            m_client.connect(m_mpris, kMprisPath, kPlayer, QStringLiteral("Seeked"), this, SLOT(seeked(qlonglong))));
        enterXtreamPlaylist(kUser, kPassword);
    }

    void cleanupTestCase()
    {
        m_saverThread.quit();
        m_saverThread.wait();
        delete m_saver;
        delete m_portal;
    }

    // Nothing plays: the desktop is free to blank; the media controls say so.
    void idleHoldsNothing()
    {
        backToHome();
        QVERIFY(m_saver->held().isEmpty());
        QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
        QCOMPARE(call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                      {QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")})
                     .arguments()
                     .value(0)
                     .value<QDBusVariant>()
                     .variant()
                     .toString(),
                 QStringLiteral("VYN Player"));
    }

    // The preview holds the screen while it plays and gives it back on pause; the full-screen
    // player takes the keys, the wheel and the media controls' volume, which the engine hears.
    void liveVolumeAndScreenSaver()
    {
        openLivePreview();
        QTRY_COMPARE_WITH_TIMEOUT(m_saver->held().size(), 1, 10000);
        // The portal's idle (8) and suspend (4) flags: one request for both.
        QTRY_COMPARE(m_portal->held(), QList<uint>{12});
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        QCOMPARE(title(), QStringLiteral("Alpha TV"));
        for (const QString &t : m_saver->texts())
            QVERIFY2(!t.contains(QStringLiteral("s3cret")) && !t.contains(QStringLiteral("http")), qPrintable(t));

        goToFullscreen();
        const QString controller = QStringLiteral("playerState.controller");
        QTRY_COMPARE(engine(controller).value(QStringLiteral("volume")).toDouble(), 100.0);

        struct Step
        {
            const char *what;
            std::function<void()> act;
            int level;
            bool muted;
        };
        const QList<Step> steps{
            {"minus", [this] { press(Qt::Key_Minus); }, 95, false},
            {"keypad minus", [this] { QTest::keyClick(&m_window, Qt::Key_Minus, Qt::KeypadModifier); }, 90, false},
            {"plus", [this] { press(Qt::Key_Plus); }, 95, false},
            {"volume down key", [this] { press(Qt::Key_VolumeDown); }, 90, false},
            {"wheel down two notches", [this] { wheel(-2); }, 80, false},
            {"wheel up", [this] { wheel(1); }, 85, false},
            {"M mutes", [this] { press(Qt::Key_M); }, 85, true},
            {"minus keeps it muted", [this] { press(Qt::Key_Minus); }, 80, true},
            {"plus unmutes", [this] { press(Qt::Key_Plus); }, 85, false},
            {"mute key", [this] { press(Qt::Key_VolumeMute); }, 85, true},
            {"mute key again", [this] { press(Qt::Key_VolumeMute); }, 85, false},
        };
        for (const Step &s : steps) {
            s.act();
            QTRY_COMPARE_WITH_TIMEOUT(engine(controller).value(QStringLiteral("muted")).toBool(), s.muted, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(engine(controller).value(QStringLiteral("volume")).toDouble(), double(s.level),
                                      5000);
            QVERIFY2(volumeOf(QStringLiteral("level")).toInt() == s.level, s.what);
            QVERIFY2(stored(QStringLiteral("vyn_volume")).toDouble() == s.level, s.what);
            QVERIFY2(stored(QStringLiteral("vyn_muted")).toBool() == s.muted, s.what);
        }
        // Each change shows the indicator at once (it goes a second later).
        QTest::keyClick(&m_window, Qt::Key_Plus);
        QVERIFY(item(QStringLiteral("volume-indicator"))->isVisible());
        QCOMPARE(item(QStringLiteral("volume-indicator-text"))->property("text").toString(), QStringLiteral("90 %"));
        shoot(QStringLiteral("desktop-volume-indicator"));

        // The volume control of the row: reached with the arrows, Up and Down step, OK mutes.
        press(Qt::Key_Down);
        QTRY_COMPARE(focused(), QStringLiteral("player-play-pause"));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("player-volume"));
        press(Qt::Key_Up);
        QTRY_COMPARE(volumeOf(QStringLiteral("level")).toInt(), 95);
        press(Qt::Key_Down);
        QTRY_COMPARE(volumeOf(QStringLiteral("level")).toInt(), 90);
        QCOMPARE(focused(), QStringLiteral("player-volume"));
        press(Qt::Key_Return);
        QTRY_COMPARE(engine(controller).value(QStringLiteral("muted")).toBool(), true);
        press(Qt::Key_Return);
        QTRY_COMPARE(engine(controller).value(QStringLiteral("muted")).toBool(), false);
        shoot(QStringLiteral("desktop-volume-control"));

        // The media controls' volume is the same level.
        m_changed.clear();
        QTRY_COMPARE(property(QStringLiteral("Volume")).toDouble(), 0.9);
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.5))});
        QTRY_COMPARE(engine(controller).value(QStringLiteral("volume")).toDouble(), 50.0);
        QCOMPARE(stored(QStringLiteral("vyn_volume")).toDouble(), 50.0);
        QTRY_VERIFY(m_changed.contains(QStringLiteral("Volume")));
    }

    // Next zaps (one screensaver hold before and after), PlayPause pauses and gives the screen back.
    void mediaControlsDriveTheLivePlayer()
    {
        QCOMPARE(topName(), QStringLiteral("fullscreen-player"));
        QVariantMap before = metadata();
        assertNoCredential(before);
        m_changed.clear();
        call(kPlayer, QStringLiteral("Next"));
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("Beta TV"), kPlayMs);
        QTRY_VERIFY(m_changed.contains(QStringLiteral("Metadata")));
        QVERIFY(metadata().value(QStringLiteral("mpris:trackid")) != before.value(QStringLiteral("mpris:trackid")));
        QTRY_COMPARE_WITH_TIMEOUT(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"),
                                  kPlayMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_saver->held().size(), 1, 10000);
        // A new channel's player starts at the user's level.
        QTRY_COMPARE(engine(QStringLiteral("playerState.controller")).value(QStringLiteral("volume")).toDouble(), 50.0);
        assertNoCredential(metadata());

        call(kPlayer, QStringLiteral("PlayPause"));
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        QTRY_VERIFY(m_saver->held().isEmpty());
        QTRY_VERIFY(m_portal->held().isEmpty());
        QTRY_VERIFY(m_changed.contains(QStringLiteral("PlaybackStatus")));
        // The keyboard's media key does the same, with the focus anywhere in the window.
        mediaKey(Qt::Key_MediaTogglePlayPause);
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        QTRY_COMPARE(m_saver->held().size(), 1);
        mediaKey(Qt::Key_MediaPrevious);
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("Alpha TV"), kPlayMs);

        // Stop leaves the player; leaving the live page ends the preview: nothing is held.
        call(kPlayer, QStringLiteral("Stop"));
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        backToHome();
        QTRY_VERIFY(m_saver->held().isEmpty());
        QTRY_VERIFY(m_portal->held().isEmpty());
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
    }

    // Sound alone keeps the machine awake but lets the screen blank: the portal's suspend flag only,
    // nothing asked of the screensaver.
    void radioHoldsSuspendOnly()
    {
        backToHome();
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("RADIO"), 4));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("radio-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        QTRY_VERIFY(settled());
        press(Qt::Key_Right);
        QTRY_COMPARE(focused(), QStringLiteral("radio-station-0"));
        const int inhibits = m_saver->inhibits();
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(topPage(), QStringLiteral("radioState.playing")).toBool(), kPlayMs);
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        QCOMPARE(title(), QStringLiteral("Station Une"));
        QTRY_COMPARE(m_portal->held(), QList<uint>{4});
        QVERIFY(m_saver->held().isEmpty());
        QCOMPARE(m_saver->inhibits(), inhibits);
        // The station's player plays at the user's level.
        QTRY_COMPARE(engine(QStringLiteral("radioState.controller")).value(QStringLiteral("volume")).toDouble(), 50.0);
        call(kPlayer, QStringLiteral("PlayPause"));
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        QTRY_VERIFY(m_portal->held().isEmpty());
        backToHome();
    }

    // A film: its length and position, Seek, and a poster whose address carries the account stays
    // off the bus.
    void filmSeeksFromTheMediaControls()
    {
        backToHome();
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("FILMS"), 4));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("films-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        QTRY_VERIFY(settled());
        press(Qt::Key_Right);
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(topPage(), QStringLiteral("playerState.ready")).toBool(), kPlayMs);
        QTRY_COMPARE_WITH_TIMEOUT(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"),
                                  kPlayMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_saver->held().size(), 1, 10000);
        QTRY_VERIFY(metadata().value(QStringLiteral("mpris:length")).toLongLong() > 60'000'000);
        const QVariantMap meta = metadata();
        QCOMPARE(meta.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Le Long Voyage"));
        QVERIFY(!meta.contains(QStringLiteral("mpris:artUrl")));
        assertNoCredential(meta);
        QCOMPARE(property(QStringLiteral("CanSeek")).toBool(), true);
        QCOMPARE(engine(QStringLiteral("playerState.controller")).value(QStringLiteral("volume")).toDouble(), 50.0);

        const qlonglong at = property(QStringLiteral("Position")).toLongLong();
        m_seeked.clear();
        call(kPlayer, QStringLiteral("Seek"), {QVariant::fromValue(qlonglong(30'000'000))});
        QTRY_VERIFY_WITH_TIMEOUT(property(QStringLiteral("Position")).toLongLong() >= at + 25'000'000, 20000);
        QTRY_VERIFY(!m_seeked.isEmpty());
        QVERIFY(m_seeked.constLast() >= at + 25'000'000);

        call(kPlayer, QStringLiteral("Pause"));
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        QTRY_VERIFY(m_saver->held().isEmpty());
        call(kPlayer, QStringLiteral("Play"));
        QTRY_COMPARE(m_saver->held().size(), 1);
        press(Qt::Key_Escape);
        QTRY_COMPARE(topName(), QStringLiteral("films-page"));
        QTRY_VERIFY(m_saver->held().isEmpty());
    }

    // Quit from the media controls asks the same question as the home; once it is answered, the
    // program gives back every cookie it was granted.
    void quitLeavesNothingHeld()
    {
        openLivePreview();
        QTRY_COMPARE_WITH_TIMEOUT(m_saver->held().size(), 1, 10000);
        call(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Quit"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("dialog-scope")), 10000);
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("QUITTER"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!m_window.isVisible());
        QTRY_VERIFY(m_saver->held().isEmpty());
        QTRY_VERIFY(m_portal->held().isEmpty());
        QVERIFY(m_saver->inhibits() >= 4);
    }

private:
    // A key that has no text (QTest only types keys with one), as a keyboard's media key arrives.
    void mediaKey(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_window, &release);
    }
    void goToFullscreen()
    {
        QVERIFY(item(QStringLiteral("tv-preview-fullscreen")));
        for (int i = 0; i < 8 && focused() != QLatin1String("tv-preview-fullscreen"); ++i)
            press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("tv-preview-fullscreen"));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), 10000);
        QTRY_VERIFY(settled());
    }
};

QTEST_MAIN(TstDesktopE2e)
#include "tst_desktop_e2e.moc"
