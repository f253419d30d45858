// The film and series content cache against a local server: staleness and renewal spacing, shared
// downloads, a playlist stored during a download, empty answers, foreign files, the file format.
#include "vyn_catalog_net_fixture.h"
#include "vyn_clock.h"
#include "vyn_content_cache.h"

#include <QJsonDocument>

namespace {
// Runs the cached catalog download against a local server and a scratch directory. A call is
// answered from memory, then from the file on disk, then by a request, and the server's request
// count tells which of them was used. An old file is still served at once while a renewal runs
// behind it. The tests prepare a file or a server fault, call through cached() or start several
// downloads themselves, then check answer, count and file. Files have to be written before the
// first call of a test, because memory is asked first.
const QString kAction = QStringLiteral("get_vod_streams");
// 64-bit on purpose: the row "a year" comes to 31 536 000 000 ms, too much for a 32-bit int.
constexpr qint64 kHour = 3600LL * 1000;
// 2026-12-10 12:00 local time, fixed so time moves only when a test says so.
const qint64 kStart = QDateTime(QDate(2026, 12, 10), QTime(12, 0)).toMSecsSinceEpoch();

QString iso(qint64 ms)
{
    // Local time without offset but with milliseconds, the form expected in saved_at. Without the
    // milliseconds the row "96 h minus 1 ms" could not be told from its neighbour.
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(Qt::ISODateWithMs);
}
} // namespace

class TstContentCache : public QObject
{
    Q_OBJECT
    VynCatalogNetFixture fx;

    void writeCacheFile(const QString &file, const QString &source, const QString &savedAt, const QJsonArray &data)
    {
        QFile f(fx.dir.filePath(file));
        // In a helper a failing QVERIFY marks the test as failed but returns from the helper only,
        // so the calling test goes on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // QJsonObject sorts its members by name, so this file has "data" first, unlike the files
        // the cache writes. The reader must not depend on the order.
        const QJsonObject o{{"source", source}, {"saved_at", savedAt}, {"data", data}};
        f.write(QJsonDocument(o).toJson());
    }

    // Waits for the answer, so a test sees a finished call. With force set the request goes out
    // although the stored catalog is still fresh.
    QJsonValue cached(bool force = false)
    {
        return vynWaitFor(vynXtreamActionCached(kAction, kVynVodStreamsCache, force));
    }

private slots:
    void init()
    {
        // Runs before each test and each data row. The tests rely on it for an empty cache and
        // request counts that start at zero.
        fx.open();
        fx.serveCatalog();
        // The stored playlist decides sourceKey(), which a cache file must carry to be accepted,
        // so it has to be in place before a test writes one.
        fx.useXtream(QStringLiteral("u"), QStringLiteral("p"));
    }
    void cleanupTestCase() { fx.close(); }

