#pragma once
// State of the films page: the category page pattern over the film catalog; OK plays a film through
// the media opener, one at a time.

#include "vyn_category_page_state.h"

class VynFilmsPageState : public VynCategoryPageState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged)

public:
    explicit VynFilmsPageState(QObject *parent = nullptr) : VynCategoryPageState(VynVodKind::Films, parent) {}

    bool opening() const { return m_opening; }
    void activate(int index) override;
    void openFinished(bool ok) override;
    // The film's address, then the opener; a second OK meanwhile is ignored.
    QCoro::Task<> playFilm(int index);

signals:
    void openingChanged();

private:
    void setOpening(bool opening);
    bool m_opening = false;
};
