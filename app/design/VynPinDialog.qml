import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The PIN question: digits only, at most 8, shown as dots; Enter in the field acts as "Valider".
VynDialogFrame {
    id: root
    property string title
    width: 440

    function confirm() {
        if (field.text.length >= 4)
            root.finish(field.text)
    }

    VynDialogHeader { width: parent.width; icon: "lock"; title: root.title }
    Text {
        text: qsTranslate("Vyn", "Code PIN (4 à 8 chiffres)")
        color: VynColors.textSoft
        font.pixelSize: 15
    }
    TextField {
        id: field
        objectName: "pin-field"
        width: 340
        focus: true
        activeFocusOnTab: true
        echoMode: TextInput.Password
        passwordCharacter: "•"
        maximumLength: 8
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,8}/ }
        inputMethodHints: Qt.ImhDigitsOnly
        color: "white"
        font.pixelSize: 24
        font.letterSpacing: 4
        horizontalAlignment: TextInput.AlignHCenter
        background: Rectangle {
            radius: 8
            color: VynColors.color(0xFF080D11)
            border.width: 2
            border.color: field.activeFocus ? VynColors.accent : VynColors.color(0xFF202A30)
        }
        Keys.onPressed: (event) => {
            if (VynKeys.isSubmit(event.key)) {
                event.accepted = true
                root.confirm()
            }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 12
        VynDialogButton {
            objectName: "Annuler"
            label: qsTranslate("Vyn", "Annuler")
            action: () => root.finish(null)
        }
        VynDialogButton {
            objectName: "Valider"
            label: qsTranslate("Vyn", "Valider")
            action: () => root.confirm()
        }
    }
    VynDialogFooter { width: parent.width }
    onOpened: field.forceActiveFocus()
}
