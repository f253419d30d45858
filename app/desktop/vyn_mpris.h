#pragma once
// The player on the desktop's media controls (MPRIS 2 on the session bus): what plays now, its title
// and picture, play/pause, zap or next episode, seeking a film, the volume, raise and quit. Only the
// title, a picture address that carries no credential, the length and the position ever reach the bus.

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <QQuickWindow>
class VynNowPlaying;
class VynVolume;

class VynMpris : public QObject
{
    Q_OBJECT
public:
    static const QString serviceName; // org.mpris.MediaPlayer2.vynplayer
    static const QString objectPath;  // /org/mpris/MediaPlayer2

    // Registers the service on `bus`; a bus that refuses it leaves the player without desktop
    // controls and nothing else changes.
    VynMpris(VynNowPlaying *session, VynVolume *volume, QDBusConnection bus, QObject *parent = nullptr);
    ~VynMpris() override;

    bool registered() const { return m_registered; }
    // The name taken on the bus: the service name, or its ".instance<pid>" form when another player
    // already holds it.
    QString service() const { return m_service; }
    // The window Raise brings up and Quit asks from.
    void setWindow(QQuickWindow *window) { m_window = window; }

    // The picture address the bus may carry: one that holds no credential, else empty.
    static QString publicArtUrl(const QString &url);

    // org.mpris.MediaPlayer2
    void raise();
    void quit();
    // org.mpris.MediaPlayer2.Player
    QString playbackStatus() const;
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canSeek() const;
    void next();
    void previous();
    void playPause();
    void play();
    void pause();
    void stop();
    void seek(qlonglong offsetUs);
    void setPosition(const QDBusObjectPath &trackId, qlonglong positionUs);

signals:
    void seeked(qlonglong positionUs);

private:
    // Sends PropertiesChanged for what differs from what the bus was last told.
    void announce();

    QPointer<VynNowPlaying> m_session;
    QPointer<VynVolume> m_volume;
    QDBusConnection m_bus;
    QPointer<QQuickWindow> m_window;
    bool m_registered = false;
    QString m_service;
    bool m_announceQueued = false;
    QVariantMap m_told; // the Player properties as last announced
};

class VynMprisRoot : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit VynMprisRoot(VynMpris *mpris) : QDBusAbstractAdaptor(mpris), m_mpris(mpris) {}
    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("VYN Player"); }
    // The launcher entry's name without ".desktop", as the host sets it for the window.
    QString desktopEntry() const;
    // The player opens nothing it is handed: addresses come from the configured playlist only.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    void Raise() { m_mpris->raise(); }
    void Quit() { m_mpris->quit(); }

private:
    VynMpris *m_mpris;
};

class VynMprisPlayer : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QString LoopStatus READ loopStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(bool Shuffle READ shuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPlay)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    explicit VynMprisPlayer(VynMpris *mpris);
    QString playbackStatus() const { return m_mpris->playbackStatus(); }
    QString loopStatus() const { return QStringLiteral("None"); }
    double rate() const { return 1.0; }
    void setRate(double) {}
    bool shuffle() const { return false; }
    QVariantMap metadata() const { return m_mpris->metadata(); }
    double volume() const { return m_mpris->volume(); }
    void setVolume(double volume) { m_mpris->setVolume(volume); }
    qlonglong position() const { return m_mpris->position(); }
    bool canGoNext() const { return m_mpris->canGoNext(); }
    bool canGoPrevious() const { return m_mpris->canGoPrevious(); }
    bool canPlay() const { return m_mpris->canPlay(); }
    bool canSeek() const { return m_mpris->canSeek(); }
    bool canControl() const { return true; }

public slots:
    void Next() { m_mpris->next(); }
    void Previous() { m_mpris->previous(); }
    void Pause() { m_mpris->pause(); }
    void PlayPause() { m_mpris->playPause(); }
    void Stop() { m_mpris->stop(); }
    void Play() { m_mpris->play(); }
    void Seek(qlonglong Offset) { m_mpris->seek(Offset); }
    void SetPosition(const QDBusObjectPath &TrackId, qlonglong Position) { m_mpris->setPosition(TrackId, Position); }
    void OpenUri(const QString &) {}

signals:
    void Seeked(qlonglong Position);

private:
    VynMpris *m_mpris;
};
