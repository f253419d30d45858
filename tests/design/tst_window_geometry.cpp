// The window's size rules: the factor the interface is drawn at, where a remembered window opens on
// the screens present, and what a desktop's animation setting says.
#include "vyn_motion.h"
#include "vyn_window_geometry.h"

#include <QDBusVariant>
#include <QTest>

class TstWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void interfaceScale_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSizeF>("logical");
        QTest::newRow("the size the pages are laid out for") << QSizeF(1280, 720) << 1.0 << QSizeF(1280, 720);
        QTest::newRow("full HD draws it half as large again") << QSizeF(1920, 1080) << 1.5 << QSizeF(1280, 720);
        QTest::newRow("4K draws it three times as large") << QSizeF(3840, 2160) << 3.0 << QSizeF(1280, 720);
        QTest::newRow("wider than 16:9 gets more logical width")
            << QSizeF(2560, 1080) << 1.5 << QSizeF(2560 / 1.5, 720);
        QTest::newRow("small window stops at the readable minimum")
            << QSizeF(800, 450) << 0.75 << QSizeF(800 / 0.75, 600);
        QTest::newRow("narrow tall window keeps a usable width")
            << QSizeF(600, 1000) << 0.75 << QSizeF(800, 1000 / 0.75);
        QTest::newRow("narrow but high follows the width") << QSizeF(1000, 1400) << 1.25 << QSizeF(800, 1120);
        QTest::newRow("no size yet") << QSizeF(0, 0) << 1.0 << QSizeF(0, 0);
    }
    void interfaceScale()
    {
        QFETCH(QSizeF, window);
        QFETCH(double, scale);
        QFETCH(QSizeF, logical);
        const double got = vynInterfaceScale(window);
        QCOMPARE(got, scale);
        QCOMPARE(window / got, logical);
        // Every window the player allows leaves the pages at least the room they lay out in.
        if (window.width() >= kVynMinimumWindowSize.width() && window.height() >= kVynMinimumWindowSize.height()) {
            QVERIFY(window.width() / got >= kVynNarrowestLogicalWidth - 1e-9);
            QVERIFY(window.height() / got >= 600 - 1e-9);
        }
    }

    void placeWindow_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");
        const QRect full(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024);
        QTest::newRow("on its screen: as it was")
            << QRect(100, 80, 1280, 720) << QList<QRect>{full} << QRect(100, 80, 1280, 720);
        QTest::newRow("on the second screen: stays there")
            << QRect(2000, 100, 1000, 600) << QList<QRect>{full, right} << QRect(2000, 100, 1000, 600);
        QTest::newRow("second screen gone: centred on the first")
            << QRect(2000, 100, 1000, 600) << QList<QRect>{full} << QRect(460, 240, 1000, 600);
        QTest::newRow("larger than its screen now: shrunk to it")
            << QRect(1920, 0, 1920, 1080) << QList<QRect>{full, right} << QRect(1920, 0, 1280, 1024);
        QTest::newRow("hanging over the right edge: moved in")
            << QRect(1500, 300, 1280, 720) << QList<QRect>{full} << QRect(640, 300, 1280, 720);
        QTest::newRow("title bar above the screen: centred")
            << QRect(300, -400, 800, 500) << QList<QRect>{full} << QRect(560, 290, 800, 500);
        QTest::newRow("smaller than the minimum: grown to it")
            << QRect(100, 100, 200, 100) << QList<QRect>{full} << QRect(100, 100, 600, 450);
        QTest::newRow("nothing remembered") << QRect() << QList<QRect>{full} << QRect();
    }
    void placeWindow()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        QCOMPARE(vynPlaceWindow(saved, screens, kVynMinimumWindowSize), placed);
    }

    void desktopAnimationSettings_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("reduced"); // -1: says nothing
        const QString gnome = QStringLiteral("org.gnome.desktop.interface");
        const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");
        const QString animations = QStringLiteral("enable-animations");
        const QString factor = QStringLiteral("AnimationDurationFactor");
        QTest::newRow("GNOME animations off") << gnome << animations << QVariant(false) << 1;
        QTest::newRow("GNOME animations on") << gnome << animations << QVariant(true) << 0;
        QTest::newRow("wrapped twice, as the portal's Read answers")
            << gnome << animations << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(false)))) << 1;
        QTest::newRow("KDE speed factor 0: no animation") << kde << factor << QVariant(0.0) << 1;
        QTest::newRow("KDE speed factor 0.5: faster ones") << kde << factor << QVariant(0.5) << 0;
        QTest::newRow("another GNOME setting") << gnome << QStringLiteral("color-scheme") << QVariant(1u) << -1;
        QTest::newRow("GNOME value of a wrong type") << gnome << animations << QVariant(QStringLiteral("no")) << -1;
    }
    void desktopAnimationSettings()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, reduced);
        const auto says = VynMotion::reducedBy(group, key, value);
        QCOMPARE(says.has_value(), reduced >= 0);
        if (says)
            QCOMPARE(*says, reduced == 1);
    }
};

QTEST_GUILESS_MAIN(TstWindowGeometry)
#include "tst_window_geometry.moc"
