#include "vyn_tracks.h"
#include "vyn_engine_player.h"
#include "vyn_host_channel.h"
#include "vyn_languages.h"
#include "vyn_player_controller.h"
#include "vyn_windows_video.h"

#include "vyn_async.h"
#include "vyn_error.h"

#include <QHash>

namespace {
// The pointers own nothing, so an object must leave the map before it dies; the destructor does
// this through dispose().
QHash<qint64, VynTracks *> &attached()
{
    static QHash<qint64, VynTracks *> map;
    return map;
}

VynEnginePlayer *enginePlayerFor(qint64 playerId)
{
    auto *backend = VynWindowsVideo::current();
    return backend ? backend->playerFor(playerId) : nullptr;
}

bool isPseudoTrack(const QString &id) { return id == QLatin1String("auto") || id == QLatin1String("no"); }

// A track list that is late is given up on: the preferences are optional and nobody sees this text.
const QString listTimeoutText = QStringLiteral("Track list timed out");
} // namespace

VynTracks::VynTracks(PlayerController *controller, std::function<void(const QString &)> onCue,
                     PreferencesSource preferences, QObject *parent)
    : QObject(parent), m_controller(controller), m_onCue(std::move(onCue)), m_preferences(std::move(preferences))
{
}

VynTracks::~VynTracks() { dispose(); }

qint64 VynTracks::playerId() const { return m_controller ? m_controller->playerId() : -1; }

// The map key is the player id at this moment, which is -1 until the controller has one, so this
// has to run after the player was created for its cues to arrive.
void VynTracks::attach()
{
    m_active = true;
    // A page showing the player receives its subtitle cues; tracks without a cue handler (the live
    // session's) must not take that place from it.
    VynTracks *current = attached().value(playerId());
    // The newcomer gives way in one case: another, still active holder has a cue handler and it
    // has none. Of two objects with handlers, the later one wins.
    if (!(current && current != this && current->m_active && current->m_onCue && !m_onCue))
        attached().insert(playerId(), this);
    if (!VynHostChannel::subtitles().hasMethodCallHandler())
        VynHostChannel::subtitles().setMethodCallHandler(&VynTracks::dispatch);
}

void VynTracks::dispose()
{
    m_active = false;
    // Searches by value, not by playerId(), because the controller may be gone by now and the id
    // would read -1. An entry that another object has taken over stays.
    for (auto it = attached().begin(); it != attached().end();) {
        if (it.value() == this)
            it = attached().erase(it);
        else
            ++it;
    }
    // The handler is shared by all attached objects, so it goes with the last one; the next
    // attach() installs it again.
    if (attached().isEmpty() && VynHostChannel::subtitles().hasMethodCallHandler())
        VynHostChannel::subtitles().setMethodCallHandler({});
}

VynTracks *VynTracks::attachedFor(qint64 playerId) { return attached().value(playerId); }
bool VynTracks::hostHandlerInstalled() { return VynHostChannel::subtitles().hasMethodCallHandler(); }

void VynTracks::dispatch(const QString &method, const QVariant &arguments)
{
    if (method != QLatin1String("subtitleCue") || arguments.metaType().id() != QMetaType::QVariantMap)
        return;
    const QVariantMap args = arguments.toMap();
    VynTracks *tracks = attached().value(args.value(QString::fromUtf8("playerId")).toLongLong());
    if (tracks && tracks->m_active && tracks->m_onCue)
        tracks->m_onCue(args.value(QString::fromUtf8("text")).toString());
}

std::optional<VynAudioTrack> VynTracks::findAudioFor(const QList<VynAudioTrack> &tracks, const QString &code)
{
    for (const VynAudioTrack &t : tracks) {
        if (VynLanguages::matches(t.language.value_or(QString()), t.label.value_or(QString()), code))
            return t;
    }
    return std::nullopt;
}

std::optional<VynSubtitleEntry> VynTracks::findSubtitleFor(const QList<VynSubtitleEntry> &entries,
                                                           const QString &code)
{
    for (const VynSubtitleEntry &e : entries) {
        if (VynLanguages::matches(e.value(QString::fromUtf8("language")).toString(),
                                  e.value(QString::fromUtf8("label")).toString(), code, true))
            return e;
    }
    return std::nullopt;
}

