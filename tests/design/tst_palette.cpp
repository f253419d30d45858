// Design colours on the eclipse theme, the accents of the themes, and the beams' swing.
#include "vyn_backgrounds.h"
#include "vyn_palette.h"

#include <QTest>
#include <cmath>
#include <numbers>

// Checks the pure functions behind the look of the interface by value: the mapping of design
// colours to themed ones, the accent of a named theme, the halo around a focused control, and the
// beam angles. The colour and accent checks are table driven, a _data slot filling rows that the
// slot of the same name fetches one by one. Expected tints come from a local blend helper, so
// those rows state a percentage instead of a finished colour.
class TstPalette : public QObject
{
    Q_OBJECT

    static QRgb graphiteTowardsGold(double t)
    {
        // 0xFF17191C towards 0xFFE8BE62, rounded per channel.
        const auto lerp = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
        // At t = 0.08 red is 23 + 209 × 0.08 = 39.72, so 40; green is 38.2, so 38; blue is 33.6,
        // so 34: the result is 0xFF282622.
        return qRgba(lerp(0x17, 0xE8), lerp(0x19, 0xBE), lerp(0x1C, 0x62), 0xFF);
    }

private slots:
    void themedColour_data()
    {
        QTest::addColumn<quint32>("design");
        QTest::addColumn<quint32>("themed");
        QTest::newRow("gold at low opacity becomes the accent at that opacity") << 0x24D9A928u << 0x24E8BE62u;
        QTest::newRow("panel below L 0.09 becomes deep black") << 0xFF080D11u << 0xFF030304u;
        QTest::newRow("unfocused border is graphite tinted 8 %") << 0xFF202A30u << quint32(graphiteTowardsGold(0.08));
        QTest::newRow("white becomes light grey") << 0xFFFFFFFFu << 0xFFE3E5E8u;
        QTest::newRow("light grey keeps its opacity") << 0x80C8CBD0u << 0x80E3E5E8u;
        QTest::newRow("reddish danger colour stays") << 0xFFFF9D96u << 0xFFFF9D96u;
        QTest::newRow("the accent itself is not warm and stays") << 0xFFE8BE62u << 0xFFE8BE62u;
        // A bluish dark grey between 0.19 and 0.34: tinted 9 %.
        QTest::newRow("blue-leaning mid grey tinted 9 %") << 0xFF404A5Au << quint32(graphiteTowardsGold(0.09));
        // Mid grey, not saturated, L between 0.34 and 0.7: unchanged.
        QTest::newRow("mid grey unchanged") << 0xFF8A8D93u << 0xFF8A8D93u;
        // Alpha passes through while red, green and blue still change to the deep black.
        QTest::newRow("black keeps transparency") << 0x00000000u << 0x00030304u;
    }
    void themedColour()
    {
        QFETCH(quint32, design);
        QFETCH(quint32, themed);
        // Compared as hexadecimal text, so a failure prints readable colours instead of decimal
        // integers.
        QCOMPARE(QString::number(vynColor(design), 16), QString::number(themed, 16));
    }

    void themeAccent_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<quint32>("accent");
        QTest::newRow("ivoire") << "ivoire" << 0xFF17191Cu;
        QTest::newRow("unknown name") << "nope" << 0xFFE8BE62u;
        QTest::newRow("eclipse") << "eclipse" << 0xFFE8BE62u;
        QTest::newRow("tokyo-night") << "tokyo-night" << 0xFF91DCE5u;
        QTest::newRow("name compared exactly") << "Bleu" << 0xFFE8BE62u;
    }
    void themeAccent()
    {
        QFETCH(QString, theme);
        QFETCH(quint32, accent);
        QCOMPARE(vynThemeAccent(theme), accent);
    }

    void focusHalo()
    {
        QVERIFY(!vynFocusHalo(false).visible);
        const VynFocusHalo halo = vynFocusHalo(true);
        QCOMPARE(qAlpha(halo.color), 46); // 0.18 of 255
        // The mask drops the alpha, which was checked just before.
        QCOMPARE(halo.color & 0xFFFFFF, 0xE8BE62u);
        QCOMPARE(halo.blur, 8.0);
    }

    void beamsSwingWithinTheirLimitsAndRepeatEvery120Seconds()
    {
        const std::array<double, 4> phases{0.3, 1.7, 4.0, 5.9};
        for (int i = 0; i < 4; ++i) {
            for (int step = 0; step <= 100; ++step) {
                const double v = step / 100.0;
                const double a = vynBeamAngle(i, v, phases);
                // The two sines have amplitudes 0.24 and 0.08, so their sum stays within 0.32; the
                // margin absorbs rounding.
                QVERIFY(std::abs(a) <= 0.32 + 1e-12);
                // One unit of v is a full cycle, so v and v + 1 must give the same angle.
                QVERIFY(std::abs(vynBeamAngle(i, v + 1.0, phases) - a) < 1e-9);
            }
        }
        // Beam 2 at v = 0.25: s1 = sin(5·π/2 + phase 2), s2 = sin(9·π/2 + phase 3).
        const double expected = std::sin(5 * std::numbers::pi / 2 + 4.0) * 0.24 + std::sin(9 * std::numbers::pi / 2 + 5.9) * 0.08;
        QCOMPARE(vynBeamAngle(2, 0.25, phases), expected);
    }

    void phasesAreDrawnOncePerRun()
    {
        const auto &a = vynBeamPhases();
        const auto &b = vynBeamPhases();
        // Addresses are compared, not values: both calls must return the same stored array.
        QCOMPARE(&a, &b);
        for (double p : a)
            QVERIFY(p >= 0 && p < 2 * std::numbers::pi);
    }
};

QTEST_GUILESS_MAIN(TstPalette)
#include "tst_palette.moc"
