#include "vyn_file_turn.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vyn::cachefile {
namespace {
QString tempOf(const QString &path)
{
    return path + kTempSuffix;
}

bool syncFolder(const QString &path)
{
#ifdef Q_OS_UNIX
    // The rename is only durable once the folder's entry is on disk.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    return true;
#endif
}
} // namespace

bool writeTemp(const QString &path, const QByteArray &bytes)
{
    const QString tmp = tempOf(path);
    bool ok = false;
    {
        QFile file(tmp);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ok = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
            ok = ok && ::fsync(file.handle()) == 0;
#endif
            file.close();
            ok = ok && file.error() == QFileDevice::NoError;
        }
    }
    if (!ok)
        QFile::remove(tmp);
    return ok;
}

bool publishTemp(const QString &path)
{
    const QString tmp = tempOf(path);
    std::error_code error;
    std::filesystem::rename(tmp.toStdU16String(), path.toStdU16String(), error);
    if (error) {
        QFile::remove(tmp);
        return false;
    }
    return syncFolder(path);
}

void dropTemp(const QString &path)
{
    QFile::remove(tempOf(path));
}

bool replace(const QString &path, const QByteArray &bytes)
{
    return writeTemp(path, bytes) && publishTemp(path);
}
} // namespace vyn::cachefile
