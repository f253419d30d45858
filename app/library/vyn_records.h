#pragma once
// The favourites and the history of the current source, kept per source in the preference file
// ("vyn_<source key>_favorites", "vyn_<source key>_history") as media list texts.

#include "vyn_media.h"
#include "vyn_preference_store.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <optional>

class VynRecords : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHistoryLimit = 200;

    explicit VynRecords(VynPreferenceStore &store) : m_store(store) {}

    // The source key of five playlist values (type, server, user, password, m3u address).
    static QString sourceKeyOf(const QStringList &values);
    const QString &sourceKey() const { return m_sourceKey; }
    // Reads the lists of a source, which becomes the current one (no signal).
    void load(const QString &sourceKey);

    const QList<VynMedia> &favorites() const { return m_favorites; }
    const QList<VynMedia> &history() const { return m_history; }
    // Writes a list of the current source ("favorites" or "history"); the text is made at once.
    QCoro::Task<> save(QString name, QList<VynMedia> list);
    // Each operation changes the list in memory at once, notifies, then saves.
    QCoro::Task<> record(VynMedia media);
    std::optional<VynMedia> previous(const VynMedia &media) const;
    bool isFavorite(const VynMedia &media) const;
    QCoro::Task<> toggleFavorite(VynMedia media);
    QCoro::Task<> clearHistory();
    // Re-points TV records at the channels of the current catalog (records made from merged channels).
    QCoro::Task<> migrateTv(QList<VynMedia> channels);

signals:
    void changed();
    // A change could not be saved and was undone; the French text to show.
    void saveFailed(const QString &french);

private:
    QCoro::Task<> replaceList(QString name, QList<VynMedia> next);
    QString listKey(const QString &name) const;

    VynPreferenceStore &m_store;
    QString m_sourceKey;
    QList<VynMedia> m_favorites;
    QList<VynMedia> m_history;
};
