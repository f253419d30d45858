// The library over a real SQLite file and the real credential store.
#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_stored_address.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <qt6keychain/keychain.h>
#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace {
// Runs a task to its end on the event loop and hands back its result. An exception thrown in the
// task comes out of this call, which the try blocks in the cases rely on.
template<typename T>
T wait(QCoro::Task<T> task)
{
    return vynWaitFor(std::move(task));
}

// Reads an entry straight from the credential store, bypassing the library.
QString keyringEntry(const QString &service, const QString &key)
{
    QKeychain::ReadPasswordJob job(service);
    // The job lives on the stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed and the loop left
    // running.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    // A refused read and an absent entry both come back as an empty string, so an expected empty
    // result is only telling where the same entry was readable before.
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

// Reads a preference from the file over a separate connection, so a case can compare what is on
// disk with what the library holds in memory. A missing row or a failed query gives an empty
// string.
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
    // The inner scope has already destroyed the connection object and its query; Qt wants no user
    // of a connection left when its name is removed.
    QSqlDatabase::removeDatabase(name);
    return out;
}

// Runs statements on the file over a connection of its own (a fault the library must meet).
bool rawExec(const QString &file, const QStringList &statements)
{
    const QString name = QStringLiteral("raw-exec");
    bool ok = true;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        // After a first failure the remaining statements are skipped and the result stays false.
        for (const QString &statement : statements)
            ok = ok && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A trigger that refuses every write of the keys matching a LIKE pattern.
QStringList refuseWrites(const QString &pattern)
{
    // A SQLite trigger is bound to one kind of event, so inserting and updating take one trigger
    // each. The abort makes the library's own write fail while its connection stays open and
    // usable.
    QStringList out;
    for (const char *event : {"INSERT", "UPDATE"})
        out << QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON prefs WHEN NEW.key LIKE '%2' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                   .arg(QLatin1String(event), pattern);
    return out;
}

// The library step of a child process, with or without a reachable credential store.
QString childStep(const QString &store, const QString &service, const QString &step, bool bus)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An address that leads nowhere cuts the child off from the credential store; this process
    // keeps its own connection and can still read entries.
    if (!bus)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/vyn-no-bus"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(VYN_STORE_CHILD), {store, service, step});
    // The text returned here matches none of the expected reports, so a hanging child fails the
    // comparison.
    if (!child.waitForFinished(60000))
        return QStringLiteral("timed out");
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}
} // namespace

