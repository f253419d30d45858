#pragma once
// State of the radio page: the category page pattern over the stations of the live cache's radio
// categories, and the page's own player for the station that plays (play/pause, favourite, the
// history record). A newer choice of station always wins over one still starting.

#include "vyn_category_page_state.h"
#include "vyn_media.h"
#include "vyn_now_playing.h"
#include "vyn_player_controller.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>

class VynLibrary;

// The radio stations of a live cache: the catalog the page shows and each station's address.
struct VynRadioCatalog
{
    VynVodCatalog catalog;
    QHash<QString, QString> addresses; // station id -> stream address (the first station of an id)
};

// The page's own radio test on a category name: "radio", "fm", "music" or "musique" anywhere in it,
// letter case ignored (wider than the test that keeps radio out of the TV lists).
bool vynIsRadioPageCategory(const QString &name);
// The stations of a live cache object; throws VynStateError ("charge d’abord la playlist Xtream")
// when it has no category or channel list.
VynRadioCatalog vynRadioCatalog(const std::optional<QJsonObject> &cache);

class VynRadioPageState : public VynCategoryPageState, public VynMediaSessionOwner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY playbackChanged)
    Q_PROPERTY(PlayerController *controller READ controller NOTIFY playbackChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY playbackChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY playbackChanged)
    Q_PROPERTY(QString playingId READ playingId NOTIFY playbackChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY playbackChanged)
    Q_PROPERTY(bool currentFavorite READ currentFavorite NOTIFY playbackChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY playbackChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY playbackChanged)

public:
    static constexpr int startLimitMs = 30000;
    static const QString noRadioText;
    static const QString failedText;
    static const QString noSoundText;

    explicit VynRadioPageState(QObject *parent = nullptr);
    explicit VynRadioPageState(VynLibrary *library, QObject *parent = nullptr);
    ~VynRadioPageState() override;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    PlayerController *controller() const { return m_controller; }
    bool hasCurrent() const { return currentStation().has_value(); }
    QString currentName() const;
    QString playingId() const { return m_playingId; }
    bool playing() const;
    bool starting() const { return m_starting; }
    bool currentFavorite() const;
    // The French text under the player: the no-radio notice or why a station did not play ("" if none).
    QString statusText() const { return m_statusText; }
    // The status says why a station did not play.
    bool failed() const { return m_statusText == failedText || m_statusText == noSoundText; }

    // OK on a station.
    void activate(int index) override;
    QCoro::Task<> play(int index);
    Q_INVOKABLE void togglePlayback();

    // The desktop's media controls and media keys: play/pause and stop (a pause) of the station.
    void sessionTogglePlayPause() override { togglePlayback(); }
    void sessionPlay() override;
    void sessionPause() override;
    void sessionStop() override { sessionPause(); }
    bool sessionStep(int) override { return false; }
    Q_INVOKABLE void toggleFavorite();

signals:
    void playbackChanged();

protected:
    bool isNoPlaylistError(const QString &error) const override;

private:
    void publishSession();
    static QCoro::Task<VynVodCatalog> fetch(QPointer<VynRadioPageState> page);
    // The station that plays, else the one at the selection; null when there is none.
    std::optional<VynVodItem> currentStation() const;
    VynMedia stationMedia(const VynVodItem &station) const;
    void watchController();
    void loadEnded();
    void setStatus(const QString &text);

    VynLibrary *m_library;
    QPointer<QQuickItem> m_view;
    QHash<QString, QString> m_addresses;
    QPointer<PlayerController> m_controller;
    QMetaObject::Connection m_controllerConnection;
    QPair<bool, bool> m_shownStatus; // what the page last showed of the controller: initialised, playing
    QString m_playingId;
    QString m_statusText;
    int m_playGeneration = 0;
    bool m_starting = false;
};
