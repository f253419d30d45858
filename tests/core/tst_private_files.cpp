// Files of the program are its user's alone: the creation mask, and the modes of a folder written
// before with the default ones.
#include "vyn_private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
mode_t modeOf(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 07777;
    return st.st_mode & 07777;
}

void write(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

class TstPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A data folder and a picture cache as an earlier version left them (0755 folders, 0644 files):
    // one start makes every level owner-only, without following a link out of the folder.
    void existingFoldersBecomeOwnerOnly()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures/data8");
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(pictures));
        QTemporaryDir outside;
        write(outside.filePath(QStringLiteral("elsewhere")));
        ::chmod(QFile::encodeName(outside.filePath(QStringLiteral("elsewhere"))).constData(), 0644);
        const QStringList files = {data + QStringLiteral("/vyn_preferences.sqlite"), data + QStringLiteral("/vyn_live_cache.json"),
                                   pictures + QStringLiteral("/1a2b.d")};
        ::umask(022);
        for (const QString &f : files)
            write(f);
        for (const QString &dir : {data, pictures})
            ::chmod(QFile::encodeName(dir).constData(), 0755);
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("elsewhere")), data + QStringLiteral("/link")));
        QCOMPARE(modeOf(files.first()), mode_t(0644));

        vynMakeFilesPrivate();

        for (const QString &f : files)
            QCOMPARE(modeOf(f), mode_t(0600));
        for (const QString &dir : {data, pictures, QFileInfo(pictures).path()})
            QCOMPARE(modeOf(dir), mode_t(0700));
        QCOMPARE(modeOf(outside.filePath(QStringLiteral("elsewhere"))), mode_t(0644)); // a link is not followed

        // From now on, what is created is private from the start.
        write(data + QStringLiteral("/vyn_vod_streams_cache.json"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/new")));
        QCOMPARE(modeOf(data + QStringLiteral("/vyn_vod_streams_cache.json")), mode_t(0600));
        QCOMPARE(modeOf(data + QStringLiteral("/new")), mode_t(0700));
        QDir(data).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TstPrivateFiles)
#include "tst_private_files.moc"
