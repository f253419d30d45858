// Favourites and history of one source: order, limits, identity, and the migration of TV records.
#include "vyn_async.h"
#include "vyn_library.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {
// Builds the smallest record the tests need. Fields not set here keep the defaults of VynMedia,
// and the title is derived from kind and id, so media("FILM", "12") is titled "FILM 12".
VynMedia media(const QString &kind, const QString &id, qint64 position = 0)
{
    VynMedia m;
    m.kind = kind;
    m.id = id;
    m.title = kind + u' ' + id;
    m.position = position;
    return m;
}

// Each URL fills two lists in step: its last path segment becomes an alternative id and the whole
// URL a live source, so ".../u/p/100" adds "100" to the first. The url field stays unset, and an
// empty list leaves both lists empty.
VynMedia channel(const QString &id, const QStringList &urls)
{
    VynMedia m = media(QStringLiteral("TV"), id);
    for (const auto &u : urls) {
        m.alternativeIds << u.section(u'/', -1);
        m.liveSources << QJsonObject{{QStringLiteral("url"), u}};
    }
    return m;
}

// Keeps the order of the list, so one comparison checks membership, order and the absence of
// duplicates.
QStringList identities(const QList<VynMedia> &list)
{
    QStringList out;
    for (const auto &m : list)
        out << m.identity();
    return out;
}
} // namespace

// Lets a VynMedia be stored in the test data table, where addColumn and QFETCH look it up by its
// meta type.
Q_DECLARE_METATYPE(VynMedia)

class TstMediaRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;

    // Stands in for an application restart on the same file. The new library is constructed while
    // the old one still exists, because the assignment destroys the old one only after make_unique
    // returns; init() then runs on the new one alone.
    void reopen()
    {
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN Player test records"));
        vynWaitFor(m_library->init());
    }

