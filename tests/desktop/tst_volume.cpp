// The shared volume over a real preference file: steps, mute, the keys and the wheel, kept for the
// next start; and which picture addresses the media controls may show.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_mpris.h"
#include "vyn_redact.h"
#include "vyn_volume.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

class TstVolume : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_service = QStringLiteral("VYN Player test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    std::unique_ptr<VynLibrary> open()
    {
        auto library =
            std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("vyn_preferences.sqlite")), m_service);
        vynWaitFor(library->init());
        return library;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keysWheelAndMuteAreKeptForTheNextStart()
    {
        {
            auto library = open();
            VynVolume volume(library.get());
            QCOMPARE(volume.level(), 100);
            QVERIFY(!volume.muted());
            struct Step
            {
                const char *what;
                int key;
                QString text;
                int wheel;
                int level;
                bool muted;
            };
            const QList<Step> steps{
                {"minus", Qt::Key_Minus, QStringLiteral("-"), 0, 95, false},
                {"plus at the top stays", Qt::Key_Plus, QStringLiteral("+"), 0, 100, false},
                {"plus typed as shift =", Qt::Key_Equal, QStringLiteral("+"), 0, 100, false},
                {"volume down", Qt::Key_VolumeDown, QString(), 0, 95, false},
                {"three notches down", 0, QString(), -360, 80, false},
                {"half a notch does nothing yet", 0, QString(), -60, 80, false},
                {"the other half steps", 0, QString(), -60, 75, false},
                {"M mutes", Qt::Key_M, QStringLiteral("m"), 0, 75, true},
                {"down stays muted", Qt::Key_Minus, QStringLiteral("-"), 0, 70, true},
                {"up unmutes", Qt::Key_Plus, QStringLiteral("+"), 0, 75, false},
                {"mute key", Qt::Key_VolumeMute, QString(), 0, 75, true},
            };
            for (const Step &s : steps) {
                if (s.wheel)
                    volume.wheel(s.wheel);
                else
                    QVERIFY2(volume.key(s.key, s.text), s.what);
                QVERIFY2(volume.level() == s.level, s.what);
                QVERIFY2(volume.muted() == s.muted, s.what);
                QVERIFY2(library->prefs().real(QStringLiteral("vyn_volume")).value_or(-1) == s.level, s.what);
                QVERIFY2(library->prefs().boolean(QStringLiteral("vyn_muted")).value_or(!s.muted) == s.muted, s.what);
            }
            QVERIFY(!volume.key(Qt::Key_A, QStringLiteral("a")));
            QVERIFY(!volume.key(Qt::Key_Up, QString()));
            QCOMPARE(volume.heard(), 0);
        }
        // The next start reads what was left.
        auto library = open();
        VynVolume volume(library.get());
        QCOMPARE(volume.level(), 75);
        QVERIFY(volume.muted());
        // A level from a hand-edited file is brought back into range.
        library->prefs().setDouble(QStringLiteral("vyn_volume"), 250);
        VynVolume clamped(library.get());
        QCOMPARE(clamped.level(), 100);
    }

    void onlyAddressesWithoutCredentialsReachTheBus_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("shown");
        QTest::newRow("plain picture") << "http://img.example.net/logos/alpha.png" << true;
        QTest::newRow("https picture") << "https://img.example.net/p/1.jpg" << true;
        QTest::newRow("user info") << "http://lea:s3cret@img.example.net/p/1.jpg" << false;
        QTest::newRow("password in the query") << "http://img.example.net/p.png?username=lea&password=s3cret" << false;
        QTest::newRow("Xtream path") << "http://tv.example.net/movie/lea/s3cret/11.jpg" << false;
        QTest::newRow("a configured secret in the path") << "http://tv.example.net/hls/lea-box/s3cret/1.png" << false;
        QTest::newRow("stored with placeholders") << "http://tv.example.net/images/%7Bu%7D/1.png" << false;
        QTest::newRow("a local file") << "file:///home/lea/poster.png" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyAddressesWithoutCredentialsReachTheBus()
    {
        QFETCH(QString, url);
        QFETCH(bool, shown);
        vynSetRedactedSecrets({QStringLiteral("lea-box"), QStringLiteral("s3cret")});
        QCOMPARE(VynMpris::publicArtUrl(url), shown ? url : QString());
    }
};

QTEST_MAIN(TstVolume)
#include "tst_volume.moc"
