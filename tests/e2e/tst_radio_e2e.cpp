// The radio as a person uses it with the remote: the RADIO card, a station that plays (its position
// advances), the station made a favourite, Page Down in the station list, and Back to the home; and,
// run again on a machine without any sound device, the page saying so. Also the screenshots of the
// page playing (and without sound) in French, English and Arabic.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {
// Starting a stream on a loaded machine may take long.
constexpr int kPlayMs = 60000;

// No sound output at all: ALSA without a default device (the no-sound run's own configuration).
bool withoutSoundDevice()
{
    return qEnvironmentVariable("ALSA_CONFIG_PATH").endsWith(QLatin1String("no-sound-device.conf"));
}

QJsonObject stream(const QString &id, const QString &name, const QString &category)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""}};
}
} // namespace

class TstRadioE2e : public VynE2eCase
{
    Q_OBJECT


    QVariant radio(const QString &expression)
    {
        auto *page = item(QStringLiteral("radio-page"));
        return page ? vynEvaluate(page, QStringLiteral("radioState.") + expression) : QVariant();
    }
    // The stored list of records of the playlist's source ("history", "favorites"), from the preference file.
    QJsonArray storedList(const QString &name)
    {
        QString value;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(dataDir() + QStringLiteral("/vyn_preferences.sqlite"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT value FROM prefs WHERE key LIKE ?"));
                q.addBindValue(QStringLiteral("vyn_%_") + name);
                if (q.exec() && q.next())
                    value = q.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return QJsonDocument::fromJson(value.toUtf8()).array();
    }
    void openRadioFromHome()
    {
        for (int i = 0; i < 5 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press({Qt::Key_Escape});
            QTest::qWait(300);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("RADIO"), 4));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("radio-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 20000);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("radio-category-0"));
    }
    void setLanguage(const QString &code)
    {
        vynEvaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(code));
        QTRY_COMPARE(vynEvaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), code);
    }

private slots:
    void initTestCase()
    {
        startClean();
        // A television category, two radio-looking ones and one of news; the stations' streams carry
        // sound only, sent as live radio at real-time pace.
        const QString aac = VynTestStreams::path(VynTestStreams::Kind::RadioAac);
        const QString mp3 = VynTestStreams::path(VynTestStreams::Kind::RadioMp3);
        const QString tv = VynTestStreams::path(VynTestStreams::Kind::Live360p);
        QVERIFY(!aac.isEmpty() && !mp3.isEmpty() && !tv.isEmpty());
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("pass"));
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("101.ts"), tv,
                               VynTestStreams::durationMs(VynTestStreams::Kind::Live360p));
        QJsonArray streams{stream("101", "Alpha TV", "1")};
        for (int i = 0; i < 12; ++i) {
            const QString id = QString::number(801 + i);
            streams.append(stream(id, QStringLiteral("Station %1").arg(i + 1, 2, 10, QChar(u'0')), i < 10 ? "8" : "9"));
            const bool mp3Station = i % 2;
            m_server.addStreamFile(QStringLiteral("live"), id + QStringLiteral(".ts"), mp3Station ? mp3 : aac,
                                   VynTestStreams::durationMs(mp3Station ? VynTestStreams::Kind::RadioMp3
                                                                         : VynTestStreams::Kind::RadioAac));
        }
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                       QJsonObject{{"category_id", "8"}, {"category_name", "Radio FM"}},
                                       QJsonObject{{"category_id", "9"}, {"category_name", "Music Hits"}}});
        m_server.setCatalog(QStringLiteral("get_live_streams"), streams);
        for (const auto *action : {"get_vod_categories", "get_vod_streams", "get_series_categories", "get_series"})
            m_server.setCatalog(QString::fromLatin1(action), QJsonArray{});
        QVERIFY(m_server.start());

        startOnHome();
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("pass"));
        QTRY_VERIFY(QFile::exists(dataDir() + QStringLiteral("/vyn_live_cache.json")));
    }

    // RADIO card → a station plays → favourite → Back.
    void stationPlaysAndBecomesAFavourite()
    {
        if (withoutSoundDevice())
            QSKIP("needs a sound output");
        openRadioFromHome();
        if (QTest::currentTestFailed())
            return;
        // Only the radio-looking categories, each with its stations.
        QCOMPARE(radio(QStringLiteral("categories.rowCount()")).toInt(), 3);
        QCOMPARE(text(QStringLiteral("radio-visible-count")), QStringLiteral("12"));
        QCOMPARE(text(QStringLiteral("radio-state")), QStringLiteral("OK sur une station pour écouter"));

        // Page Down and Page Up move a page at a time in the station list, and start nothing.
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("radio-station-0"));
        press({Qt::Key_PageDown});
        QVERIFY2(focused().startsWith(QStringLiteral("radio-station-")) && focused() != QLatin1String("radio-station-0"),
                 qPrintable(focused()));
        press({Qt::Key_PageUp});
        QCOMPARE(focused(), QStringLiteral("radio-station-0"));
        QVERIFY(!radio(QStringLiteral("starting")).toBool());
        QCOMPARE(radio(QStringLiteral("controller")).value<QObject *>(), nullptr);

        // OK on the second station: it plays and its position advances.
        press({Qt::Key_Down, Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(radio(QStringLiteral("playing")).toBool(), kPlayMs);
        QCOMPARE(radio(QStringLiteral("currentName")).toString(), QStringLiteral("Station 02"));
        QCOMPARE(text(QStringLiteral("radio-station-name")), QStringLiteral("Station 02"));
        QCOMPARE(text(QStringLiteral("radio-state")), QStringLiteral("EN LECTURE"));
        const qint64 start = radio(QStringLiteral("controller.status.positionMs")).toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(radio(QStringLiteral("controller.status.positionMs")).toLongLong() >= start + 1500, 10000);
        QVERIFY(radio(QStringLiteral("statusText")).toString().isEmpty());
        // Recorded in the history once it started.
        QTRY_VERIFY(!storedList(QStringLiteral("history")).isEmpty());
        const QJsonObject record = storedList(QStringLiteral("history")).first().toObject();
        QCOMPARE(record.value(u"kind").toString(), QStringLiteral("RADIO"));
        QCOMPARE(record.value(u"id").toString(), QStringLiteral("802"));
        QCOMPARE(record.value(u"title").toString(), QStringLiteral("Station 02"));
        for (const auto *code : {"fr", "en", "ar"}) {
            setLanguage(QString::fromLatin1(code));
            shoot(QStringLiteral("radio-playing-") + QString::fromLatin1(code));
        }
        setLanguage(QStringLiteral("fr"));
        QCOMPARE(focused(), QStringLiteral("radio-station-1"));

        // Another category keeps the station playing in the panel.
        press({Qt::Key_Left});
        QVERIFY(walkTo(Qt::Key_Down, QStringLiteral("radio-category-2"), 3));
        press({Qt::Key_Return});
        QTRY_COMPARE(text(QStringLiteral("radio-visible-count")), QStringLiteral("2"));
        QVERIFY(radio(QStringLiteral("playing")).toBool());
        QCOMPARE(text(QStringLiteral("radio-station-name")), QStringLiteral("Station 02"));

        // The favourite button, reached with the arrows.
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("radio-station-0"));
        press({Qt::Key_Right});
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("radio-favorite"), 3));
        QVERIFY(!radio(QStringLiteral("currentFavorite")).toBool());
        press({Qt::Key_Return});
        QTRY_VERIFY(radio(QStringLiteral("currentFavorite")).toBool());
        QTRY_VERIFY(!storedList(QStringLiteral("favorites")).isEmpty());
        const QJsonObject favourite = storedList(QStringLiteral("favorites")).first().toObject();
        QCOMPARE(favourite.value(u"kind").toString(), QStringLiteral("RADIO"));
        QCOMPARE(favourite.value(u"id").toString(), QStringLiteral("802"));

        // Space pauses and plays with the focus on the favourite button, which stays as it is.
        QCOMPARE(focused(), QStringLiteral("radio-favorite"));
        press({Qt::Key_Space});
        QTRY_VERIFY(!radio(QStringLiteral("playing")).toBool());
        QVERIFY(radio(QStringLiteral("currentFavorite")).toBool());
        press({Qt::Key_Space});
        QTRY_VERIFY(radio(QStringLiteral("playing")).toBool());
        QVERIFY(radio(QStringLiteral("currentFavorite")).toBool());

        // Pause and play again with the button beside it.
        press({Qt::Key_Left});
        QCOMPARE(focused(), QStringLiteral("radio-playpause"));
        press({Qt::Key_Return});
        QTRY_VERIFY(!radio(QStringLiteral("playing")).toBool());
        QTRY_COMPARE(text(QStringLiteral("radio-state")), QStringLiteral("OK sur une station pour écouter"));
        press({Qt::Key_Return});
        QTRY_VERIFY(radio(QStringLiteral("playing")).toBool());

        // Back: the home, and the station's player is gone.
        QPointer<QObject> controller = radio(QStringLiteral("controller")).value<QObject *>();
        QVERIFY(controller);
        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY_WITH_TIMEOUT(!controller, 10000);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!focused().isEmpty());
    }

    // Without any sound output the page says so under the station, at once: no spinner, no "playing".
    void stationWithoutSoundOutput()
    {
        if (!withoutSoundDevice())
            QSKIP("runs as tst_radio_e2e_no_sound, with no sound device");
        openRadioFromHome();
        if (QTest::currentTestFailed())
            return;
        press({Qt::Key_Right, Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(text(QStringLiteral("radio-status")),
                                  QStringLiteral("Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée"), 15000);
        QVERIFY(!item(QStringLiteral("radio-starting")));
        QCOMPARE(text(QStringLiteral("radio-state")), QStringLiteral("OK sur une station pour écouter"));
        QCOMPARE(radio(QStringLiteral("controller")).value<QObject *>(), nullptr);
        QCOMPARE(focused(), QStringLiteral("radio-station-0"));
        for (const auto *code : {"fr", "en", "ar"}) {
            setLanguage(QString::fromLatin1(code));
            shoot(QStringLiteral("radio-no-sound-") + QString::fromLatin1(code));
        }
        setLanguage(QStringLiteral("fr"));
        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
    }
};

QTEST_MAIN(TstRadioE2e)
#include "tst_radio_e2e.moc"
