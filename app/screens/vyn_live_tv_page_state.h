#pragma once
// State of the live TV page: categories and channels read from the live cache and merged, the
// preview driven by the page's own live session, the double OK that opens the full screen, and
// zapping for the full-screen player.

#include "vyn_live_channel_models.h"
#include "vyn_live_sources.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <functional>
#include <optional>
#include <tuple>
#include <qqmlintegration.h>

#include "vyn_live_session.h"
#include "vyn_live_zap.h"
#include "vyn_now_playing.h"
#include "vyn_player_controller.h"

class VynLibrary;

class VynLiveTvPageState : public QObject, public VynMediaSessionOwner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel *categories READ categories CONSTANT)
    Q_PROPERTY(QAbstractListModel *channels READ channels CONSTANT)
    Q_PROPERTY(VynLiveSession *session READ session CONSTANT)
    Q_PROPERTY(VynLiveZap *zapper READ zapper CONSTANT)
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The lists: categories, channels and the selection in them.
    Q_PROPERTY(int selectedCategory READ selectedCategory NOTIFY listsChanged)
    Q_PROPERTY(int selectedChannel READ selectedChannel NOTIFY listsChanged)
    Q_PROPERTY(int selectedCategoryCount READ selectedCategoryCount NOTIFY listsChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY listsChanged)
    Q_PROPERTY(bool hasLiveData READ hasLiveData NOTIFY listsChanged)
    Q_PROPERTY(bool currentFavorite READ currentFavorite NOTIFY listsChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY listsChanged)
    Q_PROPERTY(QString currentChannelId READ currentChannelId NOTIFY listsChanged)
    // The preview: its controller, whether it shows and plays the selected channel, and the texts
    // under it.
    Q_PROPERTY(PlayerController *previewController READ previewController NOTIFY previewChanged)
    Q_PROPERTY(bool previewLoading READ previewLoading NOTIFY previewChanged)
    Q_PROPERTY(QString previewError READ previewError NOTIFY previewChanged)
    // Why the last source failed (French; the view translates it), shown under the error.
    Q_PROPERTY(QString previewFailure READ previewFailure NOTIFY previewChanged)
    // The preview's picture stands still while the session brings it back (never a pause of the user).
    Q_PROPERTY(bool previewReconnecting READ previewReconnecting NOTIFY previewChanged)
    Q_PROPERTY(QString previewChannelId READ previewChannelId NOTIFY previewChanged)
    Q_PROPERTY(bool previewShown READ previewShown NOTIFY previewChanged)
    Q_PROPERTY(bool previewPlaying READ previewPlaying NOTIFY previewChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY previewChanged)
    Q_PROPERTY(QString hintText READ hintText NOTIFY previewChanged)
    Q_PROPERTY(QSize previewVideoSize READ previewVideoSize NOTIFY previewChanged)

public:
    using Now = std::function<qint64()>; // microseconds of local time
    using Refresh = std::function<QCoro::Task<QStringList>()>;
    static constexpr qint64 doubleOkUs = 1'100'000;

    explicit VynLiveTvPageState(QObject *parent = nullptr);
    VynLiveTvPageState(VynLibrary *library, Refresh refresh, Now now, QObject *parent = nullptr);
    ~VynLiveTvPageState() override;

    QAbstractListModel *categories() const;
    QAbstractListModel *channels() const;
    VynLiveSession *session() const { return m_session; }
    VynLiveZap *zapper() const { return m_zapper; }
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

    int selectedCategory() const { return m_selectedCategory; }
    int selectedChannel() const { return m_selectedChannel; }
    int selectedCategoryCount() const;
    int visibleCount() const { return m_visibleModel->size(); }
    bool hasLiveData() const { return m_hasLiveData; }
    PlayerController *previewController() const { return m_previewController; }
    bool previewLoading() const { return m_previewLoading; }
    QString previewError() const { return m_previewError; }
    QString previewFailure() const;
    bool previewReconnecting() const;
    QString previewChannelId() const { return m_previewChannelId; }
    bool previewReady() const;
    bool previewShown() const;
    bool previewPlaying() const;
    bool currentFavorite() const;
    QString currentName() const;
    // The selected channel's "tv:" id, "" when there is none (the guide's now/next follows it).
    QString currentChannelId() const;
    QString statusText() const;
    QString hintText() const;
    QSize previewVideoSize() const;
    const QList<VynCategoryEntry> &categoryEntries() const;

    // Reads the live cache (refreshing once when there is none) and builds the columns.
    Q_INVOKABLE void start();
    QCoro::Task<> loadSavedLiveData();
    Q_INVOKABLE void selectCategory(int index);
    Q_INVOKABLE void channelOk(int index);
    QCoro::Task<> onChannelOk(int index);
    QCoro::Task<> playChannel(int index);
    // Moves the selection by delta (wrapping), plays it and gives the preview controller after that.
    QCoro::Task<PlayerController *> zapAndReturnController(int delta);
    QString currentChannelTitle() const;
    Q_INVOKABLE void openFullscreen();
    // The full-screen page ended: the preview shows what was zapped to.
    Q_INVOKABLE void fullscreenClosed();
    Q_INVOKABLE void togglePlayback();
    Q_INVOKABLE void toggleFavorite();

    // The desktop's media controls and media keys drive the preview: play/pause, stop (a pause) and
    // zapping, as the page's own keys do.
    void sessionTogglePlayPause() override { togglePlayback(); }
    void sessionPlay() override;
    void sessionPause() override;
    void sessionStop() override { sessionPause(); }
    bool sessionStep(int delta) override;

