import QtQuick
import Vyn

// A poster tile of the catalog grids: the network picture (or a film-icon panel), the caption over a
// gradient, and the focus frame drawn over the picture.
Item {
    id: root
    property string title
    property string subtitle
    property string image
    property bool selected: false
    property var focusAction: null
    property var okAction: null
    readonly property bool focused: activeFocus
    readonly property bool showsPicture: picture.status === Image.Ready
    signal activated()

    activeFocusOnTab: true
    width: 150
    height: 225
    onActiveFocusChanged: if (activeFocus && root.focusAction) root.focusAction()

    function run() { root.activated(); if (root.okAction) root.okAction() }

    VynFocusHalo { anchors.fill: parent; shown: root.focused; radius: 8 }
    Rectangle {
        id: clipper
        anchors.fill: parent
        radius: 8
        color: VynColors.color(0xFF0C1116)
        clip: true
        Image {
            id: picture
            anchors.fill: parent
            source: root.image
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            smooth: false
            sourceSize.width: 300
            visible: status === Image.Ready
        }
        // The film-icon panel, drawn with plain rectangles: a tinted icon costs a shader per tile,
        // which a grid scrolled at key-repeat pace cannot afford.
        Item {
            id: fallbackIcon
            objectName: "poster-fallback"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -20
            visible: !root.showsPicture
            width: 44
            height: 52
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 3.5
                border.color: VynColors.posterFallback
            }
            Repeater {
                model: 8
                Rectangle {
                    required property int index
                    x: index < 4 ? 7 : fallbackIcon.width - 11
                    y: 8 + (index % 4) * 10
                    width: 4
                    height: 5
                    radius: 1
                    color: VynColors.posterFallback
                }
            }
            Rectangle { x: 15; y: 3; width: 3; height: fallbackIcon.height - 6; color: VynColors.posterFallback }
            Rectangle { x: fallbackIcon.width - 18; y: 3; width: 3; height: fallbackIcon.height - 6; color: VynColors.posterFallback }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: caption.implicitHeight + 36
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: VynColors.posterShade }
            }
        }
        Column {
            id: caption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            spacing: 2
            Text {
                objectName: "poster-title"
                width: parent.width
                text: root.title
                color: "white"
                font.pixelSize: 13
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "poster-subtitle"
                visible: root.subtitle !== ""
                width: parent.width
                text: root.subtitle
                color: VynColors.textCaption
                font.pixelSize: 11
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: root.focused ? 2 : 0.8
        border.color: root.focused ? VynColors.accent : root.selected ? VynColors.posterSelectedBorder : VynColors.posterBorder
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (VynKeys.isActivate(event.key)) {
            event.accepted = true
            root.run()
        }
    }
    TapHandler { onTapped: { VynFocus.take(root); root.run() } }
}
