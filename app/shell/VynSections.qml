pragma Singleton
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// Switching between sections on the application's page stack, and carrying out launcher requests.
QtObject {
    id: root
    // The page stack, set by the application root.
    property StackView stack: null
    // Sections in rail order.
    readonly property var order: ["home", "tv", "films", "series", "radio", "favorites", "history", "search",
                                  "settings", "quit"]
    readonly property url homePage: Qt.resolvedUrl("../screens/VynTvHome.qml")
    // The last record given to openMedia.
    property var lastOpenedMedia: null

    readonly property var pages: ({ tv: Qt.resolvedUrl("../screens/VynLiveTvPage.qml"),
                                    films: Qt.resolvedUrl("../screens/VynFilmsPage.qml"),
                                    series: Qt.resolvedUrl("../screens/VynSeriesPage.qml"),
                                    radio: Qt.resolvedUrl("../screens/VynRadioPage.qml"),
                                    settings: Qt.resolvedUrl("../screens/VynSettingsPage.qml"),
                                    playlist: Qt.resolvedUrl("../screens/VynPlaylistPage.qml") })

    // Favourites, history and search are the library page in one of its modes.
    readonly property url libraryPage: Qt.resolvedUrl("../screens/VynLibraryPage.qml")

    function pageFor(section) {
        if (section === "favorites" || section === "history" || section === "search")
            return { url: root.libraryPage, properties: { mode: section } }
        if (root.pages[section])
            return { url: root.pages[section], properties: {} }
        return null // not a section: a launcher request from an older or newer sender

    }

    function removeAboveHome() {
        if (root.stack && root.stack.depth > 1)
            root.stack.pop(root.stack.get(0), StackView.Immediate)
    }

    // Replaces the current page (tv, films, series, radio, search, settings), pushes on it (favorites,
    // history), goes back to the home, or asks to quit.
    function openSection(context, section) {
        if (!root.stack)
            return
        if (section === "quit") {
            VynDialogs.confirmQuit(context)
            return
        }
        if (section === "home") {
            removeAboveHome()
            return
        }
        const page = pageFor(section)
        if (!page)
            return
        if (section === "favorites" || section === "history")
            root.stack.push(page.url, page.properties)
        else
            root.stack.replace(root.stack.currentItem, page.url, page.properties)
    }

    // A card or a button of the home lays its page on top of the home.
    function pushSection(section) {
        if (!root.stack)
            return null
        const page = pageFor(section)
        return page ? root.stack.push(page.url, page.properties) : null
    }

    // Back on a section page: a new home in place of the whole stack, so pages left below do not pile up.
    function backToHome(page) {
        if (!root.stack)
            return
        root.stack.replace(null, root.homePage, {}, StackView.Immediate)
    }

    // A launcher request: back to the home at once, then, after the next frame, the record or the section.
    function launch(media, section) {
        if (!root.stack)
            return
        removeAboveHome()
        const window = root.stack.Window.window
        const go = function() {
            if (!root.stack)
                return
            if (media)
                root.openMedia(root.stack.currentItem, media)
            else
                root.openSection(root.stack.currentItem, section)
        }
        VynFrames.afterNextFrame(window, go)
    }

    // Opens a stored record (the parental check, then the episodes page or the player); done(ok) runs
    // once the opened page has closed again. `following` and `preceding`: the episodes after and
    // before an episode, in order.
    function openMedia(context, media, done, following, preceding) {
        root.lastOpenedMedia = media
        VynMediaOpener.open(context, media, done || null, following || [], preceding || [])
    }
}