signals:
    void viewChanged();
    // The categories, the channels shown or the selection changed.
    void listsChanged();
    // The preview changed: its controller, loading, error, what it shows or whether it plays.
    void previewChanged();
    // Everything may have changed (a new load): both of the above follow.
    void changed();
    // Data arrived (or there is none): the view focuses the first category after the next frame.
    void loaded();
    // The view pushes the full-screen player with the page's session and zapper.
    void fullscreenRequested(PlayerController *controller, const QString &title);

private:
    // Tells the desktop what the preview plays, or that it plays nothing.
    void publishSession();
    // The steps of loadSavedLiveData.
    struct SavedLists
    {
        std::optional<QJsonArray> categories;
        std::optional<QJsonArray> channels;
        bool hasChannels() const { return channels && !channels->isEmpty(); }
    };
    // The live cache, or after one refresh the new one; nothing when neither can be read.
    static QCoro::Task<std::optional<VynLiveSources>> readOrRefreshLiveCache(Refresh refresh, QPointer<QObject> guard);
    static SavedLists savedLists(const std::optional<QJsonObject> &data);
    // Lists of the old preference keys into the live cache; false when the page went away meanwhile.
    QCoro::Task<bool> moveLegacyLists(SavedLists &lists);
    // Favourites and history follow the channels' ids; false when the page went away meanwhile.
    QCoro::Task<bool> migrateTvRecords(const QList<VynMergedChannel> &channels);
    void showChannels(std::shared_ptr<const QList<VynMergedChannel>> list, QHash<QString, QList<int>> byCategory,
                      const QList<VynLiveSources::Category> &categories);
    void sourceChanged();
    void libraryChanged();
    void setVisible(QList<int> rows);
    QSet<QString> favoriteIds() const;
    QList<int> favoriteRows(const QSet<QString> &favorites) const;
    // The selected row once the visible favourites become `rows`.
    int keptSelection(const QList<int> &rows) const;
    std::optional<int> currentIndex() const;
    void watchController();
    // The selection moved: the lists changed, and whether the preview shows the selected channel.
    void selectionMoved();

    VynLibrary *m_library;
    Refresh m_refresh;
    Now m_now;
    VynCategoryListModel *m_categories;
    VynChannelListModel *m_visibleModel;
    VynLiveSession *m_session;
    VynLiveZap *m_zapper;
    QPointer<QQuickItem> m_view;
    bool m_started = false;

    VynChannelListModel::Channels m_channels;
    QHash<QString, QList<int>> m_channelsByCategory;
    QSet<QString> m_favoriteIds; // the TV favourites the columns were last built with
    int m_selectedCategory = 0;
    int m_selectedChannel = 0;
    bool m_hasLiveData = false;
    QPointer<PlayerController> m_previewController;
    QMetaObject::Connection m_controllerConnection;
    std::tuple<bool, bool, QSize> m_shownStatus; // what the page last showed of the preview's status
    bool m_previewLoading = false;
    QString m_previewError;
    QString m_previewChannelId;
    int m_lastOkIndex = 0;
    std::optional<qint64> m_lastOkAt;
};
