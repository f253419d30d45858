import QtQuick
import Qt5Compat.GraphicalEffects

// One of the line icons of the module, tinted.
Item {
    id: root
    property string name
    property color color: "white"
    property real size: 24
    // Drawn left-right mirrored (a chevron in a right-to-left layout).
    property bool mirror: false
    implicitWidth: size
    implicitHeight: size

    Image {
        id: picture
        anchors.fill: parent
        source: root.name ? "../assets/images/icon-" + root.name + ".png" : ""
        sourceSize: Qt.size(96, 96)
        smooth: true
        mipmap: true
        visible: false
    }
    ColorOverlay {
        anchors.fill: parent
        source: picture
        color: root.color
        cached: false
        transform: Scale { origin.x: root.width / 2; xScale: root.mirror ? -1 : 1 }
    }
}
