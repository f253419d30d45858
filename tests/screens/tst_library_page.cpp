// The library page's state: the three modes over a real preference store, the kind filter and its
// counts, the search text with its 180 ms debounce, the preview record, failed kinds and the
// give-up of a load when the page ends.
#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_library.h"
#include "vyn_library_page_state.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
VynMedia record(const QString &kind, const QString &id, const QString &title, const QString &category = {})
{
    VynMedia m;
    m.kind = kind;
    m.id = id;
    m.title = title;
    m.category = category;
    return m;
}

const QList<VynMedia> kCatalog = {
    record("TV", "1", "Alpha Info", "Infos"),      record("TV", "2", "Beta Sport", "Sport"),
    record("FILM", "11", "La Vague", "Drame"),     record("FILM", "12", "Le Train", "Vague à l'âme"),
    record("SERIE", "30", "Les Enquêtes"),         record("EPISODE", "311", "Le début"),
    record("RADIO", "501", "Radio Vague", "Radio"),
};
} // namespace

class TstLibraryPage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;

    // A loader over kCatalog; `failing` kinds throw.
    static VynLibraryPageState::Load loader(QStringList failing = {}, int delayMs = 0)
    {
        return [failing, delayMs](QString kind) -> QCoro::Task<QList<VynMedia>> {
            if (delayMs > 0) {
                QTimer timer;
                timer.start(delayMs);
                co_await timer;
            }
            if (failing.contains(kind))
                throw std::runtime_error("catalogue invalide");
            QList<VynMedia> out;
            for (const auto &m : kCatalog)
                if (vynLibraryMatchesKind(m.kind, kind))
                    out << m;
            co_return out;
        };
    }
    static QStringList titles(const VynLibraryPageState &state)
    {
        QStringList out;
        for (int row = 0; row < state.resultCount(); ++row)
            out << state.recordAt(row).title;
        return out;
    }
    static QList<int> counts(const VynLibraryPageState &state)
    {
        QList<int> out;
        for (const QVariant &v : state.kindCounts())
            out << v.toInt();
        return out;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("p.sqlite")));
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(m_library->init());
        VynCatalogEnv::use(m_library.get(), m_dir.path());
    }
    void cleanup()
    {
        VynCatalogEnv::use(nullptr, QString());
        m_library.reset();
    }

    // Search: kinds filter, "SÉRIES" holds series and episodes, the text is looked for in the title and
    // the category whatever the case, and each kind's count is what the text finds in it.
    void searchFilters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("found"); // the kind buttons' counts after typing
        const QList<int> all{2, 2, 2, 1};
        const QList<int> vague{0, 2, 0, 1};
        QTest::newRow("films, no text") << 1 << QString() << QStringList{"La Vague", "Le Train"} << all;
        QTest::newRow("series and episodes")
            << 2 << QString() << QStringList{QString::fromUtf8("Les Enquêtes"), QString::fromUtf8("Le début")} << all;
        QTest::newRow("title or category, any case")
            << 1 << QStringLiteral("  VAGUE ") << QStringList{"La Vague", "Le Train"} << vague;
        QTest::newRow("category only") << 0 << QStringLiteral("sport") << QStringList{"Beta Sport"}
                                       << QList<int>{1, 0, 0, 0};
        QTest::newRow("radio") << 3 << QStringLiteral("vague") << QStringList{"Radio Vague"} << vague;
        QTest::newRow("nothing in the open kind") << 0 << QStringLiteral("vague") << QStringList{} << vague;
        QTest::newRow("nothing anywhere") << 2 << QStringLiteral("cuisine") << QStringList{} << QList<int>{0, 0, 0, 0};
    }
    void searchFilters()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, found);
        VynLibraryPageState state(m_library.get(), loader());
        state.setMode(QStringLiteral("search"));
        state.start();
        QTRY_VERIFY(!state.loading());
        QCOMPARE(counts(state), (QList<int>{2, 2, 2, 1}));
        state.selectKind(kind);
        state.typed(typed);
        state.applyTypedNow();
        QCOMPARE(titles(state), expected);
        QCOMPARE(state.hasPreview(), !expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(state.previewTitle(), expected.first());
        QCOMPARE(counts(state), found);
        // Back to no text: the whole kinds again.
        state.typed(QString());
        state.applyTypedNow();
        QCOMPARE(counts(state), (QList<int>{2, 2, 2, 1}));
    }

    // Only the text present 180 ms after the last key is applied, once.
    void debounceAppliesTheLastText()
    {
        VynLibraryPageState state(m_library.get(), loader());
        state.setMode(QStringLiteral("search"));
        state.start();
        QTRY_VERIFY(!state.loading());
        state.selectKind(1);
        QSignalSpy rebuilt(&state, &VynLibraryPageState::listChanged);
        QElapsedTimer clock;
        clock.start();
        for (const char *text : {"t", "tr", "tra", "train"}) {
            state.typed(QString::fromLatin1(text));
            QTest::qWait(60); // faster than the debounce
        }
        QVERIFY(state.debouncePending());
        QCOMPARE(state.query(), QString());
        QCOMPARE(rebuilt.count(), 0);
        QTRY_COMPARE(state.query(), QStringLiteral("train"));
        QVERIFY2(clock.elapsed() >= 3 * 60 + VynLibraryPageState::debounceMs - 10, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(titles(state), QStringList{"Le Train"});
    }

    // A kind that cannot be loaded is named; the others are shown.
    void failedKindIsNamed()
    {
        VynLibraryPageState state(m_library.get(), loader({QStringLiteral("FILMS")}));
        state.setMode(QStringLiteral("search"));
        state.start();
        QTRY_VERIFY(!state.loading());
        QCOMPARE(state.failedKinds(), QStringList{"FILMS"});
        QCOMPARE(counts(state), (QList<int>{2, 0, 2, 1}));
        QCOMPARE(titles(state), (QStringList{"Alpha Info", "Beta Sport"}));
    }

    // The page ends while a load runs: the load gives up without changing anything.
    void endedPageDropsItsLoad()
    {
        VynLibraryPageState state(m_library.get(), loader({}, 50));
        state.setMode(QStringLiteral("search"));
        state.start();
        QVERIFY(state.loading());
        state.end();
        QTest::qWait(400);
        QCOMPARE(state.resultCount(), 0);
        QVERIFY(state.loading());
    }

    // Favourites are the library's list, live: switching the kind moves the preview to the first record
    // of the new kind; toggling the previewed favourite off removes it and the preview moves on.
    void favouritesFollowTheLibrary()
    {
        for (const auto &m : {kCatalog[0], kCatalog[1], kCatalog[2]})
            vynWaitFor(m_library->toggleFavorite(m));
        VynLibraryPageState state(m_library.get(), loader());
        state.setMode(QStringLiteral("favorites"));
        state.start();
        QCOMPARE(counts(state), (QList<int>{2, 1, 0, 0}));
        state.focusRow(1);
        QCOMPARE(state.previewRow(), 1);
        QVERIFY(state.previewFavorite());
        const QString second = state.previewTitle();
        state.selectKind(1);
        QCOMPARE(state.previewTitle(), QStringLiteral("La Vague"));
        state.selectKind(0);
        state.focusRow(1);
        QCOMPARE(state.previewTitle(), second);
        state.toggleFavorite();
        QTRY_COMPARE(state.resultCount(), 1);
        QCOMPARE(state.previewRow(), 0);
        QVERIFY(state.previewTitle() != second);
        QCOMPARE(counts(state), (QList<int>{1, 1, 0, 0}));
    }

    // The history mode lists the history; a record played again moves to the front.
    void historyListsTheHistory()
    {
        vynWaitFor(m_library->record(kCatalog[2]));
        vynWaitFor(m_library->record(kCatalog[5]));
        VynLibraryPageState state(m_library.get(), loader());
        state.setMode(QStringLiteral("history"));
        state.start();
        QCOMPARE(counts(state), (QList<int>{0, 1, 1, 0}));
        QSignalSpy reset(&state, &VynLibraryPageState::resultsReset);
        state.selectKind(2);
        QCOMPARE(titles(state), QStringList{QString::fromUtf8("Le début")});
        vynWaitFor(m_library->record(kCatalog[4]));
        QCOMPARE(titles(state), (QStringList{QString::fromUtf8("Les Enquêtes"), QString::fromUtf8("Le début")}));
        QCOMPARE(reset.count(), 2);
        // A change that keeps the rows keeps the list (and the focus on its row).
        vynWaitFor(m_library->record(kCatalog[4].progress(1000, 2000)));
        QCOMPARE(reset.count(), 2);
        vynWaitFor(m_library->clearHistory());
        QCOMPARE(state.resultCount(), 0);
        QVERIFY(!state.hasPreview());
    }
};

QTEST_GUILESS_MAIN(TstLibraryPage)
#include "tst_library_page.moc"
