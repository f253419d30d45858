// TV quality, health records (cool-down, 15-minute window) and ranking, with an injected clock.
#include "vyn_source_policy.h"

#include <QTest>

namespace {
// Times are whole microseconds, so one second is 1'000'000 and a test can step over a limit by a
// single unit.
constexpr qint64 kSecond = 1'000'000;
// A fixed start far from zero, so that subtracting an age from it stays positive.
constexpr qint64 kT0 = 1'700'000'000 * kSecond;

// Builds a source whose URL also serves as its stream id. The announced height comes from the name
// or the label, so tests choose a height by writing "X 4K" or by passing "FHD".
VynChannelSource src(const QString &url, const QString &name = QStringLiteral("TF1"), const QString &label = {})
{
    VynChannelSource s;
    s.url = url;
    s.streamId = url;
    s.name = name;
    s.qualityLabel = label;
    return s;
}
// Reduces a ranking to its URLs, so that a failed comparison prints a readable order.
QStringList urls(const QList<VynChannelSource> &list)
{
    QStringList out;
    for (const auto &s : list)
        out << s.url;
    return out;
}
} // namespace

// Drives the policy with a clock the tests own: they record failures, heights and start-up times
// in health records, move the time, then read scores and rankings. The records live in a table
// shared by the policies of one scope key, so it is emptied before every test and data row.
// Ranking leaves out excluded and cooling-down sources, keeps one entry per URL and puts the
// highest score first.
class TestSourcePolicy : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well. Several tests reuse the key "k" and the
    // same URLs, and would otherwise inherit failures from one another.
    void init() { VynSourcePolicy::resetHealthTable(); }

    void quality_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("quality");
        QTest::newRow("automatic") << "automatic" << int(VynTvQuality::Automatic);
        QTest::newRow("best") << "best" << int(VynTvQuality::Best);
        QTest::newRow("economy") << "economy" << int(VynTvQuality::Economy);
        QTest::newRow("absent") << QString() << int(VynTvQuality::Automatic);
        // The stored text is matched with its case; an unknown text falls back to automatic
        // instead of failing.
        QTest::newRow("other text") << "Best" << int(VynTvQuality::Automatic);
    }
    void quality()
    {
        QFETCH(QString, stored);
        QTEST(int(vynTvQualityFromText(stored)), "quality");
    }

    void qualityTable()
    {
        QCOMPARE(vynTvQualityBufferingTolerance(VynTvQuality::Automatic), 10);
        QCOMPARE(vynTvQualityBufferingTolerance(VynTvQuality::Best), 18);
        QCOMPARE(vynTvQualityBufferingTolerance(VynTvQuality::Economy), 10);
        QVERIFY(vynTvQualityAllowsUpgrade(VynTvQuality::Automatic));
        QVERIFY(vynTvQualityAllowsUpgrade(VynTvQuality::Best));
        QVERIFY(!vynTvQualityAllowsUpgrade(VynTvQuality::Economy));
        QCOMPARE(vynTvQualityTechnicalText(VynTvQuality::Automatic), QStringLiteral("AUTO"));
        QCOMPARE(vynTvQualityTechnicalText(VynTvQuality::Best), QStringLiteral("MAX"));
        QCOMPARE(vynTvQualityTechnicalText(VynTvQuality::Economy), QString::fromUtf8("ÉCO"));
        QCOMPARE(vynTvQualityText(VynTvQuality::Economy), QStringLiteral("economy"));
    }

    // The cool-down is 30 s doubled for each earlier failure and capped at 600 s: four earlier
    // ones give 30 × 16 = 480, and five would give 960, so the cap applies.
    void cooldown_data()
    {
        QTest::addColumn<int>("earlier"); // failures within the 15 minutes before
        QTest::addColumn<int>("seconds");
        QTest::newRow("0") << 0 << 30;
        QTest::newRow("1") << 1 << 60;
        QTest::newRow("2") << 2 << 120;
        QTest::newRow("3") << 3 << 240;
        QTest::newRow("4 (fifth failure)") << 4 << 480;
        QTest::newRow("5 (sixth failure)") << 5 << 600;
        QTest::newRow("6") << 6 << 600;
        QTest::newRow("12") << 12 << 600;
    }
    void cooldown()
    {
        QFETCH(int, earlier);
        VynSourceHealth h;
        // Failures one second apart all stay inside the window, even with twelve of them.
        for (int i = 0; i < earlier; ++i)
            h.fail(kT0 + i * kSecond);
        const qint64 at = kT0 + earlier * kSecond;
        h.fail(at);
        QCOMPARE(h.state, VynSourceState::Failed);
        QVERIFY(h.retryAtUs.has_value());
        QTEST(int((*h.retryAtUs - at) / kSecond), "seconds");
        // The new failure is recorded as well, but it does not lengthen its own cool-down.
        QCOMPARE(h.failuresUs.size(), earlier + 1);
    }

    void oldFailuresDoNotCount()
    {
        VynSourceHealth h;
        h.fail(kT0);
        h.fail(kT0 + 1 * kSecond);
        // 900.000001 s after the first failure: only the second counts, so the cool-down is 60 s.
        const qint64 at = kT0 + 900 * kSecond + 1;
        h.fail(at);
        QCOMPARE(*h.retryAtUs - at, 60 * kSecond);
        // fail() also drops the expired entry from the list, which keeps the record from growing
        // without end.
        QCOMPARE(h.failuresUs, (QList<qint64>{kT0 + kSecond, at}));
    }

    void window_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("count");
        QTest::newRow("just now") << qint64(0) << 1;
        QTest::newRow("899.999999 s") << 900 * kSecond - 1 << 1;
        // The window includes its far edge: a failure counts at exactly 900 s and stops counting
        // one microsecond later.
        QTest::newRow("exactly 900 s") << 900 * kSecond << 1;
        QTest::newRow("900.000001 s") << 900 * kSecond + 1 << 0;
        QTest::newRow("an hour") << 3600 * kSecond << 0;
        // A failure dated after the current time, as when a clock is set back, still counts as
        // recent.
        QTest::newRow("in the future") << -5 * kSecond << 1;
    }
    void window()
    {
        QFETCH(qint64, age);
        VynSourceHealth h;
        // The list is set directly, so the window is tested without going through fail().
        h.failuresUs = {kT0};
        QTEST(h.recentFailures(kT0 + age), "count");
    }

    void healthRecords()
    {
        // The lambdas capture this variable by reference, so all three policies read the same
        // clock.
        qint64 now = kT0;
        VynSourcePolicy a(QStringLiteral("key1"), [&] { return now; });
        VynSourcePolicy b(QStringLiteral("key1"), [&] { return now; });
        VynSourcePolicy other(QStringLiteral("key2"), [&] { return now; });
        // The reference is kept across the later lookups and has to stay valid, since the record's
        // address is compared below.
        VynSourceHealth &h = a.health(src("http://s/1"));
        QCOMPARE(h.state, VynSourceState::Unknown);
        QCOMPARE(h.height, 0);
        QVERIFY(!h.retryAtUs && !h.startupUs && h.failuresUs.isEmpty());
        h.fail(now);
        QCOMPARE(&b.health(src("http://s/1")), &h); // shared by every policy of the scope
        QCOMPARE(b.health(src("http://s/1")).state, VynSourceState::Failed);
        // The same URL under another key has a record of its own, so a failure in one scope does
        // not affect the other.
        QCOMPARE(other.health(src("http://s/1")).state, VynSourceState::Unknown);
    }

    void rank_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("automatic: tallest first") << int(VynTvQuality::Automatic) << QStringList{"http://s/1080", "http://s/720", "http://s/none"};
        QTest::newRow("best: tallest first") << int(VynTvQuality::Best) << QStringList{"http://s/1080", "http://s/720", "http://s/none"};
        // Economy uses the negated height as score: -600 for the source without a height, -720 and
        // -1080 for the others. The highest score still comes first, so the order reverses.
        QTest::newRow("economy: smallest first") << int(VynTvQuality::Economy) << QStringList{"http://s/none", "http://s/720", "http://s/1080"};
    }
    void rank()
    {
        QFETCH(int, quality);
        VynSourcePolicy policy(QStringLiteral("k"), [] { return kT0; });
        // Announced heights 720 and 1080; the third has none (600 / -600).
        const QList<VynChannelSource> in{src("http://s/720", "TF1 HD"), src("http://s/none", "TF1"), src("http://s/1080", "TF1", "FHD")};
        QTEST(urls(policy.rank(in, VynTvQuality(quality))), "expected");
    }

    void rankRules()
    {
        qint64 now = kT0;
        VynSourcePolicy policy(QStringLiteral("k"), [&] { return now; });
        // All sources share one URL: one entry.
        QCOMPARE(urls(policy.rank({src("http://a"), src("http://a", "X HD"), src("http://a")}, VynTvQuality::Automatic)), QStringList{"http://a"});
        // Default score 600 / -600.
        QCOMPARE(policy.score(src("http://a"), VynTvQuality::Automatic, now), 600.0);
        // A missing height counts as 600 lines, hence -600 here.
        QCOMPARE(policy.score(src("http://a"), VynTvQuality::Economy, now), -600.0);
        // Equal scores by URL ascending.
        QCOMPARE(urls(policy.rank({src("http://b"), src("http://c"), src("http://a")}, VynTvQuality::Automatic)),
                 (QStringList{"http://a", "http://b", "http://c"}));
        // Exclusion, also of a later duplicate of the excluded URL.
        QCOMPARE(urls(policy.rank({src("http://a"), src("http://b"), src("http://a", "X 4K")}, VynTvQuality::Automatic, {"http://a"})),
                 QStringList{"http://b"});
        // The input list is not changed.
        const QList<VynChannelSource> in{src("http://b"), src("http://a")};
        // The copy is taken before ranking, because rank() returns a new list and must leave its
        // argument in order.
        const QList<VynChannelSource> copy = in;
        policy.rank(in, VynTvQuality::Automatic);
        QCOMPARE(in, copy);
    }

    void cooldownAndFailuresInRanking()
    {
        qint64 now = kT0;
        VynSourcePolicy policy(QStringLiteral("k"), [&] { return now; });
        const VynChannelSource a = src("http://a", "X 4K"), b = src("http://b", "X SD");
        // A first failure cools down for 30 s. Dated 29 s before now, it blocks the source for one
        // more second.
        policy.health(a).fail(now - 30 * kSecond + kSecond); // retryAt one second in the future
        QCOMPARE(urls(policy.rank({a, b}, VynTvQuality::Automatic)), QStringList{"http://b"});
        now += kSecond; // retryAt == now: ranked again, but its recent failure costs 10000
        QCOMPARE(urls(policy.rank({a, b}, VynTvQuality::Automatic)), (QStringList{"http://b", "http://a"}));
        // 4K announces 2160 lines; the penalty brings this to -7840, below a healthy source of low
        // definition, yet the source remains available as a last choice.
        QCOMPARE(policy.score(a, VynTvQuality::Automatic, now), 2160.0 - 10000.0);
        // The failure is now 931 s old, past the 900 s window, so the full 2160 points count
        // again.
        now += 901 * kSecond; // the failure has left the window
        QCOMPARE(urls(policy.rank({a, b}, VynTvQuality::Automatic)), (QStringList{"http://a", "http://b"}));
    }

    void measuredHeightAndStartup()
    {
        qint64 now = kT0;
        VynSourcePolicy policy(QStringLiteral("k"), [&] { return now; });
        const VynChannelSource a = src("http://a", "X FHD"), b = src("http://b", "X SD");
        policy.health(b).height = 1440; // measured beats announced
        // 1440 measured lines beat the 1080 announced by "FHD", although the name of b says "SD".
        QCOMPARE(urls(policy.rank({a, b}, VynTvQuality::Automatic)), (QStringList{"http://b", "http://a"}));
        policy.health(b).height = 1080;
        // Start-up costs one point per 100 ms, and the 999 µs left over are cut off first: 1080 -
        // 25 = 1055.
        policy.health(b).startupUs = 2'500'999; // 2 500 whole milliseconds cost exactly 25
        QCOMPARE(policy.score(b, VynTvQuality::Automatic, now), 1055.0);
        policy.health(a).startupUs = 1'234'000; // 12.34, not rounded
        QCOMPARE(policy.score(a, VynTvQuality::Automatic, now), 1080.0 - 12.34);
        // With equal heights the faster start wins: 1067.66 for a against 1055 for b.
        QCOMPARE(urls(policy.rank({a, b}, VynTvQuality::Automatic)), (QStringList{"http://a", "http://b"}));
        // Under economy a 720-line source outranks a 1080-line one.
        VynSourcePolicy::resetHealthTable();
        QCOMPARE(urls(policy.rank({src("http://1080", "X 1080p"), src("http://720", "X 720p")}, VynTvQuality::Economy)),
                 (QStringList{"http://720", "http://1080"}));
    }
};

QTEST_GUILESS_MAIN(TestSourcePolicy)
#include "tst_source_policy.moc"
