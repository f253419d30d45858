import QtQuick
import Vyn

// The films section: film categories and posters; OK plays a film (one opening at a time).
VynCategoryPage {
    id: root
    section: "films"
    title: QT_TRANSLATE_NOOP("Vyn", "FILMS")
    emptyText: QT_TRANSLATE_NOOP("Vyn", "Aucun film dans cette catégorie")
    noPlaylistTitle: QT_TRANSLATE_NOOP("Vyn", "Aucun film")
    errorPrefix: "Films : "
    pageState: films
    readonly property alias filmsState: films
    VynFilmsPageState { id: films }
}
