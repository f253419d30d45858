#pragma once
// Picks the audio and subtitle tracks of a starting stream from the stored preferences, and gives
// the track dialogs their lists and selections.

#include "vyn_video_backend.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <optional>

class PlayerController;

// The two stored preferences this needs: "vyn_audio_language" and "vyn_subtitle_mode".
struct VynTrackPreferences
{
    QString audioLanguage = QStringLiteral("fr");
    QString subtitleMode = QStringLiteral("auto"); // "off", "auto" or a language code
};

// A subtitle track: {"id", "label", "language"} from the engine; host entries carry
// "label", "language", "isSelected", "groupIndex", "trackIndex".
using VynSubtitleEntry = QVariantMap;

class VynTracks : public QObject
{
    Q_OBJECT
public:
    using PreferencesSource = std::function<VynTrackPreferences()>;

    // `preferences` is called afresh on every run; without one the defaults apply.
    VynTracks(PlayerController *controller, std::function<void(const QString &)> onCue = {},
              PreferencesSource preferences = {}, QObject *parent = nullptr);
    ~VynTracks() override;

    PlayerController *controller() const;
    bool isActive() const { return m_active; }

    void attach();
    void dispose();

    // Applies the preferences to the player; never fails.
    QCoro::Task<> preferences();
    QCoro::Task<QList<VynSubtitleEntry>> subtitles();
    // None turns subtitles off.
    QCoro::Task<> selectSubtitle(std::optional<VynSubtitleEntry> entry);

    static std::optional<VynAudioTrack> findAudioFor(const QList<VynAudioTrack> &tracks, const QString &code);
    static std::optional<VynSubtitleEntry> findSubtitleFor(const QList<VynSubtitleEntry> &entries, const QString &code);

    // The tracks attached for a player id, if any; and whether the host-call handler is installed.
    static VynTracks *attachedFor(qint64 playerId);
    static bool hostHandlerInstalled();

    static constexpr int listWaitMs = 2000;

private:
    static void dispatch(const QString &method, const QVariant &arguments);
    qint64 playerId() const;

    QPointer<PlayerController> m_controller;
    std::function<void(const QString &)> m_onCue;
    PreferencesSource m_preferences;
    bool m_active = true;
};
