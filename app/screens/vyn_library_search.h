#pragma once
// The records the library page lists: kind filtering, the lower-case search text of each record,
// and the visible rows of a list for a kind and a query. Pure functions, so that the page, its tests
// and the benchmark share them.

#include "vyn_media.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The kinds of the kind column, in button order: "TV", "FILMS", "SÉRIES", "RADIO".
const QStringList &vynLibraryKinds();
// "FILMS" matches "FILM"; "SÉRIES" matches "SERIE" and "EPISODE"; another kind matches itself.
bool vynLibraryMatchesKind(const QString &recordKind, const QString &kind);

// A list of records with what the search reads of each, built once per list (off the UI thread for
// the all-media index): the title, a space and the category, in lower case, kept once for every
// keystroke; and the rows of each kind.
struct VynLibraryIndex
{
    QList<VynMedia> records;
    // The search texts end to end: the text of row r is text[starts[r], starts[r + 1]).
    QString text;
    QList<qsizetype> starts;
    QList<QList<int>> kindRows; // in vynLibraryKinds() order

    QStringView searchText(int row) const { return QStringView(text).mid(starts[row], starts[row + 1] - starts[row]); }

    static std::shared_ptr<const VynLibraryIndex> build(QList<VynMedia> records);
    int count(int kindIndex) const { return int(kindRows.value(kindIndex).size()); }
    // The rows of the kind whose search text contains `query` (already trimmed and in lower case), in
    // list order; every row of the kind when `query` is empty.
    QList<int> visible(int kindIndex, const QString &query) const;
};

// The applied form of a typed text: trimmed, in lower case.
QString vynLibraryQuery(const QString &typed);
