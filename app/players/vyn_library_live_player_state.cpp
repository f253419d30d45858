/*
 * Plays one stored record through a live session of its own and notes it in the library once a
 * controller appears. The record must be set before start(), which connects to the session and
 * then begins playing; end() is final, even when it comes before start().
 */
#include "vyn_library_live_player_state.h"

#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_media_index.h"

#include <QJsonObject>

VynLibraryLivePlayerState::VynLibraryLivePlayerState(QObject *parent)
    : VynLibraryLivePlayerState(VynLibrary::instance(), VynLiveSession::Options{}, parent)
{
}

VynLibraryLivePlayerState::VynLibraryLivePlayerState(VynLibrary *library, VynLiveSession::Options options, QObject *parent)
    : QObject(parent), m_library(library),
      m_session(new VynLiveSession(library ? library->sourceKey() : QString(), std::move(options), this))
{
    // Channel up or down keeps the channel: this player shows one record.
    QPointer<VynLiveSession> session(m_session);
    m_zapper = new VynLiveZap(
        [session](int) -> QCoro::Task<PlayerController *> { co_return session ? session->controller() : nullptr; },
        [this] { return m_media.title; }, this);
}

VynLibraryLivePlayerState::~VynLibraryLivePlayerState()
{
    end();
}

void VynLibraryLivePlayerState::setMedia(const QVariantMap &media)
{
    try {
        setRecord(VynMedia::fromJson(QJsonObject::fromVariantMap(media)));
    } catch (...) {
        // A record that cannot be read plays nothing; the session shows no channel.
    }
}

void VynLibraryLivePlayerState::setRecord(const VynMedia &media)
{
    // The session already plays the earlier record, and sessionChanged() must store that same one.
    if (m_started)
        return;
    m_media = media;
    emit mediaChanged();
}

void VynLibraryLivePlayerState::start()
{
    if (m_started || m_ended)
        return;
    m_started = true;
    // Connected before play(), so that no change is missed.
    connect(m_session, &VynLiveSession::changed, this, &VynLibraryLivePlayerState::sessionChanged);
    // A record with no id, sources or address has nothing to play.
    if (m_media.id.isEmpty() && m_media.liveSources.isEmpty() && m_media.url.isEmpty())
        return;
    vynDetach(m_session->play(vynMediaChannel(m_media)));
}

void VynLibraryLivePlayerState::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // Disconnected first, so changes caused by disposing do not come back here.
    disconnect(m_session, &VynLiveSession::changed, this, nullptr);
    m_session->dispose();
}

void VynLibraryLivePlayerState::sessionChanged()
{
    if (m_ended || m_recorded || !m_session->controller())
        return;
    // Once, when playback has started: a later fail-over does not record it again.
    m_recorded = true;
    emit recordedChanged();
    if (m_library)
        vynDetach(m_library->record(m_media));
}
