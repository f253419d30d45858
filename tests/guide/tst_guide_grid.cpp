// The programme grid's cells and focus: the programmes a stretch of time shows per channel (one
// empty cell for a channel without any), and the arrows' moves: by programme along a channel, by
// channel keeping the time the focus was at, clamped at the edges.
#include "vyn_guide_grid.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
qint64 at(const char *hhmm)
{
    return QDateTime(QDate(2026, 12, 15), QTime::fromString(QString::fromLatin1(hhmm), u"HH:mm"_s), QTimeZone::utc())
        .toMSecsSinceEpoch();
}

VynGuideTable table()
{
    VynGuideTable t;
    const auto add = [&](const char *key, const char *from, const char *to, const char *title) {
        t.programmes[QString::fromLatin1(key)].append(VynProgramme{at(from), at(to), QString::fromUtf8(title)});
    };
    add("a", "20:00", "20:30", "A1");
    add("a", "20:30", "21:30", "A2");
    add("a", "21:30", "22:00", "A3");
    add("b", "19:00", "20:45", "B1");
    add("b", "20:45", "21:00", "B2");
    add("b", "21:00", "23:00", "B3");
    add("d", "23:00", "23:30", "Demain"); // outside the window
    add("e", "20:00", "20:30", "E1");
    add("e", "21:00", "21:30", "E2"); // a hole before it
    t.finish();
    return t;
}

QStringList titles(const QList<VynGuideCell> &cells)
{
    QStringList out;
    for (const auto &c : cells)
        out << (c.index < 0 ? u"—"_s : c.title);
    return out;
}
} // namespace

class TstGuideGrid : public QObject
{
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void moves();
};

void TstGuideGrid::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the window") << 0 << u"20:00"_s << u"22:00"_s << QStringList{u"A1"_s, u"A2"_s, u"A3"_s};
    QTest::newRow("inside one programme") << 0 << u"20:40"_s << u"21:00"_s << QStringList{u"A2"_s};
    QTest::newRow("a programme begun before the window")
        << 1 << u"20:00"_s << u"22:00"_s << QStringList{u"B1"_s, u"B2"_s, u"B3"_s};
    QTest::newRow("clamped to the window") << 1 << u"18:00"_s << u"20:10"_s << QStringList{u"B1"_s};
    QTest::newRow("a channel the guide does not know") << 2 << u"20:00"_s << u"22:00"_s << QStringList{u"—"_s};
    QTest::newRow("programmes only outside the window") << 3 << u"20:00"_s << u"22:00"_s << QStringList{u"—"_s};
    QTest::newRow("a hole") << 4 << u"20:35"_s << u"20:55"_s << QStringList{};
    QTest::newRow("no such row") << 9 << u"20:00"_s << u"22:00"_s << QStringList{};
}

void TstGuideGrid::cells()
{
    QFETCH(int, row);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    const VynGuideTable t = table();
    const VynGuideGrid grid(&t, {u"a"_s, u"b"_s, QString(), u"d"_s, u"e"_s}, at("20:00"), at("22:00"));
    QCOMPARE(titles(grid.cells(row, at(from.toLatin1()), at(to.toLatin1()))), expected);
    if (expected == QStringList{u"—"_s}) {
        const VynGuideCell empty = grid.cells(row, at(from.toLatin1()), at(to.toLatin1())).first();
        QCOMPARE(empty.startMs, at("20:00"));
        QCOMPARE(empty.stopMs, at("22:00"));
    }
}

void TstGuideGrid::moves()
{
    const VynGuideTable t = table();
    VynGuideGrid grid(&t, {u"a"_s, u"b"_s, QString(), u"d"_s, u"e"_s}, at("20:00"), at("22:00"));
    const auto focused = [&] { return grid.focusCell().index < 0 ? u"—"_s : grid.focusCell().title; };
    QCOMPARE(focused(), u"A1"_s); // the window's start on the first channel
    QVERIFY(!grid.moveLeft());
    QVERIFY(!grid.moveRows(-1));
    // Along a channel, then down to what is on when the focused programme starts.
    QVERIFY(grid.moveRight());
    QCOMPARE(focused(), u"A2"_s);
    QVERIFY(grid.moveRows(1));
    QCOMPARE(focused(), u"B1"_s); // on at 20:30
    QVERIFY(grid.moveRight());
    QCOMPARE(focused(), u"B2"_s);
    QVERIFY(grid.moveRows(-1));
    QCOMPARE(focused(), u"A2"_s); // on at 20:45
    QVERIFY(grid.moveRight());
    QCOMPARE(focused(), u"A3"_s);
    QVERIFY(!grid.moveRight()); // the window's end
    // Channels without programmes have their empty cell; the time is kept across them.
    QVERIFY(grid.moveRows(2));
    QCOMPARE(grid.focusRow(), 2);
    QCOMPARE(focused(), u"—"_s);
    QVERIFY(!grid.moveRight() && !grid.moveLeft());
    QVERIFY(grid.moveRows(1));
    QCOMPARE(focused(), u"—"_s);
    QVERIFY(grid.moveRows(1));
    QCOMPARE(focused(), u"E2"_s); // nothing is on at 21:30 any more: the last programme
    QVERIFY(!grid.moveRows(1));
    QVERIFY(grid.moveRows(-10));
    QCOMPARE(grid.focusRow(), 0);
    QCOMPARE(focused(), u"A3"_s); // still 21:30
    // Jumps: a time in a hole takes the next programme, a time past the window the last one.
    grid.focusAt(4, at("20:45"));
    QCOMPARE(focused(), u"E2"_s);
    grid.focusAt(0, at("23:30"));
    QCOMPARE(focused(), u"A3"_s);
    grid.focusAt(1, at("21:59"));
    QCOMPARE(focused(), u"B3"_s);
    grid.focusAt(99, at("20:00"));
    QCOMPARE(grid.focusRow(), 4);
    QCOMPARE(focused(), u"E1"_s);

    const VynGuideGrid none(&t, {}, at("20:00"), at("22:00"));
    QCOMPARE(none.rowCount(), 0);
    QCOMPARE(none.focusCell().index, -1);
}

QTEST_APPLESS_MAIN(TstGuideGrid)
#include "tst_guide_grid.moc"