class TstLibrary : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A random name for each run keeps the entries apart from those of an installed player and of
    // other runs.
    QString m_service = QStringLiteral("VYN Player test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    QString storePath() const { return m_dir.filePath(QStringLiteral("vyn_preferences.sqlite")); }
    // Returns a library whose init has finished. A failure of init is thrown from here, so the
    // case that studies such failures builds its library itself and can look at it afterwards.
    std::unique_ptr<VynLibrary> open()
    {
        auto library = std::make_unique<VynLibrary>(storePath(), m_service);
        wait(library->init());
        return library;
    }

private slots:
    // Qt Test calls this before each data row too. The side files go with the database, because a
    // log left from an earlier row does not belong to the next file.
    void init()
    {
        QFile::remove(storePath());
        QFile::remove(storePath() + QStringLiteral("-wal"));
        QFile::remove(storePath() + QStringLiteral("-shm"));
    }

    void cleanupTestCase()
    {
        // SQLite's journal of the full-disk case sits beside /dev/full; nothing else makes one there.
        for (const char *side : {"/dev/full-journal", "/dev/full-wal", "/dev/full-shm"})
            if (QFileInfo(QString::fromLatin1(side)).isFile())
                QFile::remove(QString::fromLatin1(side));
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
        // This library is never initialised, so its getters have to answer from the defaults, and
        // the source key stays empty until a start computes it.
        VynLibrary closed(storePath(), m_service);
        QCOMPARE(closed.languageCode(), "fr");
        QVERIFY(closed.autoRefresh());
        QCOMPARE(closed.sourceKey(), "");
        auto library = open();
        // With nothing configured, the key is the one of five empty values, as in the first row of
        // sourceKey_data.
        QCOMPARE(library->sourceKey(), "545c38b0922de19734fb");
        QCOMPARE(library->subtitleMode(), "auto");
        QCOMPARE(library->audioLanguageCode(), "fr");
        QCOMPARE(library->speed(), 1.0);
        QVERIFY(!library->highFocus());
        QVERIFY(library->homeAnimations());
        QVERIFY(!library->parental());
        QCOMPARE(library->tvQuality(), VynTvQuality::Automatic);
    }

    // The third column gives both the verdict and the expected value: an invalid variant means
    // that setValue must refuse. The speed key takes integers by turning them into doubles; other
    // keys refuse integers.
    void setValueTypeRule_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        const QString speed = QStringLiteral("vyn_playback_speed");
        const QString quality = QStringLiteral("vyn_tv_quality");
        QTest::newRow("double") << speed << QVariant(1.25) << QVariant(1.25);
        QTest::newRow("bool") << speed << QVariant(true) << QVariant(true);
        QTest::newRow("string") << speed << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"));
        // QML hands 2 over as an integer: the speed key keeps doubles.
        QTest::newRow("integer for a double key") << speed << QVariant(2) << QVariant(2.0);
        QTest::newRow("64-bit integer for a double key") << speed << QVariant(qint64(2)) << QVariant(2.0);
        QTest::newRow("unsigned for a double key") << speed << QVariant(2u) << QVariant(2.0);
        QTest::newRow("integer for a string key") << quality << QVariant(2) << QVariant();
        QTest::newRow("integer for an unknown key") << QStringLiteral("vyn_other") << QVariant(3) << QVariant();
        QTest::newRow("string list") << speed << QVariant(QStringList{"a"}) << QVariant();
        QTest::newRow("empty") << speed << QVariant() << QVariant();
    }
    void setValueTypeRule()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        const bool accepted = stored.isValid();
        auto library = open();
        const int revision = library->settingsRevision();
        try {
            wait(library->setValue(key, value));
            // Reached only when nothing was thrown, so a value that should have been refused fails
            // here.
            QVERIFY(accepted);
            QCOMPARE(library->settingsRevision(), revision + 1);
            QCOMPARE(library->prefs().value(key), stored);
            // Variants holding 2 and 2.0 compare equal, so the type is checked on its own.
            QCOMPARE(library->prefs().value(key).typeId(), stored.typeId());
        } catch (const VynArgumentError &e) {
            QVERIFY(!accepted);
            QCOMPARE(e.argumentName(), "value");
            QCOMPARE(e.message(), "Unsupported preference type");
            QCOMPARE(library->settingsRevision(), revision);
            // A refused value must leave neither a stored key nor a new revision behind.
            QVERIFY(!library->prefs().contains(key));
        }
        // Typed values survive a reopen.
        library.reset();
        // The old library is released first, since the assignment alone would open the new one
        // while the old one still held the file.
        library = open();
        if (accepted) {
            QCOMPARE(library->prefs().value(key), stored);
            QCOMPARE(library->prefs().value(key).typeId(), stored.typeId());
        }
        // The rows that store a bool or a text under the speed key say nothing about what speed
        // returns, so they are left out.
        if (key == QLatin1String("vyn_playback_speed") && stored.typeId() == QMetaType::Double)
            QCOMPARE(library->speed(), stored.toDouble());
    }

    void passwordLivesInTheKeyringOnly()
    {
        auto library = open();
        // Without a reachable credential store the rest of the case would prove nothing, so it
        // stops here with the reason.
        QVERIFY2(library->passwordProtected(), "a session bus with an unlocked keyring is needed");
        wait(library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")));
        wait(library->setValue(QStringLiteral("vyn_xtream_server"), QStringLiteral("http://example.com:8080")));
        wait(library->setValue(QStringLiteral("vyn_xtream_username"), QStringLiteral("alice")));
        wait(library->setValue(QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("s3cr3t-Pa55")));
        // The source key follows the four values just set once the source is reloaded.
        wait(library->reloadSource());
        QCOMPARE(library->sourceKey(), VynLibrary::computeSourceKey({"xtream", "http://example.com:8080", "alice", "s3cr3t-Pa55", ""}));
        // Closed before the bytes are searched, so that the library's last writes are covered.
        library.reset();

        // The user name rests beside the password.
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains("s3cr3t-Pa55") && !bytes.contains("alice"));
        // Recent rows can sit in the write-ahead log instead of the main file. SQLite may remove
        // the log when the last connection closes, so its absence is accepted.
        QFile wal(storePath() + QStringLiteral("-wal"));
        if (wal.open(QIODevice::ReadOnly)) {
            const QByteArray log = wal.readAll();
            QVERIFY(!log.contains("s3cr3t-Pa55") && !log.contains("alice"));
        }
        // Read past the library, which could otherwise answer from memory.
        QCOMPARE(keyringEntry(m_service, QString::fromLatin1(VynLibrary::kPasswordKey)), "s3cr3t-Pa55");
        QCOMPARE(keyringEntry(m_service, QString::fromLatin1(VynLibrary::kUsernameKey)), "alice");

        // Read back at start: the same source, so the same favourites.
        library = open();
        QCOMPARE(library->stringValue(QString::fromLatin1(VynLibrary::kPasswordKey)).value_or(QString()), "s3cr3t-Pa55");
        // The same key as before the restart means that user name and password both came back
        // unchanged.
        QCOMPARE(library->sourceKey(), VynLibrary::computeSourceKey({"xtream", "http://example.com:8080", "alice", "s3cr3t-Pa55", ""}));
    }

    // A file as the previous version wrote it: the user name in clear, an export link with its
    // password, Xtream addresses in the lists of this and of an older configuration. One start
    // moves every secret out, keeps the source key and the lists, and leaves no old copy in the file.
    void credentialsLeaveAFileOfTheEarlierVersion()
    {
        // The name holds a space, an apostrophe and an accent, and the password a space, a slash,
        // a percent sign and an at sign, so the raw and the encoded forms differ.
        const QString user = QStringLiteral("bob l'é");
        const QString pass = QStringLiteral("pa ss/%@");
        // The flag chooses the encoding: false for a part of a path, as in the live address, and
        // true for a query value, as in the export link.
        const QString u = vynEncodeUrlComponent(user, false);
        const QString p = vynEncodeUrlComponent(pass, false);
        const QString m3u = QStringLiteral("http://h:1/get.php?username=") + vynEncodeUrlComponent(user, true)
            + QStringLiteral("&password=") + vynEncodeUrlComponent(pass, true) + QStringLiteral("&type=m3u_plus");
        // Computed from the plain values. The key must not change when the stored forms do, or the
        // favourites saved under it would be lost.
        const QString key = VynLibrary::computeSourceKey({"xtream", "http://h:1", user, pass, m3u});
        const QString live = QStringLiteral("http://h:1/live/") + u + u'/' + p + QStringLiteral("/101.ts");
        // The same address stands in the record and in its liveSources, and both places must lose
        // the credentials.
        const QString record = QStringLiteral("[{\"kind\":\"TV\",\"id\":\"tv:1\",\"title\":\"Info\",\"url\":\"%1\",\"liveSources\":[{\"url\":\"%1\"}]}]").arg(live);
        {
            auto library = open();
            wait(library->setValue(QString::fromLatin1(VynLibrary::kPasswordKey), pass)); // the keyring had it already
            // Writing through the preference store goes past the library's handling of
            // credentials, so these values really land in the file in clear.
            VynPreferenceStore &raw = library->prefs();
            raw.setStrings({{"vyn_playlist_type", "xtream"}, {"vyn_xtream_server", "http://h:1"},
                            {"vyn_xtream_username", user}, {"vyn_m3u_url", m3u},
                            {"vyn_" + key + "_favorites", record},
                            {"vyn_0123456789abcdef0123_history",
                             "[{\"kind\":\"FILM\",\"id\":\"9\",\"url\":\"http://old:2/movie/olduser/oldpass/9.mkv\"}]"}});
        }
        // This second start does the move; the lines below look at its result in memory, in the
        // keyring and in the file.
        auto library = open();
        QCOMPARE(library->sourceKey(), key);
        QCOMPARE(library->stringValue(QStringLiteral("vyn_xtream_username")).value_or(QString()), user);
        QCOMPARE(library->stringValue(QStringLiteral("vyn_m3u_url")).value_or(QString()), m3u);
        QCOMPARE(keyringEntry(m_service, QStringLiteral("vyn_xtream_username")), user);
        QCOMPARE(library->favorites().size(), 1);
        const VynMedia &favorite = library->favorites().first();
        // User name and password are replaced by the placeholders {u} and {p}, whose braces are
        // written %7B and %7D inside the address.
        QCOMPARE(favorite.url, QStringLiteral("http://h:1/live/%7Bu%7D/%7Bp%7D/101.ts"));
        QCOMPARE(favorite.liveSources.first().value(u"url").toString(), favorite.url);
        // Filling the placeholders gives back the exact address, so nothing needed for playing was
        // lost.
        QCOMPARE(vynResolveAddress(favorite.url), live);
        QVERIFY(rawValue(storePath(), "vyn_m3u_url").contains(QLatin1String("password=%7Bp%7D")));
        // This list belongs to another source key and another account, so its credentials cannot
        // be found by comparing them with the current ones; their place in the address must be
        // enough.
        QVERIFY(rawValue(storePath(), "vyn_0123456789abcdef0123_history").contains(QLatin1String("/movie/%7Bu%7D/%7Bp%7D/9.mkv")));
        library.reset();
        QByteArray bytes;
        // Searching the bytes instead of the rows also finds old values that SQLite has released
        // but not overwritten.
        for (const QString &side : {QString(), QStringLiteral("-wal")}) {
            QFile file(storePath() + side);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        QVERIFY(bytes.contains("%7Bu%7D")); // the lists are still there
        for (const QByteArray &secret : {user.toUtf8(), pass.toUtf8(), u.toUtf8(), p.toUtf8(),
                                         QByteArray("olduser"), QByteArray("oldpass")})
            QVERIFY2(!bytes.contains(secret), secret.constData());
        wait(open()->reset()); // the credential store forgets this case
    }

    void resetRemovesExactlyTheVynKeys()
    {
        auto library = open();
        wait(library->setValue(QStringLiteral("vyn_app_language"), QStringLiteral("en")));
        wait(library->setValue(QStringLiteral("vyn_auto_refresh"), false));
        wait(library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u")));
        wait(library->setValue(QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("to-be-removed")));
        wait(library->setPin(QStringLiteral("1234")));
        // Neither of these two keys begins with the lower-case prefix. The second one differs in
        // case alone, so a match that ignores case would wrongly remove it.
        library->prefs().setString(QStringLiteral("other_key"), QStringLiteral("kept"));
        library->prefs().setString(QStringLiteral("VYN_upper"), QStringLiteral("kept too"));
        const int revision = library->settingsRevision();

        wait(library->reset());
        QCOMPARE(library->languageCode(), "fr");
        QVERIFY(library->autoRefresh());
        QVERIFY(!library->parental());
        QVERIFY(!library->stringValue(QStringLiteral("vyn_playlist_type")));
        QCOMPARE(library->sourceKey(), "545c38b0922de19734fb");
        // However many keys go, the reset counts as one change of the settings.
        QCOMPARE(library->settingsRevision(), revision + 1);
        QCOMPARE(library->prefs().string(QStringLiteral("other_key")).value_or(QString()), "kept");
        QCOMPARE(library->prefs().string(QStringLiteral("VYN_upper")).value_or(QString()), "kept too");
        // The password rests outside the file, so the reset has to remove it from the credential
        // store as well.
        QCOMPARE(keyringEntry(m_service, QString::fromLatin1(VynLibrary::kPasswordKey)), "");
        library.reset();
        library = open();
        // Counted after a reopen, so this is what the file holds: the two foreign keys and nothing
        // else.
        QCOMPARE(library->prefs().keys().size(), 2);
    }

    void pin()
    {
        // A fixed digest pins the computation: with another one, PINs that are already stored
        // would no longer be accepted.
        QCOMPARE(VynLibrary::hashPin(QStringLiteral("1234"), QStringLiteral("1-2-3-4-5-6-7-8-9-10-11-12")),
                 "3b68e73dbb5228fd3f78c7bab0a547cfe57c5ffb63b085db28cb9828a6b87843");
        auto library = open();
        QVERIFY(!library->checkPin(QStringLiteral("1234"))); // no PIN at all
        // Unlocked beforehand, so that the check after setPin shows that a new PIN locks again.
        library->setUnlocked(true);
        wait(library->setPin(QStringLiteral("1234")));
        QVERIFY(!library->unlocked());
        const QString salt1 = *library->prefs().string(QStringLiteral("vyn_pin_salt"));
        const QString hash1 = *library->prefs().string(QStringLiteral("vyn_pin_hash"));
        QCOMPARE(salt1.split(u'-').size(), 12);
        for (const auto &part : salt1.split(u'-')) {
            bool ok = false;
            const int v = part.toInt(&ok);
            // The salt is twelve plain decimal bytes joined by dashes. Comparing the number's text
            // with the part refuses padded forms: "07" would read as 7 and not match.
            QVERIFY(ok && v >= 0 && v <= 255 && QString::number(v) == part);
        }
        QCOMPARE(hash1, VynLibrary::hashPin(QStringLiteral("1234"), salt1));
        QVERIFY(library->checkPin(QStringLiteral("1234")));
        // A longer entry that begins with the right PIN must fail.
        QVERIFY(!library->checkPin(QStringLiteral("12345")));

        wait(library->setPin(QStringLiteral("1234")));
        // The same PIN set twice gets a new salt and so another hash, which keeps equal PINs from
        // showing in the file.
        QVERIFY(*library->prefs().string(QStringLiteral("vyn_pin_salt")) != salt1);
        QVERIFY(*library->prefs().string(QStringLiteral("vyn_pin_hash")) != hash1);
        QVERIFY(library->checkPin(QStringLiteral("1234")));

        // A hash without salt is checked against the empty salt.
        library->prefs().remove(QStringLiteral("vyn_pin_salt"));
        library->prefs().setString(QStringLiteral("vyn_pin_hash"), VynLibrary::hashPin(QStringLiteral("9999"), QString()));
        QVERIFY(library->checkPin(QStringLiteral("9999")));

        library->setUnlocked(true);
        wait(library->removePin());
        // Removing the PIN also clears the unlocked state, which was set just above to make this
        // visible.
        QVERIFY(!library->parental() && !library->unlocked());
        QVERIFY(!library->prefs().contains(QStringLiteral("vyn_pin_salt")));
        library->setUnlocked(true);
        // Reloading the source locks again, even though no PIN is set at this point.
        wait(library->reloadSource());
        QVERIFY(!library->unlocked());
    }

    // The count is the number of entries that survive loading. A field of the wrong type inside an
    // object empties the whole list, while an element that is not an object is dropped by itself:
    // of 1, "x" and the object with id 7, one remains.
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
            // The digits are the source key of an unconfigured library, so the next start loads
            // this text as its favourites.
            library->prefs().setString(QStringLiteral("vyn_545c38b0922de19734fb_favorites"), stored);
        }
        auto library = open();
        QCOMPARE(library->favorites().size(), count);
        if (count)
            QCOMPARE(library->favorites().first().kind, "TV"); // missing kind reads as TV
        VynMedia film;
        film.id = QStringLiteral("12");
        film.kind = QStringLiteral("FILM");
        // Saving replaces what could not be read; the reopen below then finds just this film.
        wait(library->save(QStringLiteral("favorites"), {film}));
        library.reset();
        library = open();
        QCOMPARE(library->favorites().size(), 1);
        // The identity joins kind and id, here FILM and 12, so equal ids of different kinds stay
        // apart.
        QCOMPARE(library->favorites().first().identity(), "FILM:12");
    }

    void unreadableFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("this is not a database at all").repeated(200);
        QTest::newRow("truncated header") << QByteArray("SQLite format 3\0\x10\0\x01\x01\0\x40", 22);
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

    // Here the file is a valid database, but it lacks the table the library uses. It gets the same
    // treatment as unreadable content.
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

    // These faults say nothing about the content of the file, so unlike garbage it must not be
    // moved aside. Each one has to surface as its own message.
    void storeThatCannotBeOpenedIsLeftAlone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("permission denied") << "permission" << "Accès refusé au fichier des préférences";
        QTest::newRow("locked by another program") << "locked" << "Fichier des préférences verrouillé par un autre programme";
        QTest::newRow("full disk") << "full" << "Disque plein : préférences impossibles à enregistrer";
    }
    void storeThatCannotBeOpenedIsLeftAlone()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        {
            // A known setting is stored first, so that the end of the case can tell whether the
            // original file is still in use.
            auto library = open();
            wait(library->setValue(QStringLiteral("vyn_app_language"), QStringLiteral("de")));
        }
        QByteArray before;
        // Optional, so that the connection object can be destroyed before its name is removed.
        std::optional<QSqlDatabase> holder;
        const QString holderName = QStringLiteral("holder");
        QStringList newBesideDevFull;
        if (fault == QLatin1String("full")) {
            // Notes which side files were absent beforehand, so that the clean-up takes away just
            // those that appear during the case.
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                if (!QFileInfo::exists(QStringLiteral("/dev/full") + QLatin1String(suffix)))
                    newBesideDevFull << QStringLiteral("/dev/full") + QLatin1String(suffix);
            QFile::remove(storePath());
            QFile::remove(storePath() + QStringLiteral("-wal"));
            QFile::remove(storePath() + QStringLiteral("-shm"));
            // /dev/full refuses writes with the error of a full disk, and the link puts it where
            // the library expects its file.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), storePath()));
        } else {
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        if (fault == QLatin1String("permission"))
            QVERIFY(QFile::setPermissions(storePath(), {}));
        if (fault == QLatin1String("locked")) {
            holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
            holder->setDatabaseName(storePath());
            QVERIFY(holder->open());
            QSqlQuery q(*holder);
            QVERIFY(q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
            // The open transaction keeps the file locked while the library tries to start.
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            // The row is never committed: the rollback below drops it, and the file must later
            // equal the bytes read before.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO prefs (key, type, value) VALUES ('vyn_x', 4, 'x')")));
        }
        QString failure;
        {
#ifdef Q_OS_LINUX
            // The superuser opens any file: check the access as an ordinary user would have it.
            const bool asNobody = fault == QLatin1String("permission") && ::geteuid() == 0;
            // setfsuid changes the identity used for file access alone, so the process stays root
            // and can switch back. Without it, removing the permissions would not stop a superuser
            // from opening the file.
            if (asNobody)
                ::setfsuid(65534);
#endif
            VynLibrary library(storePath(), m_service);
            // The message is kept and compared after the lock and the permissions have been put
            // back, so a wrong text does not leave the fault in place.
            try {
                wait(library.init());
            } catch (const VynError &e) {
                failure = e.message();
            }
#ifdef Q_OS_LINUX
            // Switched back at once, because the steps that follow need the usual access to the
            // directory.
            if (asNobody)
                ::setfsuid(0);
#endif
            QVERIFY(!library.isOpen());
            // An empty path means that the library did not treat the file as unreadable content.
            QVERIFY(library.prefs().movedAsidePath().isEmpty());
        }
        if (holder) {
            // The order matters: end the transaction, close, destroy the object, then remove the
            // name.
            QSqlQuery(*holder).exec(QStringLiteral("ROLLBACK"));
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(holderName);
        }
        // SQLite puts its journal next to the link's target: take away what this test left there.
        for (const QString &side : std::as_const(newBesideDevFull))
            if (QFileInfo(side).isFile())
                QFile::remove(side);
        // Reading the bytes for the comparison needs the access that the permission row took away.
        QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(failure, message);
        QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral("*unreadable*")}).isEmpty());
        if (fault == QLatin1String("full")) {
            // The link must still be there, not replaced by a new file. This row has no earlier
            // content to compare, so it ends here.
            QCOMPARE(QFileInfo(storePath()).symLinkTarget(), QStringLiteral("/dev/full"));
            QFile::remove(storePath());
            return;
        }
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        auto library = open(); // once the fault is gone, everything is still there
        QCOMPARE(library->languageCode(), "de");
    }

    // Salt and hash are refused in turn, so whichever of them is written last, one row makes the
    // write fail after the other value has gone through.
    void groupsAreWrittenWhole_data()
    {
        QTest::addColumn<QString>("refusedKey");
        QTest::newRow("PIN hash refused") << "vyn_pin_hash";
        QTest::newRow("PIN salt refused") << "vyn_pin_salt";
        QTest::newRow("playlist address refused") << "vyn_m3u_url";
    }
    void groupsAreWrittenWhole()
    {
        QFETCH(QString, refusedKey);
        auto library = open();
        wait(library->setPin(QStringLiteral("1111")));
        QVERIFY(wait(library->setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u")},
                                          {QStringLiteral("vyn_playlist_name"), QStringLiteral("old")},
                                          {QStringLiteral("vyn_m3u_url"), QStringLiteral("http://old/list.m3u")}})));
        const QStringList keys = {"vyn_pin_salt", "vyn_pin_hash", "vyn_playlist_type", "vyn_playlist_name", "vyn_m3u_url"};
        QStringList before;
        for (const QString &key : keys)
            before << library->prefs().string(key).value_or(QString());
        // Installed after the first values are stored and while the library is open, so the next
        // write of this key is the one that fails.
        QVERIFY(rawExec(storePath(), refuseWrites(refusedKey)));

        bool threw = false;
        try {
            if (refusedKey.startsWith(QLatin1String("vyn_pin")))
                wait(library->setPin(QStringLiteral("2222")));
            else
                wait(library->setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")},
                                          {QStringLiteral("vyn_playlist_name"), QStringLiteral("new")},
                                          {QStringLiteral("vyn_m3u_url"), QStringLiteral("http://new/list.m3u")}}));
        } catch (const VynError &) {
            threw = true;
        }
        QVERIFY(threw);
        // The old PIN works only if salt and hash still belong together; a new salt beside an old
        // hash would shut the user out.
        QVERIFY(library->checkPin(QStringLiteral("1111")));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // Memory and file are compared separately, because undoing a write in one does not
            // undo it in the other.
            QCOMPARE(library->prefs().string(keys[i]).value_or(QString()), before[i]);
            QCOMPARE(rawValue(storePath(), keys[i]), before[i]);
        }
    }

    void unsavedListChangesAreUndone()
    {
        auto library = open();
        VynMedia kept;
        kept.id = QStringLiteral("1");
        kept.kind = QStringLiteral("FILM");
        wait(library->toggleFavorite(kept));
        wait(library->record(kept));
        QVERIFY(rawExec(storePath(), refuseWrites(QStringLiteral("%_favorites"))));
        // The history row exists since the call to record, so refusing updates is enough. Even
        // clearHistory is expected to fail, which means that it has to write the row and not
        // delete it.
        QVERIFY(rawExec(storePath(), {QStringLiteral("CREATE TRIGGER refuse_history BEFORE UPDATE ON prefs WHEN "
                                                     "NEW.key LIKE '%_history' BEGIN SELECT RAISE(ABORT, 'refused'); END")}));
        QSignalSpy failed(library.get(), &VynLibrary::saveFailed);
        VynMedia other;
        other.id = QStringLiteral("2");
        other.kind = QStringLiteral("FILM");
        // Runs a change and returns true when it failed with a library error, so that the four
        // attempts below can be checked alike.
        const auto attempt = [&](QCoro::Task<> task) {
            try {
                wait(std::move(task));
            } catch (const VynError &) {
                return true;
            }
            return false;
        };
        QVERIFY(attempt(library->toggleFavorite(other)));  // adding
        QVERIFY(attempt(library->toggleFavorite(kept)));   // removing
        QVERIFY(attempt(library->record(other)));
        QVERIFY(attempt(library->clearHistory()));
        // One signal for each of the four refused changes, besides the exception.
        QCOMPARE(failed.size(), 4);
        // The addition and the removal must both be undone in memory: the first film is still
        // there and the second is not.
        QCOMPARE(library->favorites().size(), 1);
        QCOMPARE(library->favorites().first().identity(), "FILM:1");
        QCOMPARE(library->history().size(), 1);
        QCOMPARE(library->history().first().identity(), "FILM:1");
        library.reset();
        // The file must tell the same story as memory, or the lists would change at the next
        // start.
        library = open();
        QCOMPARE(library->favorites().size(), 1);
        QCOMPARE(library->history().size(), 1);
    }

    // The library is closed before the child processes open the same file. The steps build on each
    // other: the password stored here is read by the first child and replaced by the later ones.
    void keyringFaults()
    {
        {
            auto library = open();
            QVERIFY2(library->passwordProtected(), "a session bus with an unlocked keyring is needed");
            QVERIFY(wait(library->setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")},
                                              {QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("old-pass")}})));
        }
        // The keyring answers: the password is read back.
        QCOMPARE(childStep(storePath(), m_service, QStringLiteral("report"), true), "unreadable=0");
        // No bus: retried, then reported rather than read as an empty password.
        QCOMPARE(childStep(storePath(), m_service, QStringLiteral("report"), false), "unreadable=1");
        // A write that the credential store refuses is said so; the password lasts for the session.
        QCOMPARE(childStep(storePath(), m_service, QStringLiteral("store-password"), false), "kept=0 memory=new-pass");
        QCOMPARE(childStep(storePath(), m_service, QStringLiteral("store-password"), true), "kept=1 memory=new-pass");
        // The child's own report is not enough; a direct read confirms that the entry was
        // replaced.
        QCOMPARE(keyringEntry(m_service, QString::fromLatin1(VynLibrary::kPasswordKey)), "new-pass");
    }

    // An M3U address kept with placeholders cannot be opened without the credential store, so its
    // absence is reported as for an Xtream password; an address without an account needs nothing.
    void keyringFaultsOfAnM3uAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("withoutBus");
        // The account can stand before the host, as ann:s3cret@h, or in the query as in the next
        // row. Both forms must be recognised and their secrets kept out of the file.
        QTest::newRow("account in the address") << "http://ann:s3cret@h/list.m3u" << "unreadable=1";
        QTest::newRow("export link") << "http://h/get.php?username=ann&password=s3cret" << "unreadable=1";
        QTest::newRow("no account") << "http://h/list.m3u" << "unreadable=0";
    }
    void keyringFaultsOfAnM3uAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, withoutBus);
        {
            auto library = open();
            QVERIFY(wait(library->setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("m3u")},
                                              {QStringLiteral("vyn_m3u_url"), address}})));
        }
        // Checked in the file itself, since the library puts the secret back when it is asked for
        // the address.
        QVERIFY(!rawValue(storePath(), QStringLiteral("vyn_m3u_url")).contains(QLatin1String("s3cret")));
        QCOMPARE(childStep(storePath(), m_service, QStringLiteral("report"), true), "unreadable=0");
        QCOMPARE(childStep(storePath(), m_service, QStringLiteral("report"), false), withoutBus);
        auto library = open();
        // The address must come back exactly as it was entered, whether or not placeholders stood
        // in for part of it.
        QCOMPARE(library->stringValue(QStringLiteral("vyn_m3u_url")).value_or(QString()), address);
        // The service name is shared by the rows, so the account is removed before the next one
        // starts.
        wait(library->reset());
    }
};

QTEST_GUILESS_MAIN(TstLibrary)
#include "tst_library.moc"
