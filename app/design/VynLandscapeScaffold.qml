import QtQuick
import Vyn

// Frame of every section page: the body over the landscape background, on the page colour.
Item {
    id: root
    default property alias body: holder.data
    property color color: VynLibrary.background

    Rectangle { anchors.fill: parent; color: root.color }
    VynLandscapeBackground { anchors.fill: parent; cinema: false }
    Item { id: holder; anchors.fill: parent }
}
