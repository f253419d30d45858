#include "vyn_episodes_page_state.h"

#include "vyn_async.h"
#include "vyn_catalog_log.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_media_index.h"
#include "vyn_redact.h"
#include "vyn_translations.h"

#include <QJsonObject>
#include <QPointer>


QVariant VynTextRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows[index.row()];
    switch (role) {
    case KeyRole: return r.key;
    case TitleRole: return r.title;
    case DetailRole: return r.detail;
    default: return {};
    }
}

QHash<int, QByteArray> VynTextRowsModel::roleNames() const
{
    return {{KeyRole, "key"}, {TitleRole, "title"}, {DetailRole, "detail"}};
}

void VynTextRowsModel::reset(QList<Row> rows)
{
    // The swap sits between the begin and end calls so that attached views drop their old rows and
    // indexes before they read the new ones.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

VynEpisodesPageState::VynEpisodesPageState(QObject *parent)
    : QObject(parent), m_ask(vynAskSeriesInfo), m_seasonRows(new VynTextRowsModel(this)), m_episodeRows(new VynTextRowsModel(this))
{
}

void VynEpisodesPageState::setMedia(const QVariantMap &media)
{
    // A map that cannot be turned into a record leaves an empty one instead of the previous
    // series, and mediaChanged is still emitted.
    try {
        setMediaRecord(VynMedia::fromJson(QJsonObject::fromVariantMap(media)));
    } catch (...) {
        setMediaRecord(VynMedia{});
    }
}

void VynEpisodesPageState::setMediaRecord(const VynMedia &media)
{
    m_media = media;
    emit mediaChanged();
}

// The selection is held as a key, so the index is searched for each time. The first season with
// that key wins, and -1 means that none matches, as with an empty list.
int VynEpisodesPageState::selectedSeasonIndex() const
{
    for (int i = 0; i < m_seasons.size(); ++i)
        if (m_seasons[i].key == m_selectedSeason)
            return i;
    return -1;
}

const VynSeason *VynEpisodesPageState::currentSeason() const
{
    const int i = selectedSeasonIndex();
    return i < 0 ? nullptr : &m_seasons[i];
}

// The pointer leads into m_seasons, so it must not be kept across a load, which replaces that
// list. The index is clamped on reading: with 3 episodes, 5 gives the last one (2) and -1 gives
// the first.
const QJsonObject *VynEpisodesPageState::currentEpisode() const
{
    const VynSeason *season = currentSeason();
    if (!season || season->episodes.isEmpty())
        return nullptr;
    return &season->episodes[std::clamp(m_selectedEpisode, 0, int(season->episodes.size()) - 1)];
}

QString VynEpisodesPageState::previewImage() const
{
    return vynSeriesCover(m_info, m_media.image);
}

QString VynEpisodesPageState::previewTitle() const
{
    const QJsonObject *episode = currentEpisode();
    return episode ? vynEpisodeTitle(*episode, m_selectedEpisode) : m_media.title;
}

QString VynEpisodesPageState::previewMeta() const
{
    const QJsonObject *episode = currentEpisode();
    return episode ? vynEpisodeMeta(*episode, m_selectedEpisode, m_selectedSeason) : QString();
}

QString VynEpisodesPageState::previewDescription() const
{
    return vynEpisodeDescription(currentEpisode(), m_info);
}

void VynEpisodesPageState::reload()
{
    vynDetach(load());
}

QCoro::Task<> VynEpisodesPageState::load()
{
    QPointer<VynEpisodesPageState> guard(this);
    m_loading = true;
    m_loadError.clear();
    emit stateChanged();
    QStringList candidates{m_media.id};
    candidates << m_media.alternativeIds;
    try {
        const std::pair<QString, QJsonValue> found = co_await vynFirstSeriesInfo(candidates, m_ask);
        const QString &id = found.first;
        const QJsonValue &answer = found.second;
        QList<VynSeason> seasons = vynSeriesSeasons(answer.toObject().value(u"episodes"));
        if (!guard)
            co_return;
        m_info = vynSeriesInfoObject(answer);
        m_seasons = std::move(seasons);
        m_answeredId = id;
        QList<VynTextRowsModel::Row> rows;
        for (const VynSeason &s : m_seasons)
            rows.append({s.key, s.key, QString::number(s.episodes.size())});
        m_seasonRows->reset(rows);
        m_selectedSeason = m_seasons.isEmpty() ? QString() : m_seasons.first().key;
        m_selectedEpisode = 0;
        rebuildEpisodes();
        m_loading = false;
        emit stateChanged();
        emit selectionChanged();
        if (VynLibrary *library = VynLibrary::instance())
            markWatched(library->history());
        emit loaded();
    } catch (const std::exception &e) {
        if (!guard)
            co_return;
        qCWarning(lcCatalog) << "episodes of series" << m_media.id << "could not be loaded:"
                             << vynRedact(QString::fromUtf8(e.what()));
        m_loadError = vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Impossible de charger les épisodes"),
                                   QStringLiteral("Could not load episodes"));
        m_loading = false;
        emit stateChanged();
    }
}

