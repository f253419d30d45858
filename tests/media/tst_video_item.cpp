// The video view in a real (offscreen) Qt Quick window: picture, fits and subtitle line.
#include "vyn_media_test_setup.h"
#include "vyn_player_controller.h"
#include "vyn_tracks.h"
#include "vyn_video_item.h"
#include "vyn_video_output.h"
#include "vyn_media_qml.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QCoroTask>
#include <QQuickWindow>
#include <QTest>

class TestVideoItem : public QObject
{
    Q_OBJECT

    static int colourfulPixels(const QImage &image, const QRect &area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) + qGreen(p) + qBlue(p) > 60)
                    ++count;
            }
        return count;
    }

private slots:
    void initTestCase() { vynMediaTestInit(); }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void placeFrame_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("source");
        // A 1280x720 frame in a 400x400 view.
        QTest::newRow("contain: letterboxed, centred") << int(VynVideoItem::Contain) << QRectF(0, 87.5, 400, 225) << QRectF(0, 0, 1280, 720);
        QTest::newRow("cover: fills, sides cropped") << int(VynVideoItem::Cover) << QRectF(0, 0, 400, 400) << QRectF(280, 0, 720, 720);
        QTest::newRow("fill: stretched") << int(VynVideoItem::Fill) << QRectF(0, 0, 400, 400) << QRectF(0, 0, 1280, 720);
    }
    void placeFrame()
    {
        QFETCH(int, fit);
        QFETCH(QRectF, target);
        QFETCH(QRectF, source);
        QRectF t, s;
        VynVideoItem::placeFrame(VynVideoItem::Fit(fit), QSizeF(1280, 720), QRectF(0, 0, 400, 400), &t, &s);
        QCOMPARE(t, target);
        QCOMPARE(s, source);
    }

    void registeredForQml()
    {
        vynRegisterMediaQmlTypes();
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile)));
        vynWait(c.initialize());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Vyn
            VynVideoView {
                property PlayerController source: null
                controller: source
                fit: VynVideoView.Cover
                readonly property real seconds: source ? source.status.durationMs / 1000 : -1
                readonly property bool initialised: source ? source.status.initialized : false
            })", QUrl());
        std::unique_ptr<QObject> view(component.createWithInitialProperties({{"source", QVariant::fromValue(&c)}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("initialised").toBool(), true);
        QVERIFY(qAbs(view->property("seconds").toDouble() - 3.0) < 0.2);
        auto *item = qobject_cast<VynVideoItem *>(view.get());
        QVERIFY(item);
        QCOMPARE(item->fit(), VynVideoItem::Cover);
        QCOMPARE(item->controller(), &c);
        vynWait(c.dispose());
    }

    void showsThePictureAndTheSubtitleLine()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::FilmTwoLanguages)));
        vynWait(c.initialize());
        VynTracks tracks(&c, {}, [] { return VynTrackPreferences{"fr", "en"}; });
        vynWait(tracks.preferences());
        vynWait(c.play());

        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(640, 360);
        auto *item = new VynVideoItem(window.contentItem());
        item->setSize(QSizeF(640, 360));
        item->setController(&c);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(item->hasFrame(), kVynPlayerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(item->subtitleText(), QString("Hello"), kVynPlayerWaitMs);
        QTest::qWait(200);

        const QImage shot = window.grabWindow();
        QVERIFY(!shot.isNull());
        shot.save(QStringLiteral(VYN_BINARY_DIR "/media-view-screenshot.png"));
        // 320x240 picture contained in 640x360: 480x360 in the middle, black bars at the sides.
        QVERIFY2(colourfulPixels(shot, QRect(100, 20, 440, 200)) > 500, "the picture is shown");
        QCOMPARE(colourfulPixels(shot, QRect(0, 0, 70, 360)), 0);
        // The subtitle line: white text on a dark box near the bottom.
        int white = 0;
        for (int y = 300; y < 336; ++y)
            for (int x = 250; x < 390; ++x)
                white += shot.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        QVERIFY2(white > 20, qPrintable(QString::number(white)));

        item->setFit(VynVideoItem::Fill);
        QTest::qWait(100);
        const QImage filled = window.grabWindow();
        QVERIFY(colourfulPixels(filled, QRect(0, 0, 70, 200)) > 50); // no more bars

        vynWait(c.dispose());
        QTRY_VERIFY_WITH_TIMEOUT(!item->output(), kVynPlayerWaitMs);
    }

    // A width whose rows are not 64-byte aligned: every row must land where it belongs (a stride mismatch
    // shears the picture and writes past the frame buffer).
    void oddWidthFramesKeepTheirRows()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::OddWidthStripe)));
        vynWait(c.initialize());
        vynWait(c.play());
        QQuickWindow window;
        window.resize(854, 480);
        auto *item = new VynVideoItem(window.contentItem());
        item->setSize(QSizeF(854, 480));
        item->setController(&c);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(item->output() && item->output()->frameCount() > 10, kVynPlayerWaitMs);

        const QImage frame = item->output()->latestFrame();
        QCOMPARE(frame.size(), QSize(854, 480));
        for (int y : {2, 240, 477}) {
            QVERIFY2(qGray(frame.pixel(6, y)) > 200, qPrintable(QStringLiteral("stripe missing on row %1").arg(y)));
            QVERIFY2(qGray(frame.pixel(60, y)) < 40, qPrintable(QStringLiteral("stray light on row %1").arg(y)));
        }
        vynWait(c.dispose());
    }

    // Frames are made at the size views show them at, in the picture's shape: a contained view gets the
    // fitted size, a cropping one the size that covers it, never more than the picture's own; no view
    // size yet leaves the picture's own.
    void renderSize_data()
    {
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("crops");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("1080p in a 720p view") << QSize(1920, 1080) << QSize(1280, 720) << false << QSize(1280, 720);
        QTest::newRow("4:3 contained in 16:9") << QSize(1440, 1080) << QSize(1280, 720) << false << QSize(960, 720);
        QTest::newRow("4:3 covering 16:9") << QSize(1440, 1080) << QSize(1280, 720) << true << QSize(1280, 960);
        QTest::newRow("never enlarged") << QSize(640, 360) << QSize(1280, 720) << false << QSize(640, 360);
        QTest::newRow("odd width preview") << QSize(854, 480) << QSize(427, 240) << false << QSize(427, 240);
        QTest::newRow("no view size yet") << QSize(854, 480) << QSize() << false << QSize(854, 480);
    }
    void renderSize()
    {
        QFETCH(QSize, video);
        QFETCH(QSize, pixels);
        QFETCH(bool, crops);
        QFETCH(QSize, expected);
        QCOMPARE(VynVideoOutput::renderSize(video, pixels, crops), expected);
    }

    // A small view (the preview) gets small frames, the picture still where it belongs; a larger view
    // of the same output raises the size, and its leaving lowers it again.
    void framesFollowTheLargestView()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::OddWidthStripe)));
        vynWait(c.initialize());
        vynWait(c.play());
        QQuickWindow window;
        window.resize(854, 480);
        auto *small = new VynVideoItem(window.contentItem());
        small->setSize(QSizeF(427, 240));
        small->setController(&c);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal dpr = window.effectiveDevicePixelRatio();
        const QSize smallSize(qRound(427 * dpr), qRound(240 * dpr));
        QTRY_COMPARE_WITH_TIMEOUT(small->output() ? small->output()->latestFrame().size() : QSize(), smallSize,
                                  kVynPlayerWaitMs);
        const QImage frame = small->output()->latestFrame();
        for (int y : {1, frame.height() / 2, frame.height() - 2}) {
            QVERIFY2(qGray(frame.pixel(2, y)) > 200, qPrintable(QStringLiteral("stripe missing on row %1").arg(y)));
            QVERIFY2(qGray(frame.pixel(frame.width() / 2, y)) < 40,
                     qPrintable(QStringLiteral("stray light on row %1").arg(y)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(small->framesShown() > 3, kVynPlayerWaitMs);

        auto *large = new VynVideoItem(window.contentItem());
        large->setSize(QSizeF(854, 480));
        large->setController(&c);
        QTRY_COMPARE_WITH_TIMEOUT(small->output()->latestFrame().size(), QSize(qRound(854 * dpr), qRound(480 * dpr)),
                                  kVynPlayerWaitMs);
        delete large;
        QTRY_COMPARE_WITH_TIMEOUT(small->output()->latestFrame().size(), smallSize, kVynPlayerWaitMs);
        vynWait(c.dispose());
    }
};

QTEST_MAIN(TestVideoItem)
#include "tst_video_item.moc"
