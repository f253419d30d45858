#pragma once
// State of the episodes page: one series' seasons and episodes asked from the server (the series id
// first, then its duplicates), the preview of the selected episode, and playing an episode through
// the media opener with the episodes that follow it (the player goes on to them), and the episode
// watched last (from the history), marked in its list.

#include "vyn_media.h"
#include "vyn_series_info.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <qqmlintegration.h>

// Rows of the seasons or episodes column: key, title and detail line.
class VynTextRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Row
    {
        QString key;
        QString title;
        QString detail;
    };
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, DetailRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }

private:
    QList<Row> m_rows;
};

class VynEpisodesPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap media READ media WRITE setMedia NOTIFY mediaChanged)
    Q_PROPERTY(QString seriesTitle READ seriesTitle NOTIFY mediaChanged)
    Q_PROPERTY(QAbstractListModel *seasons READ seasons CONSTANT)
    Q_PROPERTY(QAbstractListModel *episodes READ episodes CONSTANT)
    Q_PROPERTY(QString selectedSeason READ selectedSeason NOTIFY selectionChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisode READ selectedEpisode NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(QString answeredId READ answeredId NOTIFY stateChanged)
    Q_PROPERTY(QString previewImage READ previewImage NOTIFY stateChanged)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString previewMeta READ previewMeta NOTIFY selectionChanged)
    Q_PROPERTY(QString previewDescription READ previewDescription NOTIFY selectionChanged)
    Q_PROPERTY(bool hasEpisode READ hasEpisode NOTIFY selectionChanged)
    // The episode of this series watched last: its season key and its index there ("" and -1: none).
    Q_PROPERTY(QString lastWatchedSeason READ lastWatchedSeason NOTIFY watchedChanged)
    Q_PROPERTY(int lastWatchedEpisode READ lastWatchedEpisode NOTIFY watchedChanged)

public:
    using Ask = VynSeriesInfoAsk;

    explicit VynEpisodesPageState(QObject *parent = nullptr);

    QVariantMap media() const { return m_media.toJson().toVariantMap(); }
    void setMedia(const QVariantMap &media);
    void setMediaRecord(const VynMedia &media);
    QString seriesTitle() const { return m_media.title; }
    QAbstractListModel *seasons() const { return m_seasonRows; }
    QAbstractListModel *episodes() const { return m_episodeRows; }
    QString selectedSeason() const { return m_selectedSeason; }
    int selectedSeasonIndex() const;
    int selectedEpisode() const { return m_selectedEpisode; }
    bool loading() const { return m_loading; }
    QString loadError() const { return m_loadError; }
    // The series id whose answer is shown.
    QString answeredId() const { return m_answeredId; }
    QString previewImage() const;
    QString previewTitle() const;
    QString previewMeta() const;
    QString previewDescription() const;
    bool hasEpisode() const { return currentEpisode() != nullptr; }
    const QList<VynSeason> &seasonList() const { return m_seasons; }
    QString lastWatchedSeason() const { return m_lastWatchedSeason; }
    int lastWatchedEpisode() const { return m_lastWatchedEpisode; }
    // Finds the episode watched last in `history` (newest first): the first episode record whose id
    // is one of this series' episodes.
    void markWatched(const QList<VynMedia> &history);

    // Tests ask elsewhere (default: "get_series_info" of the configured source, uncached).
    void setAsk(Ask ask) { m_ask = std::move(ask); }

    Q_INVOKABLE void reload();
    QCoro::Task<> load();
    Q_INVOKABLE void selectSeason(int index);
    Q_INVOKABLE void selectEpisode(int index);
    // OK on an episode tile: selects it and plays it.
    Q_INVOKABLE void playEpisode(int index);
    QCoro::Task<> play(int index);
    // The player closed: the episode watched last is marked, and selected when the player went on
    // to another episode than the one opened.
    Q_INVOKABLE void openFinished(bool ok);

signals:
    void mediaChanged();
    void selectionChanged();
    void stateChanged();
    // The load ended with seasons: the view focuses the first season after the next frame.
    void loaded();
    // Another season was chosen: the view focuses its first episode after the next frame.
    void seasonChosen();
    // Plays `media`; `following` are the episodes after it, in order (records with their addresses).
    void openRequested(const QVariantMap &media, const QVariantList &following, const QVariantList &preceding);
    void watchedChanged();
    // The view focuses this episode of the selected season after the next frame.
    void episodeFocusRequested(int index);
    void message(const QString &text);

private:
    const QJsonObject *currentEpisode() const;
    const VynSeason *currentSeason() const;
    // The record that plays episode `index` of `season` (its address asked of the source).
    QCoro::Task<VynMedia> episodeRecord(VynSeason season, int index);
    void rebuildEpisodes();

    VynMedia m_media;
    Ask m_ask;
    VynTextRowsModel *m_seasonRows;
    VynTextRowsModel *m_episodeRows;
    QList<VynSeason> m_seasons;
    QJsonObject m_info;
    QString m_selectedSeason;
    int m_selectedEpisode = 0;
    bool m_loading = true;
    QString m_loadError;
    QString m_answeredId;
    int m_generation = 0;
    QString m_lastWatchedSeason;
    int m_lastWatchedEpisode = -1;
};
