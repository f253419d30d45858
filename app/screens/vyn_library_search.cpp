#include "vyn_library_search.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>


const QStringList &vynLibraryKinds()
{
    // Also the kinds' French display words, translated where they are shown.
    static const QStringList kinds{
        QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "TV")), QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "FILMS")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "SÉRIES")), QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "RADIO"))};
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

namespace {
bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The index of a large list is freed on a worker whoever lets it go last: freeing 220,000 records
// would hold the UI thread for tens of milliseconds when the page closes.
std::shared_ptr<const VynLibraryIndex> share(VynLibraryIndex index)
{
    constexpr int kFreedInPlace = 10'000; // rows; a favourites list is freed where it is let go
    auto *made = new VynLibraryIndex(std::move(index));
    return std::shared_ptr<const VynLibraryIndex>(made, [](const VynLibraryIndex *p) {
        QThreadPool *pool = QThreadPool::globalInstance();
        const bool uiThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (p->size() > kFreedInPlace && uiThread && pool)
            pool->start([p] { delete p; });
        else
            delete p;
    });
}

// Appends `from` lower-cased in place (ASCII text only).
void appendAsciiLower(QString &text, const QString &from)
{
    const qsizetype start = text.size();
    text.append(from);
    char16_t *out = reinterpret_cast<char16_t *>(text.data()) + start;
    for (qsizetype i = 0; i < from.size(); ++i)
        if (out[i] >= u'A' && out[i] <= u'Z')
            out[i] += u'a' - u'A';
}
} // namespace

VynLibraryIndex VynLibraryIndex::part(VynKindRecords from)
{
    VynLibraryIndex index;
    const QStringList &kinds = vynLibraryKinds();
    const QList<VynMedia> &records = from.records;
    const qsizetype count = records.size();
    index.kindRows.resize(kinds.size());
    index.starts.reserve(count + 1);
    index.text.reserve(count * 32);
    // A list holds few kinds, one after another: the kind test runs when the kind changes.
    QString lastKind;
    QList<bool> matches(kinds.size(), false);
    for (int row = 0; row < count; ++row) {
        const VynMedia &m = records.at(row);
        index.starts.append(index.text.size());
        // Title and category lower-cased as one text: "title category". ASCII, the common case, is
        // lower-cased in place; other text through toLower (a few letters change length).
        if (isAscii(m.title) && isAscii(m.category)) {
            appendAsciiLower(index.text, m.title);
            index.text.append(u' ');
            appendAsciiLower(index.text, m.category);
        } else {
            index.text.append((m.title + u' ' + m.category).toLower());
        }
        if (row == 0 || m.kind != lastKind) {
            lastKind = m.kind;
            for (int k = 0; k < kinds.size(); ++k)
                matches[k] = vynLibraryMatchesKind(m.kind, kinds.at(k));
        }
        for (int k = 0; k < kinds.size(); ++k)
            if (matches[k])
                index.kindRows[k].append(row);
    }
    index.starts.append(index.text.size());
    index.pieces = {std::move(from)};
    index.pieceStarts = {0};
    return index;
}

std::shared_ptr<const VynLibraryIndex> VynLibraryIndex::join(QList<VynLibraryIndex> parts)
{
    if (parts.size() == 1)
        return share(std::move(parts.first()));
    VynLibraryIndex joined;
    qsizetype rows = 0, text = 0;
    for (const VynLibraryIndex &p : parts) {
        rows += p.size();
        text += p.text.size();
    }
    joined.starts.reserve(rows + 1);
    joined.text.reserve(text);
    joined.kindRows.resize(vynLibraryKinds().size());
    for (VynLibraryIndex &p : parts) {
        const int rowBase = int(joined.starts.size()); // one start per row so far
        const qsizetype textBase = joined.text.size();
        for (qsizetype i = 0; i < p.pieces.size(); ++i) {
            joined.pieces.append(std::move(p.pieces[i]));
            joined.pieceStarts.append(rowBase + p.pieceStarts.at(i));
        }
        joined.text.append(p.text);
        for (qsizetype r = 0; r + 1 < p.starts.size(); ++r)
            joined.starts.append(textBase + p.starts.at(r));
        for (qsizetype k = 0; k < p.kindRows.size(); ++k)
            for (int row : std::as_const(p.kindRows.at(k)))
                joined.kindRows[k].append(rowBase + row);
    }
    joined.starts.append(joined.text.size());
    return share(std::move(joined));
}

std::shared_ptr<const VynLibraryIndex> VynLibraryIndex::fromKinds(QList<VynKindRecords> kinds)
{
    QList<QFuture<VynLibraryIndex>> making;
    for (VynKindRecords &kind : kinds)
        making.append(QtConcurrent::run(&VynLibraryIndex::part, std::move(kind)));
    kinds.clear();
    // A part not started yet runs on this thread when its result is asked for.
    QList<VynLibraryIndex> parts;
    for (QFuture<VynLibraryIndex> &part : making)
        parts.append(part.takeResult());
    return join(std::move(parts));
}

std::shared_ptr<const VynLibraryIndex> VynLibraryIndex::build(QList<VynMedia> records)
{
    VynKindRecords all;
    all.records = std::move(records);
    return share(part(std::move(all)));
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

int VynLibraryIndex::visibleCount(int kindIndex, const QString &query) const
{
    if (query.isEmpty())
        return count(kindIndex);
    int n = 0;
    for (int row : kindRows.value(kindIndex))
        n += searchText(row).contains(query) ? 1 : 0;
    return n;
}

QString vynLibraryQuery(const QString &typed)
{
    return typed.trimmed().toLower();
}