QCoro::Task<> VynTracks::preferences()
{
    QPointer guard(this);
    const VynTrackPreferences prefs = m_preferences ? m_preferences() : VynTrackPreferences{};
    const QStringList order = VynLanguages::automaticLanguageOrder(prefs.audioLanguage);
    const QString mode = prefs.subtitleMode;

    std::optional<QString> audioLanguage;
    try {
        if (!m_controller)
            throw VynStateError(QString::fromUtf8("Lecteur fermé"));
        const auto tracks = co_await vynWithin(m_controller->getAudioTracks(), listWaitMs, listTimeoutText);
        if (!guard || !m_active)
            co_return;
        for (const QString &code : order) {
            const auto track = findAudioFor(tracks, code);
            if (!track)
                continue;
            if (!m_controller)
                throw VynStateError(QString::fromUtf8("Lecteur fermé"));
            co_await m_controller->selectAudioTrack(track->id);
            if (!guard)
                co_return;
            audioLanguage = code;
            break;
        }
    } catch (...) {
        audioLanguage.reset(); // optional: a failed audio choice still lets subtitles be chosen
    }
    if (!guard || !m_active)
        co_return;

    try {
        if (mode == QLatin1String("off")) {
            co_await selectSubtitle(std::nullopt);
            co_return;
        }
        const auto entries = co_await vynWithin(subtitles(), listWaitMs, listTimeoutText);
        if (!guard || !m_active)
            co_return;
        if (mode != QLatin1String("auto")) {
            co_await selectSubtitle(findSubtitleFor(entries, mode));
            co_return;
        }
        // Subtitles only in a language preferred to the audio language that was found.
        for (const QString &code : order) {
            if (audioLanguage && code == *audioLanguage)
                break;
            if (const auto entry = findSubtitleFor(entries, code)) {
                co_await selectSubtitle(entry);
                co_return;
            }
        }
        co_await selectSubtitle(std::nullopt);
    } catch (...) {
        // Track preferences are optional; a failure changes nothing visible.
    }
}

QCoro::Task<QList<VynSubtitleEntry>> VynTracks::subtitles()
{
    const qint64 id = playerId();
    QList<VynSubtitleEntry> out;
    if (auto *player = enginePlayerFor(id)) {
        for (const VynEngineTrack &t : player->state().tracks.subtitle) {
            if (isPseudoTrack(t.id))
                continue;
            VynSubtitleEntry entry;
            entry.insert(QString::fromUtf8("id"), t.id);
            if (!t.title.isEmpty())
                entry.insert(QString::fromUtf8("label"), t.title);
            if (!t.language.isEmpty())
                entry.insert(QString::fromUtf8("language"), t.language);
            out.append(entry);
        }
        co_return out;
    }
    QVariantMap args;
    args.insert(QString::fromUtf8("playerId"), id);
    // Only local values are used after this wait, so no guard on the object is needed.
    const QVariant answer = co_await VynHostChannel::subtitles().invokeMethod(QString::fromUtf8("getSubtitleTracks"), args);
    for (const QVariant &v : answer.toList()) {
        if (v.metaType().id() == QMetaType::QVariantMap)
            out.append(v.toMap());
    }
    co_return out;
}

QCoro::Task<> VynTracks::selectSubtitle(std::optional<VynSubtitleEntry> entry)
{
    QPointer guard(this);
    const qint64 id = playerId();
    if (auto *player = enginePlayerFor(id)) {
        QString trackId = QString::fromUtf8("no");
        if (entry) {
            trackId = entry->value(QString::fromUtf8("id")).toString();
            bool found = false;
            // The entry may come from an older list, so its id is checked against the engine's
            // current tracks. An id that is gone throws, which preferences() swallows but other
            // callers receive.
            for (const VynEngineTrack &t : player->state().tracks.subtitle)
                found = found || (!isPseudoTrack(t.id) && t.id == trackId);
            if (!found)
                throw VynStateError(QString::fromUtf8("No element"));
        }
        co_await player->setSubtitleTrack(trackId);
    } else {
        QVariantMap args;
        args.insert(QString::fromUtf8("playerId"), id);
        if (entry) {
            // The host call identifies a track by these two indexes, so the entry must come from
            // the host's own list.
            args.insert(QString::fromUtf8("groupIndex"), entry->value(QString::fromUtf8("groupIndex")));
            args.insert(QString::fromUtf8("trackIndex"), entry->value(QString::fromUtf8("trackIndex")));
        }
        const QString method = QString::fromUtf8(entry ? "selectSubtitleTrack" : "disableSubtitles");
        co_await VynHostChannel::subtitles().invokeMethod(method, args);
    }
    // Reached on both paths, but not when the selection threw: then no empty cue is sent.
    if (guard && m_active && m_onCue)
        m_onCue(QString()); // the host path's last line goes away
}

PlayerController *VynTracks::controller() const { return m_controller.data(); }
