import QtQuick
import QtQuick.Controls.Basic
import Vyn

// A labelled text field with a leading glyph, an optional trailing eye button and an optional
// hidden-text mode. The text input itself is the focus target and carries `target` as its name.
Column {
    id: root
    property string target
    property string label
    property string hint
    property string glyph
    property alias text: input.text
    property bool secret: false   // has the eye button
    property bool hidden: false   // shows "•" instead of the text
    property var keys: null
    signal toggleHidden()
    signal edited(string text)
    readonly property alias input: input
    spacing: 7

    Text {
        text: qsTranslate("Vyn", root.label)
        color: VynColors.textSoft
        font.pixelSize: 13
        font.bold: true
        font.letterSpacing: 0.4
    }
    Rectangle {
        width: parent.width
        height: 48
        radius: 10
        color: VynColors.color(0xFF080C0F)
        border.width: input.activeFocus ? (VynLibrary.highFocus ? 3 : 1.6) : 0.8
        border.color: input.activeFocus ? VynColors.accent : VynColors.color(0xFF2A3238)
        Behavior on border.width { NumberAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }

        VynIcon {
            id: lead
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            name: root.glyph
            size: 18
            color: input.activeFocus ? VynColors.accent : VynColors.textMuted
        }
        TextField {
            id: input
            objectName: root.target
            anchors { left: lead.right; right: eye.visible ? eye.left : parent.right; leftMargin: 8; rightMargin: 8
                      verticalCenter: parent.verticalCenter }
            placeholderText: qsTranslate("Vyn", root.hint)
            placeholderTextColor: VynColors.placeholderText
            color: VynColors.textBright
            selectionColor: VynColors.color(0x66D9A928)
            font.pixelSize: 16
            echoMode: root.secret && root.hidden ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            inputMethodHints: Qt.ImhNoPredictiveText | (root.secret ? Qt.ImhSensitiveData : 0)
            background: null
            onTextEdited: root.edited(input.text)
            Keys.onPressed: (event) => { if (root.keys) root.keys(event) }
        }
        Item {
            id: eye
            objectName: root.target + "-eye"
            visible: root.secret
            activeFocusOnTab: visible
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: 36
            height: 36
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: eye.activeFocus ? VynColors.color(0x24D9A928) : "transparent"
                border.width: eye.activeFocus ? (VynLibrary.highFocus ? 3 : 1.6) : 0
                border.color: VynColors.accent
                Behavior on border.width { NumberAnimation { duration: 120 } }
            }
            VynIcon {
                anchors.centerIn: parent
                name: root.hidden ? "eye" : "eye-off"
                size: 18
                color: eye.activeFocus ? VynColors.accent : VynColors.textMuted
            }
            Keys.onPressed: (event) => {
                if (!event.isAutoRepeat && VynKeys.isActivate(event.key)) {
                    event.accepted = true
                    root.toggleHidden()
                }
            }
            TapHandler { onTapped: root.toggleHidden() }
        }
    }
}
