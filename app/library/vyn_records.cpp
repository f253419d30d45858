#include "vyn_records.h"

#include "vyn_error.h"
#include "vyn_tv_migration.h"

#include <QCryptographicHash>
#include <algorithm>

QString VynRecords::sourceKeyOf(const QStringList &values)
{
    const QByteArray digest = QCryptographicHash::hash(values.join(u'\n').toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(20));
}

void VynRecords::load(const QString &sourceKey)
{
    m_sourceKey = sourceKey;
    m_favorites = vynReadMediaList(m_store.string(listKey(QStringLiteral("favorites"))).value_or(QStringLiteral("[]")));
    m_history = vynReadMediaList(m_store.string(listKey(QStringLiteral("history"))).value_or(QStringLiteral("[]")));
}

QString VynRecords::listKey(const QString &name) const { return QStringLiteral("vyn_") + m_sourceKey + u'_' + name; }

QCoro::Task<> VynRecords::save(QString name, QList<VynMedia> list)
{
    // Writes are SQLite commits made in call order on this thread, so a list saved later can never
    // be overwritten by one saved earlier, and a crash leaves the old or the new text.
    const QString text = vynWriteMediaList(list);
    m_store.setString(listKey(name), text);
    co_return;
}

QCoro::Task<> VynRecords::record(VynMedia media)
{
    QList<VynMedia> next;
    next.reserve(std::min<qsizetype>(m_history.size() + 1, kHistoryLimit));
    next << media;
    const QString identity = media.identity();
    for (const auto &m : std::as_const(m_history)) {
        if (next.size() >= kHistoryLimit)
            break;
        if (m.identity() != identity)
            next << m;
    }
    co_await replaceList(QStringLiteral("history"), std::move(next));
}

QCoro::Task<> VynRecords::replaceList(QString name, QList<VynMedia> next)
{
    QList<VynMedia> &list = name == QLatin1String("favorites") ? m_favorites : m_history;
    const QList<VynMedia> before = list;
    list = std::move(next);
    emit changed();
    try {
        co_await save(name, list);
    } catch (const VynError &) {
        // Not saved: memory goes back to what the file holds, and the user hears of it.
        list = before;
        emit changed();
        emit saveFailed(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Enregistrement impossible")));
        throw;
    }
}

std::optional<VynMedia> VynRecords::previous(const VynMedia &media) const
{
    const QString identity = media.identity();
    for (const auto &m : m_history)
        if (m.identity() == identity)
            return m;
    return std::nullopt;
}

bool VynRecords::isFavorite(const VynMedia &media) const
{
    const QString identity = media.identity();
    return std::any_of(m_favorites.cbegin(), m_favorites.cend(),
                       [&](const VynMedia &m) { return m.identity() == identity; });
}

QCoro::Task<> VynRecords::toggleFavorite(VynMedia media)
{
    QList<VynMedia> next;
    if (isFavorite(media)) {
        const QString identity = media.identity();
        for (const auto &m : std::as_const(m_favorites))
            if (m.identity() != identity)
                next << m;
    } else {
        next = m_favorites;
        next << media;
    }
    co_await replaceList(QStringLiteral("favorites"), std::move(next));
}

QCoro::Task<> VynRecords::clearHistory() { co_await replaceList(QStringLiteral("history"), {}); }

QCoro::Task<> VynRecords::migrateTv(QList<VynMedia> channels)
{
    VynTvRecords next = vynMigrateTvRecords(m_favorites, m_history, channels);
    if (vynWriteMediaList(next.favorites) == vynWriteMediaList(m_favorites)
        && vynWriteMediaList(next.history) == vynWriteMediaList(m_history))
        co_return;
    // Both lists in one transaction: a record is never in the old form in one and the new in the other.
    try {
        m_store.setStrings({{listKey(QStringLiteral("favorites")), vynWriteMediaList(next.favorites)},
                            {listKey(QStringLiteral("history")), vynWriteMediaList(next.history)}});
    } catch (const VynError &) {
        emit saveFailed(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Enregistrement impossible")));
        throw;
    }
    m_favorites = next.favorites;
    m_history = next.history;
    emit changed();
}
