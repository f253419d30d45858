import QtQuick
import Vyn

// The bar on top of a section page: the logo, the title in a pill, and an optional trailing view.
Item {
    id: root
    property string title
    property bool translated: false // the title is already in the interface language
    default property alias trailing: trailingHolder.data
    height: 46

    Row {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        spacing: 14
        VynLogo { anchors.verticalCenter: parent.verticalCenter; width: 110; height: 20 }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            height: 27
            width: titleText.implicitWidth + 28
            radius: 13.5
            color: VynColors.accent
            Text {
                id: titleText
                objectName: "header-title"
                anchors.centerIn: parent
                text: root.translated ? root.title : qsTranslate("Vyn", root.title)
                color: VynColors.onAccent
                font.pixelSize: 13
                font.weight: Font.Black
                font.letterSpacing: VynLibrary.isRtl ? 0 : 1
            }
        }
    }
    Row {
        id: trailingHolder
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 10
    }
}
