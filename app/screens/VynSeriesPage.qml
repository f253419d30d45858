import QtQuick
import Vyn

// The series section: series categories and posters; OK opens the series' episodes page.
VynCategoryPage {
    id: root
    section: "series"
    title: QT_TRANSLATE_NOOP("Vyn", "SÉRIES")
    emptyText: QT_TRANSLATE_NOOP("Vyn", "Aucune série dans cette catégorie")
    noPlaylistTitle: QT_TRANSLATE_NOOP("Vyn", "Aucune série")
    errorPrefix: "Séries : "
    pageState: series
    readonly property alias seriesState: series
    VynSeriesPageState { id: series }
}
