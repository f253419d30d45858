#pragma once
// State of the series page: the category page pattern over the series catalog; OK opens the series'
// episodes page through the media opener (each OK its own opening).

#include "vyn_category_page_state.h"

class VynSeriesPageState : public VynCategoryPageState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VynSeriesPageState(QObject *parent = nullptr) : VynCategoryPageState(VynVodKind::Series, parent) {}

    void activate(int index) override;
    // The record the episodes page is opened with.
    static QVariantMap seriesRecord(const VynVodItem &item);
};
