#include "vyn_private_files.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

void vynMakeTreePrivate(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QFileInfo root(folder);
    if (!root.isDir() || root.isSymLink())
        return;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        ::chmod(QFile::encodeName(path).constData(), info.isDir() ? 0700 : 0600);
    }
#else
    Q_UNUSED(folder);
#endif
}

void vynMakeFilesPrivate()
{
#ifdef Q_OS_UNIX
    ::umask(077); // files and folders made from now on, by us or a library, are the user's alone
#endif
    // Folders written by earlier versions with the default modes.
    vynMakeTreePrivate(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    vynMakeTreePrivate(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}