private slots:
    // Qt Test calls this before each test function and each data row. The directory is shared by
    // them all, so the library is destroyed first and its file deleted after, which gives every
    // run an empty start.
    void init()
    {
        m_library.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("p.sqlite")));
        reopen();
    }

    // Identity is kind plus id, so FILM 12 and EPISODE 12 are separate records. Recording FILM 12
    // again replaces position 1000 with 9000 and moves it to the front, leaving three entries
    // instead of four.
    void historyKeepsOneRecordPerItemNewestFirst()
    {
        vynWaitFor(m_library->record(media("FILM", "12", 1000)));
        vynWaitFor(m_library->record(media("EPISODE", "12", 5)));
        vynWaitFor(m_library->record(media("FILM", "7")));
        vynWaitFor(m_library->record(media("FILM", "12", 9000)));
        QCOMPARE(identities(m_library->history()), (QStringList{"FILM:12", "FILM:7", "EPISODE:12"}));
        QCOMPARE(m_library->previous(media("FILM", "12"))->position, 9000);
        QCOMPARE(m_library->previous(media("EPISODE", "12"))->position, 5);
        // Id 12 is known under two other kinds, so a lookup that ignored the kind would find
        // something here.
        QVERIFY(!m_library->previous(media("SERIE", "12")));
        reopen();
        QCOMPARE(identities(m_library->history()), (QStringList{"FILM:12", "FILM:7", "EPISODE:12"}));
        QCOMPARE(m_library->history().first().position, 9000);
    }

    void historyDropsTheOldestBeyond200()
    {
        // One record more than the limit: 201 pushes out item 1, which makes item 2 the oldest
        // left.
        for (int i = 1; i <= 201; ++i)
            vynWaitFor(m_library->record(media("FILM", QString::number(i))));
        QCOMPARE(m_library->history().size(), 200);
        QCOMPARE(m_library->history().first().id, "201");
        QCOMPARE(m_library->history().last().id, "2");
    }

    void toggleFavoriteTwiceMovesTheItemToTheEnd()
    {
        for (const char *id : {"1", "2", "3"})
            vynWaitFor(m_library->toggleFavorite(media("FILM", id)));
        // Attached after the three setup toggles, so that only the removal and the re-adding are
        // counted.
        QSignalSpy changed(m_library.get(), &VynLibrary::changed);
        vynWaitFor(m_library->toggleFavorite(media("FILM", "1")));
        QVERIFY(!m_library->isFavorite(media("FILM", "1")));
        vynWaitFor(m_library->toggleFavorite(media("FILM", "1")));
        QCOMPARE(identities(m_library->favorites()), (QStringList{"FILM:2", "FILM:3", "FILM:1"}));
        QCOMPARE(changed.count(), 2);
        // Clearing the history before the restart shows that the stored favourites do not depend
        // on it.
        vynWaitFor(m_library->clearHistory());
        reopen();
        QCOMPARE(identities(m_library->favorites()), (QStringList{"FILM:2", "FILM:3", "FILM:1"}));
    }

    void listsBelongToTheirSource()
    {
        vynWaitFor(m_library->toggleFavorite(media("FILM", "1")));
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u")));
        // The changed setting selects another source, and the lists are read again for it here.
        // Removing the setting later brings FILM:1 back, so the first list was set aside and not
        // erased.
        vynWaitFor(m_library->reloadSource());
        QVERIFY(m_library->favorites().isEmpty());
        vynWaitFor(m_library->removeValue(QStringLiteral("vyn_playlist_type")));
        vynWaitFor(m_library->reloadSource());
        QCOMPARE(identities(m_library->favorites()), QStringList{"FILM:1"});
    }

    void migrateTvFollowsMergedChannels()
    {
        // Two history entries of channels that are now one merged channel, plus a film in between.
        VynMedia a = channel(QStringLiteral("a"), {QStringLiteral("http://h/live/u/p/100")});
        VynMedia b = channel(QStringLiteral("b"), {QStringLiteral("http://h/live/u/p/200")});
        // A marker that only b carries; it shows below whether the favourite was replaced or
        // merely renamed.
        b.position = 77;
        vynWaitFor(m_library->record(b));
        vynWaitFor(m_library->record(media("FILM", "9")));
        vynWaitFor(m_library->record(a));
        vynWaitFor(m_library->toggleFavorite(b));
        QCOMPARE(identities(m_library->history()), (QStringList{"TV:a", "FILM:9", "TV:b"}));

        // Its alternative ids are 100 and 200, so neither "a" nor "b" can match by id; the entries
        // have to be found through the other data they carry. Both then collapse into one, at the
        // place of the newer, ahead of the film.
        const VynMedia merged = channel(QStringLiteral("tv:merged"),
                                        {QStringLiteral("http://h/live/u/p/100"), QStringLiteral("http://h/live/u/p/200")});
        QSignalSpy changed(m_library.get(), &VynLibrary::changed);
        vynWaitFor(m_library->migrateTv({merged}));
        QCOMPARE(identities(m_library->history()), (QStringList{"TV:tv:merged", "FILM:9"}));
        QCOMPARE(identities(m_library->favorites()), QStringList{"TV:tv:merged"});
        QCOMPARE(m_library->favorites().first().position, 0); // the channel record replaces the old one
        // History and favourites both changed, yet listeners are told once.
        QCOMPARE(changed.count(), 1);

        // The same channels again: nothing saved, nobody told.
        vynWaitFor(m_library->migrateTv({merged}));
        QCOMPARE(changed.count(), 1);
        reopen();
        QCOMPARE(identities(m_library->history()), (QStringList{"TV:tv:merged", "FILM:9"}));
    }

    // Each row stores one entry that can be resolved in a single way, against the channels c1 and
    // c2 built in the test function.
    void migrateTvLookupOrder_data()
    {
        QTest::addColumn<VynMedia>("stored");
        QTest::addColumn<QString>("expected");
        VynMedia byId = media("TV", "old");
        QTest::newRow("by id") << byId << "TV:c1";
        VynMedia byUrl = media("TV", "gone");
        byUrl.url = QStringLiteral("http://h/live/u/p/300");
        QTest::newRow("by url") << byUrl << "TV:c2";
        VynMedia bySource = media("TV", "gone");
        // The first source matches no channel, so the search must go on to the second.
        bySource.liveSources = {QJsonObject{{"url", "http://nowhere/1"}}, QJsonObject{{"url", "http://h/live/u/p/300"}}};
        QTest::newRow("by a later source") << bySource << "TV:c2";
        VynMedia unknown = media("TV", "gone");
        QTest::newRow("unknown kept") << unknown << "TV:gone";
        // Shares the id "old" with the first row; only its kind keeps it from becoming c1.
        VynMedia film = media("FILM", "old");
        QTest::newRow("not TV untouched") << film << "FILM:old";
    }
    void migrateTvLookupOrder()
    {
        QFETCH(VynMedia, stored);
        QFETCH(QString, expected);
        VynMedia c1 = channel(QStringLiteral("c1"), {});
        // Replaces the list that channel() left empty, so c1 can be reached by the former id "old"
        // but by no URL.
        c1.alternativeIds = {QStringLiteral("old"), QString()};
        const VynMedia c2 = channel(QStringLiteral("c2"), {QStringLiteral("http://h/live/u/p/300")});
        vynWaitFor(m_library->record(stored));
        vynWaitFor(m_library->migrateTv({c1, c2}));
        QCOMPARE(m_library->history().first().identity(), expected);
    }

    // A stored number field reads as the integer part of its value; one no 64-bit integer holds
    // reads as 0, like a missing field, and the rest of the list is kept.
    void storedNumberFieldsReadInRange_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("fraction") << QStringLiteral("120000.9") << qint64(120000);
        QTest::newRow("negative fraction") << QStringLiteral("-5.5") << qint64(-5);
        QTest::newRow("largest exact") << QStringLiteral("9007199254740992") << qint64(9007199254740992);
        QTest::newRow("just below 2^63") << QStringLiteral("9223372036854774784") << qint64(9223372036854774784);
        QTest::newRow("-2^63") << QStringLiteral("-9223372036854775808") << std::numeric_limits<qint64>::min();
        QTest::newRow("2^63") << QStringLiteral("9223372036854775808") << qint64(0);
        QTest::newRow("huge") << QStringLiteral("1e300") << qint64(0);
        QTest::newRow("huge negative") << QStringLiteral("-1e300") << qint64(0);
    }
    void storedNumberFieldsReadInRange()
    {
        QFETCH(QString, number);
        QFETCH(qint64, expected);
        for (const char *field : {"position", "duration", "updated"}) {
            const QString text = QStringLiteral(R"([{"id":"1","%1":%2},{"id":"2"}])").arg(QLatin1String(field), number);
            const QList<VynMedia> read = vynReadMediaList(text);
            QCOMPARE(read.size(), 2);
            const QJsonObject record = read.first().toJson();
            QCOMPARE(record.value(QLatin1String(field)).toInteger(), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TstMediaRecords)
#include "tst_media_records.moc"
