import QtQuick
import Vyn

// "Now" (title, start – end, progress) and "next" (title, start) of one channel from the guide;
// nothing shows when the guide does not know the channel.
Item {
    id: root
    // The channel by id, or the channel a live session plays.
    property alias channelId: nowNext.channelId
    property alias session: nowNext.session
    readonly property alias known: nowNext.hasNow
    property int titleSize: 16
    // A dark panel behind the text, for a place over a moving picture.
    property bool backdrop: false
    readonly property int padding: backdrop ? 12 : 0
    implicitHeight: lines.implicitHeight + 2 * padding
    visible: nowNext.hasNow || nowNext.hasNext

    VynGuideNowNext { id: nowNext }

    Rectangle {
        anchors.fill: parent
        visible: root.backdrop
        radius: 10
        color: VynColors.overlayPanel
    }

    Column {
        id: lines
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: root.padding }
        spacing: 6

        Row {
            width: parent.width
            spacing: 10
            visible: nowNext.hasNow
            VynLabel {
                id: nowLabel
                french: QT_TRANSLATE_NOOP("Vyn", "MAINTENANT")
                color: VynColors.accent
                font.pixelSize: 12
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "guide-now-title"
                width: parent.width - nowLabel.width - nowTimes.width - 20
                text: nowNext.nowTitle
                horizontalAlignment: Text.AlignLeft // mirrors for right-to-left
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: root.titleSize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: nowTimes
                objectName: "guide-now-times"
                text: nowNext.nowTimes
                color: VynColors.textSoft
                font.pixelSize: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle {
            objectName: "guide-progress"
            visible: nowNext.hasNow
            width: parent.width
            height: 4
            radius: 2
            color: VynColors.buttonIdle
            Rectangle {
                // Grows from the reading start: the right edge for right-to-left.
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: parent.width * nowNext.progress
                radius: 2
                color: VynColors.accent
            }
        }
        Row {
            width: parent.width
            spacing: 10
            visible: nowNext.hasNext
            VynLabel {
                id: nextLabel
                french: QT_TRANSLATE_NOOP("Vyn", "ENSUITE")
                color: VynColors.textMuted
                font.pixelSize: 12
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "guide-next-start"
                text: nowNext.nextStart
                color: VynColors.textSubtle
                font.pixelSize: 13
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "guide-next-title"
                width: parent.width - nextLabel.width - 60
                text: nowNext.nextTitle
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: VynColors.textSoft
                font.pixelSize: root.titleSize - 2
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
