// The user name and password of an Xtream source never rest in a file of the data folder: configured
// on the playlist page, refreshed, a channel watched, favourites and history written, a get.php link
// converted, every byte under the folder (the SQLite file with its free pages, its log and index
// included) is searched for them in every encoding. The same once the playlist is deleted.
#include "vyn_media_test_setup.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_media_index.h"
#include "vyn_player_controller.h"
#include "vyn_playlist_page_state.h"
#include "vyn_private_files.h"
#include "vyn_refresh.h"
#include "vyn_test_xtream_server.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>

namespace {
// Spaces, "@", "/", "%", "+", "&" and letters outside ASCII: every encoding differs from the text.
const QString kUser = QStringLiteral("jo hn@ex/am%pl+é");
const QString kPass = QStringLiteral("P@ss w/rd%25&ü+ß");

// Every way the text may have been written down: as typed, percent-encoded (path and query forms,
// either hex case), base64 and UTF-16 in both byte orders.
QList<QByteArray> writtenForms(const QString &text)
{
    QList<QByteArray> forms;
    const QByteArray utf8 = text.toUtf8();
    forms << utf8;
    const QByteArray strict = QUrl::toPercentEncoding(text);
    forms << strict << strict.toLower();
    QByteArray plus = strict;
    forms << plus.replace("%20", "+");
    forms << QUrl::toPercentEncoding(text, "!$&'()*+,;=:@/~");
    forms << utf8.toBase64() << utf8.toBase64(QByteArray::Base64UrlEncoding);
    QByteArray le, be;
    for (const QChar c : text) {
        le.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    }
    forms << le << be;
    // Parts long enough to mean something: a secret cut at its "/" or "@" must not hide.
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("[/@ ]")), Qt::SkipEmptyParts))
        if (part.size() >= 4)
            forms << part.toUtf8();
    return forms;
}
} // namespace

class TstNoSecretAtRest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;
    VynTestXtreamServer m_server;
    const QString m_service = QStringLiteral("VYN test at rest ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    // Every file under the data folder that holds a written form of the user name or password.
    QStringList filesWithSecrets() const
    {
        QStringList found;
        QList<QByteArray> forms = writtenForms(kUser) + writtenForms(kPass);
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                found << path + QStringLiteral(" (unreadable)");
                continue;
            }
            ++files;
            const QByteArray bytes = file.readAll();
            for (const QByteArray &form : std::as_const(forms))
                if (bytes.contains(form))
                    found << QFileInfo(path).fileName() + QStringLiteral(": ") + QString::fromUtf8(form.toPercentEncoding());
        }
        if (files == 0)
            found << QStringLiteral("no file searched");
        return found;
    }

