import QtQuick
import Vyn

// The series section: series categories and posters; OK opens the series' episodes page.
VynCategoryPage {
    id: root
    section: "series"
    title: "SÉRIES"
    emptyText: "Aucune série dans cette catégorie"
    noPlaylistTitle: "Aucune série"
    errorPrefix: "Séries : "
    pageState: series
    readonly property alias seriesState: series
    VynSeriesPageState { id: series }
}
