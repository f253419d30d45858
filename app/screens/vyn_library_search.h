#pragma once
// The records the library page lists: kind filtering, the lower-case search text of each record,
// and the visible rows of a list for a kind and a query. Pure functions, so that the page, its tests
// and the benchmark share them.

#include "vyn_media.h"
#include "vyn_media_index.h"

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
    // The records in pieces end to end (one per kind for the all-media index, so that joining the
    // kinds moves no record); a channel's sources may be kept apart in its piece (see VynKindRecords).
    QList<VynKindRecords> pieces;
    QList<int> pieceStarts; // the first row of each piece
    // The search texts end to end: the text of row r is text[starts[r], starts[r + 1]).
    QString text;
    QList<qsizetype> starts;
    QList<QList<int>> kindRows; // in vynLibraryKinds() order

    int size() const { return int(starts.size()) - 1; }
    // The record of a row as kept (a channel without its sources' JSON forms).
    const VynMedia &at(int row) const
    {
        const qsizetype p = pieceOf(row);
        return pieces.at(p).records.at(row - pieceStarts.at(p));
    }
    // The record of a row whole, with its sources' JSON forms (what is opened or stored).
    VynMedia record(int row) const
    {
        const qsizetype p = pieceOf(row);
        return pieces.at(p).wholeRecord(row - pieceStarts.at(p));
    }
    QStringView searchText(int row) const { return QStringView(text).mid(starts[row], starts[row + 1] - starts[row]); }

    static std::shared_ptr<const VynLibraryIndex> build(QList<VynMedia> records);
    // The index of one kind's records, then the indexes of the kinds joined in order: the parts are
    // made on workers at the same time, and the join only adds their texts and rows end to end.
    static VynLibraryIndex part(VynKindRecords records);
    static std::shared_ptr<const VynLibraryIndex> join(QList<VynLibraryIndex> parts);
    // Both steps over every kind's records: blocks until done, so it runs on a worker.
    static std::shared_ptr<const VynLibraryIndex> fromKinds(QList<VynKindRecords> kinds);
    int count(int kindIndex) const { return int(kindRows.value(kindIndex).size()); }
    // The rows of the kind whose search text contains `query` (already trimmed and in lower case), in
    // list order; every row of the kind when `query` is empty.
    QList<int> visible(int kindIndex, const QString &query) const;
    // How many rows visible() gives, without making the list.
    int visibleCount(int kindIndex, const QString &query) const;

private:
    qsizetype pieceOf(int row) const
    {
        qsizetype p = pieceStarts.size() - 1;
        while (pieceStarts.at(p) > row)
            --p;
        return p;
    }
};

// The applied form of a typed text: trimmed, in lower case.
QString vynLibraryQuery(const QString &typed);