private slots:
    void initTestCase()
    {
        vynMakeFilesPrivate(); // as each program does at its start
        vynMediaTestInit();
        QVERIFY(m_server.start());
        m_server.setAccount(kUser, kPass);
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}}});
        // The server's own objects are kept in the cache: one carries an address with the account.
        const QString direct = m_server.base() + QStringLiteral("/live/") + QString::fromLatin1(QUrl::toPercentEncoding(kUser))
            + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(kPass)) + QStringLiteral("/101.ts");
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{QJsonObject{{"stream_id", 101}, {"name", "Info 24"}, {"category_id", "1"},
                                                   {"direct_source", direct}},
                                       QJsonObject{{"stream_id", 102}, {"name", "Sport"}, {"category_id", "1"}}});
        m_server.setCatalog(QStringLiteral("get_vod_categories"), QJsonArray{QJsonObject{{"category_id", "7"}, {"category_name", "Action"}}});
        m_server.setCatalog(QStringLiteral("get_vod_streams"),
                            QJsonArray{QJsonObject{{"stream_id", 9001}, {"name", "Heat"}, {"category_id", "7"},
                                                   {"container_extension", "mkv"}, {"direct_source", direct}}});
        m_server.setCatalog(QStringLiteral("get_series_categories"), QJsonArray{});
        m_server.setCatalog(QStringLiteral("get_series"), QJsonArray{QJsonObject{{"series_id", 5}, {"name", "Show"}}});
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("101.ts"), vynStream(VynTestStreams::Kind::Live360p));
        m_server.setLiveDurationMs(VynTestStreams::durationMs(VynTestStreams::Kind::Live360p));

        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("vyn_preferences.sqlite")), m_service);
        vynWaitFor(m_library->init());
        VynCatalogEnv::use(m_library.get(), m_dir.path());
    }

    void cleanupTestCase()
    {
        if (m_library)
            vynWaitFor(m_library->reset());
        VynCatalogEnv::use(nullptr, QString());
        m_library.reset();
        vynMediaTestCleanup();
    }

    // The search itself finds a secret written in any of its forms.
    void theSearchFindsEachForm()
    {
        const QList<QByteArray> forms = writtenForms(kPass);
        for (const QByteArray &form : forms) {
            QFile planted(m_dir.filePath(QStringLiteral("sub/planted.bin")));
            QDir().mkpath(m_dir.filePath(QStringLiteral("sub")));
            QVERIFY(planted.open(QIODevice::WriteOnly));
            planted.write("head " + form + " tail");
            planted.close();
            QVERIFY2(!filesWithSecrets().isEmpty(), form.toPercentEncoding().constData());
        }
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("sub"))).removeRecursively());
    }

    void nothingSecretInAnyFile()
    {
        // Configured on the playlist page, as a person types it.
        VynPlaylistPageState page(m_library.get());
        page.load();
        page.setName(QStringLiteral("Maison"));
        page.setType(QStringLiteral("xtream"));
        page.setServer(m_server.base());
        page.setUsername(kUser);
        page.setPassword(kPass);
        vynWaitFor(page.validateAndLoadTask());
        QVERIFY2(page.status().contains(QStringLiteral("chaînes")), qPrintable(page.status()));
        const QString key = m_library->sourceKey();

        // The whole refresh: live lists and the four content caches.
        QCOMPARE(vynWaitFor(vynCatalogRefresh()), QStringList());
        QVERIFY(QFile::exists(m_dir.filePath(kVynVodStreamsCache)));

        // A channel watched: the engine gets the real address from the stored one.
        const auto cache = vynWaitFor(vynReadLiveCache());
        QVERIFY(cache.has_value());
        const QList<VynMergedChannel> channels = vynMergedTv(*cache);
        QVERIFY(!channels.isEmpty());
        const VynMedia channel = vynChannelMedia(channels.first());
        QVERIFY2(channel.url.contains(QLatin1String("%7Bu%7D/%7Bp%7D")), qPrintable(channel.url));
        m_server.resetCounts();
        PlayerController player(channel.url);
        vynWait(player.initialize());
        vynWait(player.play());
        QTRY_VERIFY_WITH_TIMEOUT(player.status().positionMs > 0 || player.status().hasError(), 15000);
        const qint64 start = player.status().positionMs;
        QTRY_VERIFY_WITH_TIMEOUT(player.status().positionMs > start + 500 || player.status().hasError(), 15000);
        QVERIFY2(!player.status().hasError(), qPrintable(player.status().errorText()));
        QVERIFY(m_server.count(QStringLiteral("stream")) >= 1); // the server checks the account on every stream
        vynWait(player.dispose());
        vynWaitFor(m_library->record(channel));

        // Favourites: the channel and a film.
        vynWaitFor(m_library->toggleFavorite(channel));
        const QList<VynMedia> films = vynWaitFor(vynAllMedia(QStringLiteral("FILMS")));
        QCOMPARE(films.size(), 1);
        vynWaitFor(m_library->toggleFavorite(films.first()));
        vynWaitFor(m_library->record(films.first()));

        // A get.php link converted on the same page: the same account, so the same lists.
        page.setType(QStringLiteral("m3u"));
        page.setM3uUrl(m_server.base() + QStringLiteral("/get.php?username=") + QString::fromLatin1(QUrl::toPercentEncoding(kUser))
                       + QStringLiteral("&password=") + QString::fromLatin1(QUrl::toPercentEncoding(kPass))
                       + QStringLiteral("&type=m3u_plus&output=ts"));
        vynWaitFor(page.validateAndLoadTask());
        QCOMPARE(page.type(), QStringLiteral("xtream"));
        QVERIFY2(page.status().contains(QStringLiteral("chaînes")), qPrintable(page.status()));
        QCOMPARE(m_library->stringValue(QStringLiteral("vyn_m3u_url")).value_or(QString()), page.m3uUrl());
        QCOMPARE(vynWaitFor(vynCatalogRefresh()), QStringList());
        vynWaitFor(m_library->waitForWrites());

        // The page reads back what was typed, and the source key is the one of the typed values.
        VynPlaylistPageState again(m_library.get());
        again.load();
        QCOMPARE(again.username(), kUser);
        QCOMPARE(again.password(), kPass);
        QCOMPARE(VynLibrary::computeSourceKey({"xtream", m_server.base(), kUser, kPass, page.m3uUrl()}), m_library->sourceKey());
        // The lists of the first configuration stay stored under its key.
        QVERIFY(m_library->prefs().string(QStringLiteral("vyn_") + key + QStringLiteral("_favorites"))
                    .value_or(QString()).contains(QLatin1String("%7Bu%7D/%7Bp%7D")));

        QStringList found = filesWithSecrets();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
        // And the files are the user's alone.
        QDirIterator all(m_dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
            QVERIFY2(!(QFile::permissions(path) & others), qPrintable(path));
        }

        // Deleted: nothing of the account anywhere either.
        vynWaitFor(page.erase());
        found = filesWithSecrets();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
        QVERIFY(!m_library->stringValue(QStringLiteral("vyn_xtream_username")).has_value());
    }
};

QTEST_MAIN(TstNoSecretAtRest)
#include "tst_no_secret_at_rest.moc"
