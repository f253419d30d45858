// The pictures' disk cache: a picture is kept for the next time, unless its address carries the
// account, which never reaches a file.
#include "vyn_picture_cache.h"
#include "vyn_stored_address.h"
#include "vyn_test_xtream_server.h"

#include <QAbstractNetworkCache>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Runs each address through a real download: a local server serves a picture, the factory's
// manager fetches it, then the cache is asked for the address and its files on disk are searched.
// The rows share one cache directory and one set of account secrets, so each row clears the cache
// and sets the secrets before it makes a request.
class TstPictureCache : public QObject
{
    Q_OBJECT

    QByteArray cacheBytes() const
    {
        // The files are joined into one byte string so that a single search covers whatever the
        // cache wrote, whether in headers, addresses or bodies.
        QByteArray all;
        QDirIterator it(vynPictureCacheDir(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void accountNeverCached_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("cached");
        QTest::newRow("plain logo") << QString() << true;
        // The blank of the secret is written as %20 here, so the address does not hold the secret
        // letter for letter.
        QTest::newRow("password in the query") << QStringLiteral("?password=Zx9%20secret") << false;
        QTest::newRow("user in the query") << QStringLiteral("?u=jean.dupont") << false;
    }
    void accountNeverCached()
    {
        QFETCH(QString, query);
        QFETCH(bool, cached);
        vynClearPictureCache();
        vynSetAddressSecrets(QStringLiteral("jean.dupont"), QStringLiteral("Zx9 secret"));
        QTemporaryDir images;
        {
            // The inner scope closes the file, which flushes its 64 bytes to disk before the
            // server has to read it.
            QFile logo(images.filePath(QStringLiteral("logo.png")));
            QVERIFY(logo.open(QIODevice::WriteOnly));
            logo.write(QByteArray(64, 'P'));
        }
        VynTestXtreamServer server;
        QVERIFY(server.start());
        server.setImageDir(images.path());
        VynPictureNetworkFactory factory;
        QObject owner;
        QNetworkAccessManager *manager = factory.create(&owner);
        const QUrl url(server.base() + QStringLiteral("/images/logo.png") + query);
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(url)));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QCOMPARE(reply->readAll(), QByteArray(64, 'P')); // shown either way
        reply.reset();
        QCOMPARE(manager->cache()->metaData(url).isValid(), cached);
        const QByteArray files = cacheBytes();
        // Searching for "Zx9" alone finds the password in both its plain and its percent-escaped
        // form.
        QVERIFY(!files.contains("Zx9") && !files.contains("dupont"));
        vynSetAddressSecrets(QString(), QString());
    }
};

QTEST_GUILESS_MAIN(TstPictureCache)
#include "tst_picture_cache.moc"
