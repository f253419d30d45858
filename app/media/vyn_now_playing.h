#pragma once
// What the player shows right now, as the desktop sees it (media keys, the desktop's media controls):
// the one player on top publishes its title, kind and controller, and answers the commands.

#include "vyn_player_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>

// A player the desktop can drive. Each verb is what the player's own keys do.
class VynMediaSessionOwner
{
public:
    // An owner that goes away leaves the session.
    virtual ~VynMediaSessionOwner();
    virtual void sessionTogglePlayPause() = 0;
    virtual void sessionPlay() = 0;
    virtual void sessionPause() = 0;
    // Stop leaves the player, as Back does.
    virtual void sessionStop() = 0;
    // The next or previous channel or episode; false when there is none.
    virtual bool sessionStep(int delta) = 0;
    virtual void sessionSeek(qint64 positionMs) { Q_UNUSED(positionMs); }
};

struct VynNowPlayingInfo
{
    enum class Kind { Live, Film, Episode, Radio };
    Kind kind = Kind::Live;
    QString title;
    // The picture's address as the catalog gave it; the desktop shows it only when it carries no
    // credential.
    QString artUrl;
    bool canSeek = false; // films and episodes
    bool canStep = false; // zapping or the next episode
    bool canStepBack = false; // zapping or the previous episode
    bool operator==(const VynNowPlayingInfo &) const = default;
};

class VynNowPlaying : public QObject
{
    Q_OBJECT
public:
    static VynNowPlaying *instance();

    // A new owner goes on top of the ones it covers. Called again by an owner already there, it
    // updates what that owner shows (a zap changes the title and the controller) where it stands: the
    // live page under the full-screen player stays under it.
    void publish(VynMediaSessionOwner *owner, QObject *ownerObject, const VynNowPlayingInfo &info,
                 PlayerController *controller);
    // The owner leaves (ended, closed): the session goes back to the owner below it, if any.
    void withdraw(VynMediaSessionOwner *owner);

    bool active() const { return current() != nullptr; }
    VynNowPlayingInfo info() const;
    PlayerController *controller() const;
    // Whether the controller plays now (not paused, not ended).
    bool playing() const;
    // The current owner, or null.
    VynMediaSessionOwner *current() const;
    // A number that changes with every new published media, for the desktop's track id.
    quint64 generation() const { return m_generation; }

signals:
    // The owner, the info or the controller changed.
    void changed();
    // The controller's status changed (playing, length).
    void statusChanged();
    // The position moved on its own or after a seek; `jumped` after a seek.
    void positionChanged(qint64 positionMs, bool jumped);

private:
    struct Entry
    {
        VynMediaSessionOwner *owner = nullptr;
        QPointer<QObject> object;
        VynNowPlayingInfo info;
        QPointer<PlayerController> controller;
    };
    void observe();
    void prune();
    QList<Entry> m_stack; // the last one is on top
    QMetaObject::Connection m_status;
    QMetaObject::Connection m_position;
    QPointer<PlayerController> m_observed;
    qint64 m_lastPositionMs = -1;
    quint64 m_generation = 0;
};
