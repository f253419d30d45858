pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Vyn

// The list dialog of the players (audio tracks; the subtitle and picture-format dialogs dress it
// differently). It closes with the index chosen, or with nothing on Back.
Popup {
    id: root
    property var answer: null
    property var result: null

    property string dialogName: "audio-dialog"
    property string icon: "audio"
    property string title: qsTranslate("Vyn", "Pistes audio")
    property string emptyText: qsTranslate("Vyn", "Aucune piste audio disponible")
    property string tilePrefix: "VYN Track "
    property var titles: []
    property int selectedIndex: -1
    // Per-tile selected flags, when given instead of selectedIndex.
    property var selectedFlags: null
    // A leading "off" tile that answers -1 (the subtitle dialog).
    property bool offTile: false
    property string offText: ""
    property string offIcon: ""
    property string tileIcon: ""
    // The tile focused first, counting the "off" tile.
    property int startIndex: root.selectedIndex >= 0 ? root.selectedIndex : 0

    function finish(value) { root.result = value; root.close() }

    readonly property int offset: root.offTile ? 1 : 0
    readonly property int count: root.offset + (root.titles ? root.titles.length : 0)
    readonly property real fixedHeight: header.height + divider.height + footer.height + 3 * column.spacing + 2 * root.padding

    // Popups are drawn on the window's overlay, outside the scaled pages: the dialog takes their scale
    // from its parent (the window's content); the popup places the scaled frame from its top left.
    scale: parent ? parent.scale : 1
    transformOrigin: Item.TopLeft
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 22
    // At most 620 x 520, keeping 80 units left and right and 40 above and below.
    width: Math.min(620, parent ? parent.width - 160 : 620)
    height: Math.min(520, parent ? parent.height - 80 : 520, root.fixedHeight + list.implicitHeight)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    onClosed: if (root.answer) root.answer.answer(root.result)
    onOpened: {
        if (root.count > 0) {
            list.currentIndex = Math.max(0, Math.min(root.startIndex, root.count - 1))
            list.positionViewAtIndex(list.currentIndex, ListView.Contain)
        }
        list.forceActiveFocus()
    }

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.62) }
    background: Item {
        RectangularGlow {
            anchors.fill: panel
            glowRadius: 24
            spread: 0.05
            cornerRadius: panel.radius + glowRadius
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Rectangle {
            id: panel
            anchors.fill: parent
            radius: 22
            color: VynColors.color(0xFF111416) // opaque like the other dialogs: text beneath must not show through
            border.width: 1
            border.color: VynColors.accentAt(0.45)
        }
    }
    contentItem: FocusScope {
        id: scope
        objectName: root.dialogName
        readonly property bool vynFocusRoot: true
        focus: true
        LayoutMirroring.enabled: VynLibrary.isRtl
        LayoutMirroring.childrenInherit: true
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Back) {
                event.accepted = true
                root.close()
            }
        }

        Column {
            id: column
            anchors.fill: parent
            spacing: 14

            Row {
                id: header
                width: parent.width
                height: 44
                spacing: 14
                Rectangle {
                    width: 44; height: 44; radius: 12
                    color: VynColors.accentAt(0.13)
                    border.width: 1
                    border.color: VynColors.accentAt(0.33)
                    VynIcon { anchors.centerIn: parent; name: root.icon; size: 25; color: VynColors.playerAccent }
                }
                Text {
                    objectName: "dialog-title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, header.width - 44 - 2 * 22 - 3 * header.spacing)
                    text: root.title
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font.pixelSize: 22
                    font.bold: true
                    elide: Text.ElideRight
                }
                VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "up"; size: 22; color: Qt.rgba(1, 1, 1, 0.38) }
                VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "down"; size: 22; color: Qt.rgba(1, 1, 1, 0.38) }
            }
            Rectangle { id: divider; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.1) }

            Item {
                width: parent.width
                height: Math.max(0, column.height - header.height - divider.height - footer.height - 3 * column.spacing)
                Text {
                    objectName: "dialog-empty"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: root.count === 0
                    text: root.emptyText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                ListView {
                    id: list
                    objectName: "dialog-list"
                    ScrollBar.vertical: VynScrollBar {}
                    anchors.fill: parent
                    implicitHeight: root.count === 0 ? 80 : contentHeight
                    clip: true
                    focus: true
                    spacing: 6
                    model: root.count
                    keyNavigationEnabled: true
                    highlightMoveDuration: 120
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: VynTrackTile {
                        id: tile
                        required property int index
                        readonly property bool isOff: root.offTile && index === 0
                        readonly property int entry: index - root.offset
                        objectName: root.tilePrefix + index
                        width: ListView.view.width
                        focus: ListView.isCurrentItem
                        text: tile.isOff ? root.offText : root.titles[tile.entry]
                        icon: tile.isOff ? root.offIcon : root.tileIcon
                        selected: !tile.isOff && (root.selectedFlags ? root.selectedFlags[tile.entry] === true
                                                                     : tile.entry === root.selectedIndex)
                        onActivated: root.finish(tile.isOff ? -1 : tile.entry)
                    }
                }
            }
            VynDialogFooter { id: footer; width: parent.width }
        }
    }
}
