// Which focus stop an arrow reaches, on layouts like the home's: a row of cards over a row of buttons.
#include "vyn_focus_navigator.h"

#include <QTest>

Q_DECLARE_METATYPE(VynDirection)

class TstFocusGeometry : public QObject
{
    Q_OBJECT

    // Four cards 256 wide, 18 apart, at y 250; five buttons below, centred, not aligned with the cards.
    static QList<QRectF> layout()
    {
        QList<QRectF> r;
        for (int i = 0; i < 4; ++i)
            r << QRectF(90 + i * 274, 250, 256, 156);
        const QList<double> widths{150, 200, 126, 156, 124};
        double x = 236;
        for (double w : widths) {
            r << QRectF(x, 424, w, 38);
            x += w + 10;
        }
        return r;
    }

private slots:
    void pick_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<VynDirection>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("TV right to FILMS") << 0 << VynDirection::right << 1;
        QTest::newRow("RADIO right: nothing") << 3 << VynDirection::right << -1;
        QTest::newRow("FILMS left to TV") << 1 << VynDirection::left << 0;
        QTest::newRow("TV up: nothing") << 0 << VynDirection::up << -1;
        QTest::newRow("TV down to the first button under it") << 0 << VynDirection::down << 4;
        QTest::newRow("FILMS down to the button most under it") << 1 << VynDirection::down << 5;
        QTest::newRow("RADIO down to the last button") << 3 << VynDirection::down << 8;
        QTest::newRow("button right to the next button") << 5 << VynDirection::right << 6;
        QTest::newRow("last button right: nothing") << 8 << VynDirection::right << -1;
        QTest::newRow("middle button up to the card above it") << 6 << VynDirection::up << 2;
        QTest::newRow("button down: nothing") << 6 << VynDirection::down << -1;
    }
    void pick()
    {
        QFETCH(int, from);
        QFETCH(VynDirection, direction);
        QFETCH(int, expected);
        QList<QRectF> all = layout();
        const QRectF origin = all.takeAt(from);
        int got = vynPickDirectional(origin, all, direction);
        if (got >= from)
            ++got; // index in the full layout
        QCOMPARE(got, expected);
    }

    void aNearerItemOutOfLineLosesToOneInLine()
    {
        const QRectF from(0, 0, 100, 40);
        // In line but far, against near but well below the row.
        const QList<QRectF> candidates{QRectF(400, 0, 100, 40), QRectF(120, 200, 100, 40)};
        QCOMPARE(vynPickDirectional(from, candidates, VynDirection::right), 0);
    }
};

QTEST_GUILESS_MAIN(TstFocusGeometry)
#include "tst_focus_geometry.moc"