    void staleness_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("renews");
        // The limit itself counts as stale: one millisecond under 96 hours is still fresh, exactly
        // 96 hours renews.
        QTest::newRow("95 h") << 95 * kHour << false;
        QTest::newRow("96 h minus 1 ms") << 96 * kHour - 1 << false;
        QTest::newRow("96 h") << 96 * kHour << true;
        QTest::newRow("a year") << 24 * 365 * kHour << true;
    }
    void staleness()
    {
        QFETCH(qint64, ageMs);
        QFETCH(bool, renews);
        // With the clock standing still, the age of the file is exactly ageMs however long the
        // test takes.
        VynClock::Manual clock(kStart);
        const QJsonArray old{QJsonObject{{"stream_id", 1}, {"name", "Ancien"}}};
        writeCacheFile(kVynVodStreamsCache, fx.library->sourceKey(), iso(kStart - ageMs), old);
        // The stale catalog is served at once either way.
        QCOMPARE(cached(), QJsonValue(old));
        if (renews) {
            // The renewal runs after the old catalog was handed out, so both the request and the
            // new content have to be waited for.
            QTRY_COMPARE(fx.server->count(kAction), 1);
            QTRY_COMPARE(cached(), QJsonValue(VynCatalogNetFixture::films()));
        } else {
            // That nothing happens can be seen only by waiting; 150 ms gives an unwanted request
            // time to reach the local server.
            QTest::qWait(150);
            QCOMPARE(fx.server->count(kAction), 0);
            QVERIFY(!vynCacheAttempt(kVynVodStreamsCache));
        }
    }

    // A failing renewal is retried only 5 minutes after the previous attempt.
    void renewalSpacing()
    {
        VynClock::Manual clock(kStart);
        VynTestXtreamServer::Fault down;
        // Each renewal fails, so the file stays stale and only the spacing decides whether a new
        // attempt is made.
        down.status = 503;
        fx.server->setFault(kAction, down);
        const QJsonArray old{QJsonObject{{"stream_id", 1}}};
        writeCacheFile(kVynVodStreamsCache, fx.library->sourceKey(), iso(kStart - 100 * kHour), old);
        QCOMPARE(cached(), QJsonValue(old));
        QTRY_COMPARE(fx.server->count(kAction), 1);
        // At 299 999 ms after the first attempt the wait is not over; the single millisecond added
        // below reaches 300 000 and allows the next one.
        clock.advance(5 * 60 * 1000 - 1);
        QCOMPARE(cached(), QJsonValue(old)); // still served, no new attempt within 5 minutes
        QTest::qWait(150);
        QCOMPARE(fx.server->count(kAction), 1);
        clock.advance(1);
        QCOMPARE(cached(), QJsonValue(old));
        QTRY_COMPARE(fx.server->count(kAction), 2);
        // The recorded time is that of the second attempt, although it failed as well: spacing
        // counts from attempts, not from successes.
        QCOMPARE(*vynCacheAttempt(kVynVodStreamsCache), clock.now());
    }

    void simultaneousCallsShareOneDownload()
    {
        VynTestXtreamServer::Fault slow;
        // The delay keeps the first download running while the other two calls arrive.
        slow.delayMs = 200;
        fx.server->setFault(QStringLiteral("get_series"), slow);
        auto a = vynXtreamActionCached(QStringLiteral("get_series"), kVynSeriesCache);
        auto b = vynXtreamActionCached(QStringLiteral("get_series"), kVynSeriesCache);
        // Even a forced call joins a download already under way instead of starting a second one.
        auto c = vynXtreamActionCached(QStringLiteral("get_series"), kVynSeriesCache, true);
        QCOMPARE(vynWaitFor(std::move(a)), QJsonValue(VynCatalogNetFixture::series()));
        QCOMPARE(vynWaitFor(std::move(b)), QJsonValue(VynCatalogNetFixture::series()));
        QCOMPARE(vynWaitFor(std::move(c)), QJsonValue(VynCatalogNetFixture::series()));
        QCOMPARE(fx.server->count(QStringLiteral("get_series")), 1);
    }

    void sharedDownloadSharesItsFailure()
    {
        VynTestXtreamServer::Fault down;
        down.status = 500;
        // Without the delay the first failure could be over before the second call comes, and
        // there would be nothing to share.
        down.delayMs = 100;
        fx.server->setFault(kAction, down);
        auto a = vynXtreamActionCached(kAction, kVynVodStreamsCache);
        auto b = vynXtreamActionCached(kAction, kVynVodStreamsCache);
        QCOMPARE(vynFailureText(std::move(a)), QStringLiteral("serveur 500"));
        QCOMPARE(vynFailureText(std::move(b)), QStringLiteral("serveur 500"));
        QCOMPARE(fx.server->count(kAction), 1);
        // The failed download left no entry behind: the next call asks again.
        fx.server->clearFaults();
        QCOMPARE(cached(), QJsonValue(VynCatalogNetFixture::films()));
        // The failed request is in the count too: one before, one now.
        QCOMPARE(fx.server->count(kAction), 2);
    }

    void playlistStoredDuringDownload()
    {
        // The answer waits for the new playlist, however long its credential-store write takes.
        VynTestXtreamServer::Fault held;
        // The server holds its answer until release(), so the playlist certainly changes between
        // request and answer, without relying on timing.
        held.held = true;
        fx.server->setFault(kAction, held);
        auto download = vynXtreamActionCached(kAction, kVynVodStreamsCache);
        QTRY_COMPARE(fx.server->heldCount(kAction), 1);
        fx.useXtream(QStringLiteral("u2"), QStringLiteral("p2"));
        // The answer now belongs to the former account. Storing it would put one account's catalog
        // under another's source, so the call must fail.
        fx.server->release(kAction);
        QString kind;
        QCOMPARE(vynFailureText(std::move(download), &kind), QStringLiteral("Playlist modifiée"));
        QVERIFY(kind.contains(QLatin1String("VynStateError")));
        QVERIFY(!QFile::exists(fx.dir.filePath(kVynVodStreamsCache)));
        // The temporary file must be gone as well, not just the final one.
        QVERIFY(!QFile::exists(fx.dir.filePath(kVynVodStreamsCache + QStringLiteral(".tmp"))));
    }

    void emptyAnswerKeepsTheCache()
    {
        const QJsonArray kept{QJsonObject{{"stream_id", 5}, {"name", "Gardé"}}};
        // No manual clock here, so the file is dated with the real time and is fresh; it would be
        // served without a request, and cached(true) is needed to get one.
        writeCacheFile(kVynVodStreamsCache, fx.library->sourceKey(), iso(QDateTime::currentMSecsSinceEpoch()), kept);
        const QByteArray before = fx.readFile(kVynVodStreamsCache);
        VynTestXtreamServer::Fault empty;
        empty.body = VynTestXtreamServer::Fault::Body::EmptyArray;
        fx.server->setFault(kAction, empty);
        QCOMPARE(cached(true), QJsonValue(kept));
        QCOMPARE(fx.server->count(kAction), 1);
        // Equal bytes show that the file was not rewritten at all; a rewrite with the same data
        // would have changed saved_at.
        QCOMPARE(fx.readFile(kVynVodStreamsCache), before);
    }

    void emptyAnswerWithoutCacheIsStored()
    {
        // With nothing to preserve, an empty list is a valid catalog and is stored, in contrast to
        // the test above.
        fx.server->setCatalog(kAction, QJsonArray());
        QCOMPARE(cached(), QJsonValue(QJsonArray()));
        QVERIFY(QFile::exists(fx.dir.filePath(kVynVodStreamsCache)));
    }

    void answerThatIsNotAnArray()
    {
        VynTestXtreamServer::Fault object;
        // Valid JSON of the wrong shape: it parses, so the array check itself has to reject it.
        object.body = VynTestXtreamServer::Fault::Body::Object;
        fx.server->setFault(kAction, object);
        QString kind;
        QCOMPARE(vynFailureText(vynXtreamActionCached(kAction, kVynVodStreamsCache), &kind), QStringLiteral("Catalogue invalide"));
        QVERIFY(kind.contains(QLatin1String("VynFormatError")));
        QVERIFY(!QFile::exists(fx.dir.filePath(kVynVodStreamsCache)));
    }

    void unusableFilesCountAsNoCache_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("other source") << QByteArray(R"({"source":"0123456789abcdef0123","saved_at":"2026-12-10T10:00:00.000","data":[{"x":1}]})");
        QTest::newRow("unparsable saved_at") << QByteArray(R"({"source":"KEY","saved_at":"hier","data":[{"x":1}]})");
        QTest::newRow("no saved_at") << QByteArray(R"({"source":"KEY","data":[{"x":1}]})");
        QTest::newRow("invalid JSON") << QByteArray(R"({"source":"KEY","saved_at":)");
        QTest::newRow("an array") << QByteArray(R"([{"x":1}])");
    }
    void unusableFilesCountAsNoCache()
    {
        QFETCH(QByteArray, content);
        // KEY stands for the current source, so those rows fail for the reason in their name and
        // not for a foreign source.
        content.replace("KEY", fx.library->sourceKey().toUtf8());
        QFile f(fx.dir.filePath(kVynVodStreamsCache));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing flushes the text to disk before the cache reads it.
        f.close();
        QVERIFY(!vynWaitFor(vynReadFreshContentCache(kVynVodStreamsCache)));
        // ...and the next download replaces the file with the current source's catalog.
        QCOMPARE(cached(), QJsonValue(VynCatalogNetFixture::films()));
        const QJsonObject file = QJsonDocument::fromJson(fx.readFile(kVynVodStreamsCache)).object();
        QCOMPARE(file.value(u"source").toString(), fx.library->sourceKey());
    }

    // Members in order, the local time of the write, and the server's own bytes as "data".
    void fileFormat()
    {
        VynClock::Manual clock(kStart);
        // The text mixes a raw é, an escaped one and uneven blanks. Parsing and writing it again
        // would even them out, so equal bytes show that the answer was copied through.
        const QByteArray serverText = "[{\"name\":\"Cin\xC3\xA9ma \\u00e9\",\"stream_id\":1,\"a\":[ 1, 2 ]}]";
        fx.server->setCatalogBytes(kAction, serverText, "application/json");
        // The answer is not needed; waiting for it ensures that the file is there to be read.
        cached();
        const QByteArray expected = "{\"source\":\"" + fx.library->sourceKey().toUtf8() + "\",\"saved_at\":\""
            + iso(kStart).toUtf8() + "\",\"data\":" + serverText + "}";
        QCOMPARE(fx.readFile(kVynVodStreamsCache), expected);
        QCOMPARE(*vynCacheDate(kVynVodStreamsCache), kStart);
    }

    // What is written reads back equal from disk, whatever the catalog's texts hold.
    void writtenCatalogReadsBack_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        QTest::newRow("empty") << QByteArray("[]");
        QTest::newRow("one entry") << QByteArray("[{\"name\":\"Seul\"}]");
        // Brackets, commas, escaped quotes and a backslash before the closing quote, all inside
        // strings: none of them may be taken for the end of an entry or of the list.
        QTest::newRow("separators inside texts") << QByteArray("[{\"name\":\"a, b ] } [ {\"},{\"name\":\"\\\"quoted\\\", \\\\ ]\"},{\"n\":\"x\\\\\"},3]");
        QTest::newRow("nested values") << QByteArray("[[1,[2,{\"a\":[3,4]}]],{\"b\":{\"c\":[5,6]}},null,\"t\",7.5]");
        QTest::newRow("blanks and non-ASCII") << QByteArray("[ {\"name\" : \"Cin\xC3\xA9ma\" } ,\n {\"name\":\"\xE6\x98\xA0\xE7\x94\xBB\"} ]");
    }
    void writtenCatalogReadsBack()
    {
        QFETCH(QByteArray, catalog);
        const QJsonArray data = QJsonDocument::fromJson(catalog).array();
        // A mistyped row would parse to an empty array and could then compare equal to an empty
        // result, so only "[]" may be empty.
        QVERIFY(catalog == "[]" || !data.isEmpty());
        vynWaitFor(vynWriteContentCache(kVynVodStreamsCache, data, catalog));
        // Without this the answer would come from memory and the file would not be tested.
        vynClearCatalogMemory();
        const auto back = vynWaitFor(vynReadFreshContentCache(kVynVodStreamsCache));
        QVERIFY(back);
        QCOMPARE(*back, QJsonValue(data));
    }

    void memoryFirstThenDiskAfterCleanUp()
    {
        QCOMPARE(cached(), QJsonValue(VynCatalogNetFixture::films()));
        // With the file gone, an answer without a second request can come only from memory.
        QFile::remove(fx.dir.filePath(kVynVodStreamsCache));
        QCOMPARE(cached(), QJsonValue(VynCatalogNetFixture::films())); // memory: no disk, no request
        QCOMPARE(fx.server->count(kAction), 1);
        vynClearCatalogMemory();
        // Neither memory nor disk holds the catalog now, so there is no date, and the next call
        // has to download.
        QVERIFY(!vynCacheDate(kVynVodStreamsCache));
        QCOMPARE(cached(), QJsonValue(VynCatalogNetFixture::films()));
        QCOMPARE(fx.server->count(kAction), 2);
    }
};

QTEST_GUILESS_MAIN(TstContentCache)
#include "tst_content_cache.moc"