// Must run after m_seasons or m_selectedSeason changes, since the rows are a snapshot of the
// selected season. Without a season the model is emptied. Row keys are zero-based positions.
void VynEpisodesPageState::rebuildEpisodes()
{
    QList<VynTextRowsModel::Row> rows;
    if (const VynSeason *season = currentSeason()) {
        for (int i = 0; i < season->episodes.size(); ++i)
            rows.append({QString::number(i), vynEpisodeTitle(season->episodes[i], i),
                         vynEpisodeMeta(season->episodes[i], i, season->key)});
    }
    m_episodeRows->reset(rows);
}

void VynEpisodesPageState::selectSeason(int index)
{
    if (index < 0 || index >= m_seasons.size())
        return;
    m_selectedSeason = m_seasons[index].key;
    // The old episode index belongs to the previous season, so it returns to 0 before anything is
    // rebuilt or announced.
    m_selectedEpisode = 0;
    rebuildEpisodes();
    emit selectionChanged();
    emit seasonChosen();
}

void VynEpisodesPageState::selectEpisode(int index)
{
    if (index == m_selectedEpisode)
        return;
    m_selectedEpisode = index;
    emit selectionChanged();
}

void VynEpisodesPageState::playEpisode(int index)
{
    // Checked before selecting, so an index out of range leaves the selection alone.
    const VynSeason *season = currentSeason();
    if (!season || index < 0 || index >= season->episodes.size())
        return;
    selectEpisode(index);
    vynDetach(play(index));
}

QCoro::Task<VynMedia> VynEpisodesPageState::episodeRecord(VynSeason season, int index)
{
    const QJsonObject episode = season.episodes[index];
    const QString id = vynText(episode.value(u"id"));
    const QJsonValue ext = episode.value(u"container_extension");
    const QString extension = ext.isUndefined() ? QString::fromUtf8("mp4") : vynText(ext);
    const QString kind = QString::fromUtf8("series"); // a named value: see playFilm
    VynMedia media;
    media.url = co_await vynStreamUrl(kind, id, extension);
    media.id = id;
    media.title =
        m_media.title + QString::fromUtf8(" • ")
        + (episode.contains(u"title") ? vynText(episode.value(u"title"))
                                      : vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Épisode"), QStringLiteral("Episode"))
                                            + u' ' + QString::number(index + 1));
    media.kind = QString::fromUtf8("EPISODE");
    media.image = m_media.image;
    co_return media;
}

QCoro::Task<> VynEpisodesPageState::play(int index)
{
    QPointer<VynEpisodesPageState> guard(this);
    const VynSeason *current = currentSeason();
    if (!current || index < 0 || index >= current->episodes.size())
        co_return;
    const VynSeason season = *current;
    VynMedia media;
    QVariantList following, preceding;
    try {
        media = co_await episodeRecord(season, index);
        if (!guard)
            co_return;
        // The rest of this season, then the seasons after it, in the order shown.
        const QList<VynSeason> seasons = m_seasons;
        bool after = false;
        for (const VynSeason &s : seasons) {
            const bool here = s.key == season.key;
            if (!after && !here)
                continue;
            for (int i = here ? index + 1 : 0; i < s.episodes.size(); ++i) {
                VynMedia next = co_await episodeRecord(s, i);
                following.append(next.toJson().toVariantMap());
            }
            after = true;
        }
        // The seasons before it and the start of this one, in the order shown.
        for (const VynSeason &s : seasons) {
            const bool here = s.key == season.key;
            for (int i = 0; i < (here ? index : s.episodes.size()); ++i) {
                VynMedia before = co_await episodeRecord(s, i);
                preceding.append(before.toJson().toVariantMap());
            }
            if (here)
                break;
        }
    } catch (...) {
        if (guard)
            emit message(
                vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Épisode indisponible"), QStringLiteral("Episode unavailable")));
        co_return;
    }
    if (!guard)
        co_return;
    emit openRequested(media.toJson().toVariantMap(), following, preceding);
}

void VynEpisodesPageState::markWatched(const QList<VynMedia> &history)
{
    QString season;
    int episode = -1;
    for (const VynMedia &record : history) {
        if (record.kind != QLatin1String("EPISODE"))
            continue;
        for (const VynSeason &s : m_seasons) {
            for (int i = 0; i < s.episodes.size() && episode < 0; ++i)
                if (vynText(s.episodes[i].value(u"id")) == record.id) {
                    season = s.key;
                    episode = i;
                }
            if (episode >= 0)
                break;
        }
        if (episode >= 0)
            break;
    }
    if (season == m_lastWatchedSeason && episode == m_lastWatchedEpisode)
        return;
    m_lastWatchedSeason = season;
    m_lastWatchedEpisode = episode;
    emit watchedChanged();
}

void VynEpisodesPageState::openFinished(bool ok)
{
    if (!ok)
        emit message(
            vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Épisode indisponible"), QStringLiteral("Episode unavailable")));
    if (VynLibrary *library = VynLibrary::instance())
        markWatched(library->history());
    if (m_lastWatchedEpisode < 0
        || (m_lastWatchedSeason == m_selectedSeason && m_lastWatchedEpisode == m_selectedEpisode))
        return;
    // The player went on to later episodes: the list follows it.
    if (m_lastWatchedSeason != m_selectedSeason) {
        m_selectedSeason = m_lastWatchedSeason;
        rebuildEpisodes();
    }
    m_selectedEpisode = m_lastWatchedEpisode;
    emit selectionChanged();
    emit episodeFocusRequested(m_selectedEpisode);
}
