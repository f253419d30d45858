#pragma once
// The library live player's state: a channel opened from a record (a favourite, the history, a search
// result, the launcher) plays through its own live session, with the same ranking and fail-over as on
// the live page; it is put into the history once, when playback has started; ending releases the
// session and its controllers. The view is the full-screen live player.

#include "vyn_live_session.h"
#include "vyn_live_zap.h"
#include "vyn_media.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class VynLibrary;

class VynLibraryLivePlayerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The channel's record (kind "TV"); set once, before start().
    Q_PROPERTY(QVariantMap media READ media WRITE setMedia NOTIFY mediaChanged)
    Q_PROPERTY(QString title READ title NOTIFY mediaChanged)
    Q_PROPERTY(VynLiveSession *session READ session CONSTANT)
    Q_PROPERTY(VynLiveZap *zapper READ zapper CONSTANT)
    Q_PROPERTY(bool recorded READ recorded NOTIFY recordedChanged)

public:
    explicit VynLibraryLivePlayerState(QObject *parent = nullptr);
    // Tests give their own library and session options.
    VynLibraryLivePlayerState(VynLibrary *library, VynLiveSession::Options options, QObject *parent = nullptr);
    ~VynLibraryLivePlayerState() override;

    QVariantMap media() const { return m_media.toJson().toVariantMap(); }
    void setMedia(const QVariantMap &media);
    void setRecord(const VynMedia &media);
    QString title() const { return m_media.title; }
    VynLiveSession *session() const { return m_session; }
    VynLiveZap *zapper() const { return m_zapper; }
    bool recorded() const { return m_recorded; }

    // Starts playing the record's channel (the start is not awaited).
    Q_INVOKABLE void start();
    // Stops observing and disposes the session; idempotent.
    Q_INVOKABLE void end();

signals:
    void mediaChanged();
    void recordedChanged();

private:
    void sessionChanged();

    QPointer<VynLibrary> m_library;
    VynMedia m_media;
    VynLiveSession *m_session;
    VynLiveZap *m_zapper;
    bool m_recorded = false;
    bool m_started = false;
    bool m_ended = false;
};
