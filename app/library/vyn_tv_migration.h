#pragma once
// TV records made from channels of an earlier merge, re-pointed at the channels of the current one.

#include "vyn_media.h"

#include <QList>

struct VynTvRecords
{
    QList<VynMedia> favorites;
    QList<VynMedia> history;
};

// Each TV record becomes the channel with its id, else its address, else the address of one of its
// sources (by id first, then an alternative id or a source address; a later channel wins a tie);
// records that end up the same are kept once, in their first place. Other records are unchanged.
VynTvRecords vynMigrateTvRecords(const QList<VynMedia> &favorites, const QList<VynMedia> &history,
                                 const QList<VynMedia> &channels);
