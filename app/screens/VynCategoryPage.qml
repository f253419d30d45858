pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The category page of the films, series and radio sections: the rail, the header, a category column
// with counts and a lazy poster grid (five per row) with its loading, empty, error and no-playlist
// states. The page's state object loads and decides; OK on a poster opens through the media opener.
// A page with other content than posters (the radio's stations and player) gives it as `contentView`.
VynSectionBackScope {
    id: root
    // "films", "series" or "radio": the rail's section and the prefix of every focus label.
    property string section
    property VynCategoryPageState pageState
    property string title
    property string emptyText
    property string noPlaylistTitle
    property string errorPrefix
    // Shown in place of the poster grid and its states (null: the posters).
    property Component contentView: null
    objectName: section + "-page"
    // The focus went to the first category once the data arrived.
    property bool loadFocused: false
    readonly property alias grid: posterGrid
    readonly property alias categoryList: categoryList

    function afterNextFrame(f) { VynFrames.afterNextFrame(root.Window.window, f) }
    function focusFirstCategory() {
        if (categoryList.count === 0)
            return
        categoryList.currentIndex = 0
        categoryList.positionViewAtBeginning()
        categoryList.forceActiveFocus()
    }
    // The user may have moved while the catalog loaded: the first category takes the focus only from
    // the page itself or the initial category.
    function focusAfterLoad() {
        const f = root.Window.activeFocusItem
        if (!f || f === root || f.objectName === root.section + "-category-0" || f === categoryList || !root.activeFocus)
            root.focusFirstCategory()
        root.loadFocused = true
    }

    onBack: VynSections.backToHome(root)
    Component.onCompleted: { root.pageState.start(); Qt.callLater(root.focusFirstCategory) }

    Connections {
        target: root.pageState
        function onLoaded() { root.afterNextFrame(root.focusAfterLoad) }
        function onSelectionChanged() {
            if (posterGrid.currentIndex !== root.pageState.selectedItem && root.pageState.selectedItem < posterGrid.count)
                posterGrid.currentIndex = root.pageState.selectedItem
        }
        function onMessage(text) { VynDialogs.message(root, text) }
        function onOpenRequested(media) {
            const state = root.pageState
            VynSections.openMedia(root, media, function(ok) { if (state) state.openFinished(ok) })
        }
    }

    VynLandscapeScaffold {
        anchors.fill: parent
        VynSharedRail {
            id: rail
            anchors { left: parent.left; top: parent.top; leftMargin: 14 }
            current: root.section
        }
        VynSharedHeader {
            id: header
            anchors { left: rail.right; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 24; topMargin: 8 }
            title: root.title
        }
        Rectangle {
            id: divider
            anchors { left: header.left; right: header.right; top: header.bottom; topMargin: 8 }
            height: 1
            color: VynColors.hairline
        }

        Row {
            id: columns
            anchors { left: header.left; right: header.right; top: divider.bottom; bottom: parent.bottom
                      topMargin: 14; bottomMargin: 12 }
            spacing: 16
            readonly property real unit: (width - spacing) / 4

            // Categories
            Column {
                width: columns.unit
                height: parent.height
                spacing: 10
                Row {
                    id: categoryTitle
                    width: parent.width
                    height: 24
                    spacing: 8
                    VynLabel { french: QT_TRANSLATE_NOOP("Vyn", "Catégories"); color: "white"; font.pixelSize: 16; font.bold: true
                               anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: root.section + "-visible-count"; text: root.pageState.visibleCount
                           color: VynColors.textMuted; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                }
                ListView {
                    id: categoryList
                    objectName: root.section + "-categories"
                    ScrollBar.vertical: VynScrollBar {}
                    width: parent.width
                    height: parent.height - categoryTitle.height - parent.spacing
                    clip: true
                    spacing: 6
                    activeFocusOnTab: true
                    model: root.pageState.categories
                    highlightMoveDuration: 0
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: VynAlignedFocusTile {
                        id: categoryTile
                        required property int index
                        required property string name
                        required property int count
                        required property string categoryId
                        // The page's own entries translate; the server's names are shown as sent.
                        readonly property bool fixed: categoryId === "" || categoryId === "@recent"
                                                      || name === "Sans catégorie"
                        objectName: root.section + "-category-" + index
                        width: ListView.view.width
                        height: 43
                        selected: index === root.pageState.selectedCategory
                        onActivated: root.pageState.selectCategory(index)
                        Text {
                            width: parent.width - countText.width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: !categoryTile.fixed ? categoryTile.name
                                  : categoryTile.categoryId === "@recent" ? qsTranslate("Vyn", "Nouveautés")
                                  : categoryTile.categoryId === "" ? qsTranslate("Vyn", categoryTile.name)
                                  : qsTranslate("Vyn", "Sans catégorie")
                            elide: Text.ElideRight
                            color: categoryTile.selected || categoryTile.focused ? "white" : VynColors.textSoft
                            font.pixelSize: 15
                            font.bold: categoryTile.selected
                        }
                        Text {
                            id: countText
                            anchors.verticalCenter: parent.verticalCenter
                            text: categoryTile.count
                            color: VynColors.textMuted
                            font.pixelSize: 13
                        }
                    }
                }
            }

            // Content
            Item {
                id: content
                width: columns.unit * 3
                height: parent.height
                readonly property bool posters: root.contentView === null
                readonly property bool showsGrid: posters && !root.pageState.loading && root.pageState.loadError === ""
                                                  && root.pageState.visibleCount > 0

                Loader {
                    anchors.fill: parent
                    active: !content.posters
                    sourceComponent: root.contentView
                }

                BusyIndicator {
                    objectName: root.section + "-loading"
                    anchors.centerIn: parent
                    running: content.posters && root.pageState.loading
                    visible: running
                }
                GridView {
                    id: posterGrid
                    objectName: root.section + "-grid"
                    // Typed letters go to the next row whose name starts with them.
                    VynList.jumpRole: "title"
                    ScrollBar.vertical: VynScrollBar {}
                    anchors.fill: parent
                    visible: content.showsGrid
                    clip: true
                    activeFocusOnTab: true
                    model: content.posters ? root.pageState.items : null
                    readonly property real tileWidth: Math.floor(width / 5) - 10
                    cellWidth: width / 5
                    cellHeight: tileWidth / 0.64 + 10
                    highlightMoveDuration: 0
                    reuseItems: true
                    cacheBuffer: cellHeight
                    boundsBehavior: Flickable.StopAtBounds
                    // Left and Right stop at a row's ends, where the grid would run on to the row above or
                    // below, against the arrow on screen: from the first column the page's directional
                    // movement goes on (to the categories), from the last the focus stays.
                    Keys.onPressed: (event) => {
                        // Down from a poster with none below goes to the last poster when the next row is
                        // shorter, and stays on the last row; Up stays on the first row. Without this the
                        // page's movement jumped to the far end of the rail.
                        if (event.key === Qt.Key_Down) {
                            if (currentIndex + 5 < count)
                                return
                            if (Math.floor(currentIndex / 5) < Math.floor((count - 1) / 5))
                                currentIndex = count - 1
                            event.accepted = true
                            return
                        }
                        if (event.key === Qt.Key_Up) {
                            if (currentIndex < 5)
                                event.accepted = true
                            return
                        }
                        if (event.key !== Qt.Key_Left && event.key !== Qt.Key_Right)
                            return
                        const towardsStart = (event.key === Qt.Key_Left) === (effectiveLayoutDirection === Qt.LeftToRight)
                        const column = currentIndex % 5
                        if (towardsStart && column === 0) {
                            VynFocus.move(event.key, root)
                            event.accepted = true
                        } else if (!towardsStart && (column === 4 || currentIndex === count - 1)) {
                            event.accepted = true
                        }
                    }
                    // A scope per cell: the grid focuses the cell, the cell its poster.
                    delegate: FocusScope {
                        id: cell
                        required property int index
                        required property string title
                        required property string subtitle
                        required property string image
                        width: posterGrid.cellWidth
                        height: posterGrid.cellHeight
                        VynNetworkPoster {
                            objectName: root.section + "-poster-" + cell.index
                            focus: true
                            x: 5
                            y: 5
                            width: posterGrid.tileWidth
                            height: posterGrid.cellHeight - 10
                            title: cell.title
                            subtitle: cell.subtitle
                            image: cell.image
                            selected: cell.index === root.pageState.selectedItem
                            focusAction: () => { posterGrid.currentIndex = cell.index; root.pageState.focusItem(cell.index) }
                            okAction: () => root.pageState.activate(cell.index)
                        }
                    }
                }
                VynLabel {
                    objectName: root.section + "-empty"
                    visible: content.posters && !root.pageState.loading && root.pageState.loadError === ""
                             && root.pageState.visibleCount === 0
                    anchors { top: parent.top; topMargin: 24; horizontalCenter: parent.horizontalCenter }
                    french: root.emptyText
                    color: VynColors.textMuted
                    font.pixelSize: 16
                }
                VynNoPlaylistState {
                    objectName: root.section + "-no-playlist"
                    visible: content.posters && !root.pageState.loading && root.pageState.noPlaylist
                    anchors.centerIn: parent
                    title: root.noPlaylistTitle
                }
                Text {
                    objectName: root.section + "-error"
                    visible: content.posters && !root.pageState.loading && root.pageState.loadError !== ""
                             && !root.pageState.noPlaylist
                    anchors.centerIn: parent
                    width: parent.width - 60
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.errorPrefix + root.pageState.loadError
                    color: VynColors.danger
                    font.pixelSize: 16
                }
            }
        }
    }
}
