#include "vyn_picture_cache.h"

#include "vyn_stored_address.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QStandardPaths>

namespace {
// The disk cache keeps each picture's address beside it: a picture whose address carries the
// account (some panels serve logos that way) is shown but never written down.
class PrivateDiskCache : public QNetworkDiskCache
{
public:
    using QNetworkDiskCache::QNetworkDiskCache;
    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        const QString address = metaData.url().toString(QUrl::FullyEncoded);
        if (vynStoredAddress(address) != address)
            return nullptr;
        return QNetworkDiskCache::prepare(metaData);
    }
};

QMutex registryLock;
QList<QPointer<QNetworkDiskCache>> &registry()
{
    static QList<QPointer<QNetworkDiskCache>> caches;
    return caches;
}
} // namespace

QString vynPictureCacheDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
    if (!QDir(dir).exists()) {
        QDir().mkpath(dir);
        // Addresses of pictures may carry the user's account: the folder is the user's alone.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir;
}

QNetworkAccessManager *VynPictureNetworkFactory::create(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    auto *cache = new PrivateDiskCache(manager);
    cache->setCacheDirectory(vynPictureCacheDir());
    cache->setMaximumCacheSize(kVynPictureCacheBytes);
    manager->setCache(cache);
    QMutexLocker lock(&registryLock);
    registry().removeAll(QPointer<QNetworkDiskCache>());
    registry().append(cache);
    return manager;
}

void vynClearPictureCache()
{
    {
        QMutexLocker lock(&registryLock);
        for (const auto &cache : std::as_const(registry()))
            if (cache) // on the thread of its manager
                QMetaObject::invokeMethod(cache.data(), &QNetworkDiskCache::clear, Qt::QueuedConnection);
    }
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures")).removeRecursively();
}
