#include "vyn_library_search.h"


const QStringList &vynLibraryKinds()
{
    static const QStringList kinds{QStringLiteral("TV"), QStringLiteral("FILMS"), QString::fromUtf8("SÉRIES"),
                                   QStringLiteral("RADIO")};
    return kinds;
}

bool vynLibraryMatchesKind(const QString &recordKind, const QString &kind)
{
    if (kind == QLatin1String("FILMS"))
        return recordKind == QLatin1String("FILM");
    if (kind == QString::fromUtf8("SÉRIES"))
        return recordKind == QLatin1String("SERIE") || recordKind == QLatin1String("EPISODE");
    return recordKind == kind;
}

std::shared_ptr<const VynLibraryIndex> VynLibraryIndex::build(QList<VynMedia> records)
{
    auto index = std::make_shared<VynLibraryIndex>();
    index->records = std::move(records);
    const QStringList &kinds = vynLibraryKinds();
    const qsizetype count = index->records.size();
    index->kindRows.resize(kinds.size());
    index->starts.reserve(count + 1);
    index->text.reserve(count * 32);
    for (int row = 0; row < count; ++row) {
        const VynMedia &m = index->records.at(row);
        index->starts.append(index->text.size());
        index->text.append((m.title + u' ' + m.category).toLower());
        for (int k = 0; k < kinds.size(); ++k)
            if (vynLibraryMatchesKind(m.kind, kinds.at(k)))
                index->kindRows[k].append(row);
    }
    index->starts.append(index->text.size());
    return index;
}

QList<int> VynLibraryIndex::visible(int kindIndex, const QString &query) const
{
    const QList<int> rows = kindRows.value(kindIndex);
    if (query.isEmpty())
        return rows;
    QList<int> out;
    for (int row : rows)
        if (searchText(row).contains(query))
            out.append(row);
    return out;
}

QString vynLibraryQuery(const QString &typed)
{
    return typed.trimmed().toLower();
}
