#pragma once
// Media records of the catalog: a merged channel as a record and back, the all-media index of the
// library page, the playable address of a film or an episode, and the migration of TV records.

#include "vyn_channels.h"
#include "vyn_media.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// The "TV" record of a merged channel: the first source's url, icon and group title, with every
// source's id and JSON form so that the record can be turned back into the whole channel.
VynMedia vynChannelMedia(const VynMergedChannel &channel);
// The merged channel of a record: its stored sources, or one source made from the record itself.
VynMergedChannel vynMediaChannel(const VynMedia &media);

// One kind's records for the search index. A channel's sources stay as sources beside its record
// (whose liveSources is left empty) until the record is wanted whole: 50,000 channels then cost no
// JSON object per source. `failed` when the kind could not be read.
struct VynKindRecords
{
    QList<VynMedia> records;
    QList<VynChannelSources> channelSources; // empty, or one per record
    bool failed = false;

    // The record of `row` whole, as vynAllMedia gives it.
    VynMedia wholeRecord(qsizetype row) const;
};

// The records of every kind of vynLibraryKinds order ("TV", "FILMS", "SÉRIES", "RADIO") at once: the
// live cache is read once for the channels and the radios, and the three catalogs are read and made
// into records on workers at the same time. The same records as vynAllMedia of each kind.
QCoro::Task<QList<VynKindRecords>> vynIndexMedia();

// Every live channel, radio station, film and series of the source as records, for kind "TOUT",
// "TV", "RADIO", "FILMS" or "SÉRIES".
QCoro::Task<QList<VynMedia>> vynAllMedia(QString kind);

// The playable address of a film or an episode: base + "/" + kind + "/" + user placeholder + "/" +
// password placeholder + "/" + the path-encoded id + "." + the extension reduced to A-Z, a-z, 0-9.
// The placeholders keep the credentials out of the stored records; the engine puts them back when it
// opens the address. Fails with "Aucune playlist Xtream configurée".
QCoro::Task<QString> vynStreamUrl(QString kind, QString id, QString extension);

// Re-points the library's TV records at the merged channels of the live cache.
QCoro::Task<> vynMigrateTvLibrary();
