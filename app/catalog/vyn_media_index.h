#pragma once
// Media records of the catalog: a merged channel as a record and back, the all-media index of the
// library page, the playable address of a film or an episode, and the migration of TV records.

#include "vyn_channels.h"
#include "vyn_media.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// `_channelMedia`: the "TV" record of a merged channel (first source's url, icon and group title;
// every source's id and JSON form).
VynMedia vynChannelMedia(const VynMergedChannel &channel);
// `_mediaChannel`: the merged channel of a record (its stored sources, or one made from the record).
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

// `_allMedia`: every live channel, radio station, film and series of the source as records, for
// kind "TOUT", "TV", "RADIO", "FILMS" or "SÉRIES".
QCoro::Task<QList<VynMedia>> vynAllMedia(QString kind);

// `_streamUrl`: base + "/" + kind + "/" + E(user) + "/" + E(pass) + "/" + E(id) + "." + extension
// (extension reduced to A-Z, a-z, 0-9). Fails with "Aucune playlist Xtream configurée".
QCoro::Task<QString> vynStreamUrl(QString kind, QString id, QString extension);

// `_migrateTvLibrary`: re-points the library's TV records at the merged channels of the live cache.
QCoro::Task<> vynMigrateTvLibrary();
