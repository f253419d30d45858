/*
 * Opens a series by sending its record in a signal; the record is built as a media entry and
 * converted through JSON into a map for QML.
 */
#include "vyn_series_page_state.h"

#include "vyn_media.h"

void VynSeriesPageState::activate(int index)
{
    if (index < 0 || index >= visibleCount())
        return;
    emit openRequested(seriesRecord(visibleItem(index)));
}

QVariantMap VynSeriesPageState::seriesRecord(const VynVodItem &item)
{
    VynMedia media;
    media.id = item.id;
    media.title = item.name;
    media.kind = QStringLiteral("SERIE");
    media.image = item.image;
    media.alternativeIds = item.alternativeIds;
    return media.toJson().toVariantMap();
}
