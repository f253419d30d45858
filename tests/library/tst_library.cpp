// The library over a real SQLite file and the real credential store.
#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library.h"

#include <QCoroTask>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <qt6keychain/keychain.h>

namespace {
template<typename T>
T wait(QCoro::Task<T> task)
{
    return vynWaitFor(std::move(task));
}

// Reads an entry straight from the credential store, bypassing the library.
QString keyringEntry(const QString &service, const QString &key)
{
    QKeychain::ReadPasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

QString rawValue(const QString &file, const QString &key)
{
    const QString name = QStringLiteral("raw");
    QString out;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT value FROM prefs WHERE key = ?"));
        q.addBindValue(key);
        if (q.exec() && q.next())
            out = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}
} // namespace

class TstLibrary : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_service = QStringLiteral("VYN Player test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    QString storePath() const { return m_dir.filePath(QStringLiteral("vyn_preferences.sqlite")); }
    std::unique_ptr<VynLibrary> open()
    {
        auto library = std::make_unique<VynLibrary>(storePath(), m_service);
        wait(library->init());
        return library;
    }

private slots:
    void init()
    {
        QFile::remove(storePath());
        QFile::remove(storePath() + QStringLiteral("-wal"));
        QFile::remove(storePath() + QStringLiteral("-shm"));
    }

    void cleanupTestCase()
    {
        // Leave nothing in the user's keyring.
        auto library = open();
        wait(library->removeValue(QString::fromLatin1(VynLibrary::kPasswordKey)));
    }

    void sourceKey_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("key");
        QTest::newRow("no playlist") << QStringList{"", "", "", "", ""} << "545c38b0922de19734fb";
        QTest::newRow("xtream") << QStringList{"xtream", "http://example.com:8080", "alice", "secret", ""}
                                << "94c206315c58f5d37b1f";
        QTest::newRow("only the password differs")
            << QStringList{"xtream", "http://example.com:8080", "alice", "secret2", ""} << "0f76fedbda2304be3631";
        QTest::newRow("m3u") << QStringList{"m3u", "", "", "", "http://example.com/list.m3u"} << "2cffd5d3bb5206252745";
        QTest::newRow("non-ASCII as UTF-8")
            << QStringList{"xtream", "http://exämple.com", "ålice", "pâss", ""} << "5c17ebf4fb62440ee1cb";
    }
    void sourceKey()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, key);
        QCOMPARE(VynLibrary::computeSourceKey(values), key);
    }

    void defaultsBeforeAndAfterOpen()
    {
        VynLibrary closed(storePath(), m_service);
        QCOMPARE(closed.languageCode(), "fr");
        QVERIFY(closed.autoRefresh());
        QCOMPARE(closed.sourceKey(), "");
        auto library = open();
        QCOMPARE(library->sourceKey(), "545c38b0922de19734fb");
        QCOMPARE(library->subtitleMode(), "auto");
        QCOMPARE(library->audioLanguageCode(), "fr");
        QCOMPARE(library->speed(), 1.0);
        QVERIFY(!library->highFocus());
        QVERIFY(library->homeAnimations());
        QVERIFY(!library->parental());
        QCOMPARE(library->tvQuality(), VynTvQuality::Automatic);
    }

    void setValueTypeRule_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("double") << QVariant(1.25) << true;
        QTest::newRow("bool") << QVariant(true) << true;
        QTest::newRow("string") << QVariant(QStringLiteral("x")) << true;
        QTest::newRow("integer") << QVariant(2) << false;
        QTest::newRow("64-bit integer") << QVariant(qint64(2)) << false;
        QTest::newRow("string list") << QVariant(QStringList{"a"}) << false;
        QTest::newRow("empty") << QVariant() << false;
    }
    void setValueTypeRule()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        auto library = open();
        const int revision = library->settingsRevision();
        try {
            wait(library->setValue(QStringLiteral("vyn_playback_speed"), value));
            QVERIFY(accepted);
            QCOMPARE(library->settingsRevision(), revision + 1);
            QCOMPARE(library->prefs().value(QStringLiteral("vyn_playback_speed")), value);
        } catch (const VynArgumentError &e) {
            QVERIFY(!accepted);
            QCOMPARE(e.argumentName(), "value");
            QCOMPARE(e.message(), "Unsupported preference type");
            QCOMPARE(library->settingsRevision(), revision);
            QVERIFY(!library->prefs().contains(QStringLiteral("vyn_playback_speed")));
        }
        // Typed values survive a reopen.
        library.reset();
        library = open();
        if (accepted)
            QCOMPARE(library->prefs().value(QStringLiteral("vyn_playback_speed")), value);
    }

    void passwordLivesInTheKeyringOnly()
    {
        auto library = open();
        QVERIFY2(library->passwordProtected(), "a session bus with an unlocked keyring is needed");
        wait(library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")));
        wait(library->setValue(QStringLiteral("vyn_xtream_server"), QStringLiteral("http://example.com:8080")));
        wait(library->setValue(QStringLiteral("vyn_xtream_username"), QStringLiteral("alice")));
        wait(library->setValue(QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("s3cr3t-Pa55")));
        wait(library->reloadSource());
        QCOMPARE(library->sourceKey(), VynLibrary::computeSourceKey({"xtream", "http://example.com:8080", "alice", "s3cr3t-Pa55", ""}));
        library.reset();

        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("s3cr3t-Pa55"));
        QFile wal(storePath() + QStringLiteral("-wal"));
        if (wal.open(QIODevice::ReadOnly))
            QVERIFY(!wal.readAll().contains("s3cr3t-Pa55"));
        QCOMPARE(keyringEntry(m_service, QString::fromLatin1(VynLibrary::kPasswordKey)), "s3cr3t-Pa55");

        // Read back at start: the same source, so the same favourites.
        library = open();
        QCOMPARE(library->stringValue(QString::fromLatin1(VynLibrary::kPasswordKey)).value_or(QString()), "s3cr3t-Pa55");
        QCOMPARE(library->sourceKey(), VynLibrary::computeSourceKey({"xtream", "http://example.com:8080", "alice", "s3cr3t-Pa55", ""}));
    }

    void resetRemovesExactlyTheVynKeys()
    {
        auto library = open();
        wait(library->setValue(QStringLiteral("vyn_app_language"), QStringLiteral("en")));
        wait(library->setValue(QStringLiteral("vyn_auto_refresh"), false));
        wait(library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u")));
        wait(library->setValue(QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("to-be-removed")));
        wait(library->setPin(QStringLiteral("1234")));
        library->prefs().setString(QStringLiteral("other_key"), QStringLiteral("kept"));
        library->prefs().setString(QStringLiteral("VYN_upper"), QStringLiteral("kept too"));
        const int revision = library->settingsRevision();

        wait(library->reset());
        QCOMPARE(library->languageCode(), "fr");
        QVERIFY(library->autoRefresh());
        QVERIFY(!library->parental());
        QVERIFY(!library->stringValue(QStringLiteral("vyn_playlist_type")));
        QCOMPARE(library->sourceKey(), "545c38b0922de19734fb");
        QCOMPARE(library->settingsRevision(), revision + 1);
        QCOMPARE(library->prefs().string(QStringLiteral("other_key")).value_or(QString()), "kept");
        QCOMPARE(library->prefs().string(QStringLiteral("VYN_upper")).value_or(QString()), "kept too");
        QCOMPARE(keyringEntry(m_service, QString::fromLatin1(VynLibrary::kPasswordKey)), "");
        library.reset();
        library = open();
        QCOMPARE(library->prefs().keys().size(), 2);
    }

    void pin()
    {
        QCOMPARE(VynLibrary::hashPin(QStringLiteral("1234"), QStringLiteral("1-2-3-4-5-6-7-8-9-10-11-12")),
                 "3b68e73dbb5228fd3f78c7bab0a547cfe57c5ffb63b085db28cb9828a6b87843");
        auto library = open();
        QVERIFY(!library->checkPin(QStringLiteral("1234"))); // no PIN at all
        library->setUnlocked(true);
        wait(library->setPin(QStringLiteral("1234")));
        QVERIFY(!library->unlocked());
        const QString salt1 = *library->prefs().string(QStringLiteral("vyn_pin_salt"));
        const QString hash1 = *library->prefs().string(QStringLiteral("vyn_pin_hash"));
        QCOMPARE(salt1.split(u'-').size(), 12);
        for (const auto &part : salt1.split(u'-')) {
            bool ok = false;
            const int v = part.toInt(&ok);
            QVERIFY(ok && v >= 0 && v <= 255 && QString::number(v) == part);
        }
        QCOMPARE(hash1, VynLibrary::hashPin(QStringLiteral("1234"), salt1));
        QVERIFY(library->checkPin(QStringLiteral("1234")));
        QVERIFY(!library->checkPin(QStringLiteral("12345")));

        wait(library->setPin(QStringLiteral("1234")));
        QVERIFY(*library->prefs().string(QStringLiteral("vyn_pin_salt")) != salt1);
        QVERIFY(*library->prefs().string(QStringLiteral("vyn_pin_hash")) != hash1);
        QVERIFY(library->checkPin(QStringLiteral("1234")));

        // A hash without salt is checked against the empty salt.
        library->prefs().remove(QStringLiteral("vyn_pin_salt"));
        library->prefs().setString(QStringLiteral("vyn_pin_hash"), VynLibrary::hashPin(QStringLiteral("9999"), QString()));
        QVERIFY(library->checkPin(QStringLiteral("9999")));

        library->setUnlocked(true);
        wait(library->removePin());
        QVERIFY(!library->parental() && !library->unlocked());
        QVERIFY(!library->prefs().contains(QStringLiteral("vyn_pin_salt")));
        library->setUnlocked(true);
        wait(library->reloadSource());
        QVERIFY(!library->unlocked());
    }

    void unreadableListsLoadEmptyAndAreReplaced_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("not JSON") << "[{\"id\":" << 0;
        QTest::newRow("not an array") << "{\"id\":\"1\"}" << 0;
        QTest::newRow("position as text") << R"([{"id":"1","kind":"FILM","position":"12"}])" << 0;
        QTest::newRow("liveSources not an array") << R"([{"id":"1","liveSources":{}}])" << 0;
        QTest::newRow("non-objects dropped") << R"([1,"x",{"id":"7"}])" << 1;
    }
    void unreadableListsLoadEmptyAndAreReplaced()
    {
        QFETCH(QString, stored);
        QFETCH(int, count);
        {
            auto library = open();
            library->prefs().setString(QStringLiteral("vyn_545c38b0922de19734fb_favorites"), stored);
        }
        auto library = open();
        QCOMPARE(library->favorites().size(), count);
        if (count)
            QCOMPARE(library->favorites().first().kind, "TV"); // missing kind reads as TV
        VynMedia film;
        film.id = QStringLiteral("12");
        film.kind = QStringLiteral("FILM");
        wait(library->save(QStringLiteral("favorites"), {film}));
        library.reset();
        library = open();
        QCOMPARE(library->favorites().size(), 1);
        QCOMPARE(library->favorites().first().identity(), "FILM:12");
    }

    void unreadableFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("this is not a database at all").repeated(200);
        QTest::newRow("truncated header") << QByteArray("SQLite format 3\0\x10\0\x01\x01", 22);
    }
    void unreadableFileIsMovedAside()
    {
        QFETCH(QByteArray, content);
        {
            QFile f(storePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        auto library = open();
        QVERIFY(library->isOpen());
        QCOMPARE(library->languageCode(), "fr");
        const QString aside = library->prefs().movedAsidePath();
        QVERIFY(!aside.isEmpty());
        QFile moved(aside);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), content); // kept, not deleted
        wait(library->setValue(QStringLiteral("vyn_app_language"), QStringLiteral("de")));
        QCOMPARE(rawValue(storePath(), QStringLiteral("vyn_app_language")), "de");
        QFile::remove(aside);
    }

    void foreignSchemaIsMovedAside()
    {
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(storePath());
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE things (a)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        auto library = open();
        QVERIFY(library->isOpen());
        QVERIFY(!library->prefs().movedAsidePath().isEmpty());
        QFile::remove(library->prefs().movedAsidePath());
    }
};

QTEST_GUILESS_MAIN(TstLibrary)
#include "tst_library.moc"
