#pragma once
// Pictures of the views (posters, covers, logos) come from the network: the QML engine's network
// access managers keep them in a bounded disk cache in the user's cache folder, private to the user,
// emptied by the cache clean-up and the factory reset.

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

inline constexpr qint64 kVynPictureCacheBytes = 256LL * 1024 * 1024;

// The user's cache folder + "/pictures" (created owner-only on first use).
QString vynPictureCacheDir();

class VynPictureNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    // Called by the engine, possibly on its loader threads: one manager and one cache per call.
    QNetworkAccessManager *create(QObject *parent) override;
};

// Empties every cache in use and the folder itself.
void vynClearPictureCache();
