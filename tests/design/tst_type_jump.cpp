// Type-to-jump in a list: which row a run of typed letters reaches, from where, and when typing starts
// a new word.
#include "vyn_type_jump.h"

#include <QTest>

namespace {
const QStringList kNames{QStringLiteral("Arte"),          QStringLiteral("BFM TV"),      QStringLiteral("France 2"),
                         QStringLiteral("France 3"),      QStringLiteral("#Franceinfo"), QStringLiteral("Élysée TV"),
                         QStringLiteral("elle girl"),     QStringLiteral("M6"),          QStringLiteral("6ter"),
                         QStringLiteral("Ça m'intéresse")};
} // namespace

class TstTypeJump : public QObject
{
    Q_OBJECT

private slots:
    // Keys typed one after another (ms after the previous one), from a current row: the row reached
    // after the last key (-1: none).
    void jumps_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<int>("expected");
        const auto quick = [](int n) { return QList<int>(n, 50); };
        QTest::newRow("a letter from no row: the first match") << -1 << QStringList{"f"} << quick(1) << 2;
        QTest::newRow("a letter moves on from the current row") << 2 << QStringList{"f"} << quick(1) << 3;
        QTest::newRow("the same letter again cycles") << -1 << QStringList{"f", "f", "f"} << quick(3) << 4;
        QTest::newRow("and round to the top") << 4 << QStringList{"b"} << quick(1) << 1;
        QTest::newRow("leading signs are skipped") << 3 << QStringList{"f"} << quick(1) << 4;
        QTest::newRow("a word stays on the row that matches")
            << -1 << QStringList{"f", "r", "a", "n", "c", "e"} << quick(6) << 2;
        QTest::newRow("a word goes on to the first that matches")
            << -1 << QStringList{"f", "r", "a", "n", "c", "e", "i"} << quick(7) << 4;
        QTest::newRow("upper case folds") << -1 << QStringList{"B", "F"} << quick(2) << 1;
        QTest::newRow("a bare letter finds an accented name") << -1 << QStringList{"e"} << quick(1) << 5;
        QTest::newRow("an accented letter finds a bare name") << 5 << QStringList{"é"} << quick(1) << 6;
        QTest::newRow("a cedilla folds") << -1 << QStringList{"c", "a"} << quick(2) << 9;
        QTest::newRow("digits") << -1 << QStringList{"6"} << quick(1) << 8;
        QTest::newRow("a pause starts a new word") << -1 << QStringList{"f", "m"} << QList<int>{50, 1500} << 7;
        QTest::newRow("without a pause the word goes on: no match") << -1 << QStringList{"f", "m"} << quick(2) << -1;
        QTest::newRow("a text of several letters at once") << -1 << QStringList{"elle"} << quick(1) << 6;
    }
    void jumps()
    {
        QFETCH(int, current);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, gaps);
        QFETCH(int, expected);
        VynTypeJump jump;
        qint64 now = 1'000'000;
        int row = current;
        for (int i = 0; i < keys.size(); ++i) {
            now += gaps.at(i);
            const int next = jump.next(keys.at(i), now, row, int(kNames.size()), [](int r) { return kNames.at(r); });
            if (i + 1 == keys.size())
                QCOMPARE(next, expected);
            if (next >= 0)
                row = next;
        }
    }

    void emptyListAndNoName()
    {
        VynTypeJump jump;
        QCOMPARE(jump.next(u"a", 0, -1, 0, [](int) { return QString(); }), -1);
        QCOMPARE(jump.next(u"a", 5000, -1, 3, [](int) { return QStringLiteral("  "); }), -1);
        // A clock that goes back starts a new word rather than waiting for it to catch up.
        QCOMPARE(jump.next(u"a", 4000, -1, 1, [](int) { return QStringLiteral("Arte"); }), 0);
        QCOMPARE(jump.word(), QStringLiteral("a"));
    }

    // 12,000 rows: every letter is a full pass at worst; End of the list reached by a letter.
    void longList()
    {
        QStringList names;
        for (int i = 0; i < 12'000; ++i)
            names << QStringLiteral("Chaîne %1").arg(i);
        names.last() = QStringLiteral("Zoo TV");
        VynTypeJump jump;
        QCOMPARE(jump.next(u"z", 0, 0, int(names.size()), [&](int r) { return names.at(r); }), 11'999);
        QCOMPARE(jump.next(u"q", 5000, 11'999, int(names.size()), [&](int r) { return names.at(r); }), -1);
    }
};

QTEST_GUILESS_MAIN(TstTypeJump)
#include "tst_type_jump.moc"
