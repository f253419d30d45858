pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The playlist source: name, kind and the kind's fields; store, store and test, or delete. Every move
// of the remote between the ten focus targets is fixed by the state object.
VynSectionBackScope {
    id: root
    objectName: "playlist-page"
    readonly property alias pageState: form
    property bool closing: false

    VynPlaylistPageState {
        id: form
        onMessage: (text) => VynDialogs.message(root, text, 1500)
        onFocusRequested: (target) => Qt.callLater(root.focusTarget, target)
    }

    function closePage() {
        if (root.closing)
            return
        root.closing = true
        form.close()
        if (root.StackView.view)
            root.StackView.view.pop()
    }
    onBack: closePage()

    function targetItem(name) {
        switch (name) {
        case "playlist-name": return nameField.input
        case "playlist-server": return serverField.input
        case "playlist-username": return userField.input
        case "playlist-password": return passwordField.input
        case "playlist-m3u": return m3uField.input
        case "playlist-type-xtream": return xtreamTile
        case "playlist-type-m3u": return m3uTile
        case "playlist-delete": return deleteButton
        case "playlist-save": return saveButton
        case "playlist-validate": return validateButton
        }
        return null
    }
    function focusTarget(name) {
        const item = root.targetItem(name)
        if (item && item.visible)
            item.forceActiveFocus()
    }
    // The fixed moves first; OK on a button runs it.
    function targetKey(target, event, activate) {
        let key = event.key
        if (VynLibrary.isRtl && (key === Qt.Key_Left || key === Qt.Key_Right)) // the arrows follow the screen
            key = key === Qt.Key_Left ? Qt.Key_Right : Qt.Key_Left
        const to = form.move(target, key, event.isAutoRepeat)
        if (to !== "") {
            event.accepted = true
            root.focusTarget(to)
            return
        }
        if (activate && !event.isAutoRepeat && VynKeys.isActivate(event.key)) {
            event.accepted = true
            activate()
        }
    }
    function focusInside() {
        for (let f = root.Window.activeFocusItem; f; f = f.parent)
            if (f === root)
                return true
        return false
    }

    Component.onCompleted: form.load()
    StackView.onActivated: if (!form.loading && !focusInside()) focusTarget("playlist-name")
    StackView.onRemoved: form.close()

    // The focused control is scrolled into view.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (!item || !body.contentItem)
                return
            for (let f = item; f; f = f.parent) {
                if (f === body.contentItem) {
                    const p = item.mapToItem(body.contentItem, 0, 0)
                    if (p.y - 24 < body.contentY)
                        body.contentY = Math.max(0, p.y - 24)
                    else if (p.y + item.height + 24 > body.contentY + body.height)
                        body.contentY = Math.min(body.contentHeight - body.height, p.y + item.height + 24 - body.height)
                    return
                }
            }
        }
    }

    VynLandscapeScaffold {
        anchors.fill: parent
        VynSharedRail {
            id: rail
            anchors { left: parent.left; top: parent.top; leftMargin: 14 }
            current: "settings"
        }
        VynSharedHeader {
            id: header
            anchors { left: rail.right; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 24; topMargin: 8 }
            title: QT_TRANSLATE_NOOP("Vyn", "PLAYLIST")
            VynTinyBackButton {
                objectName: "playlist-back"
                action: () => root.closePage()
            }
        }

        BusyIndicator {
            objectName: "playlist-loading"
            anchors.centerIn: body
            visible: form.loading
            running: visible
        }

        Flickable {
            id: body
            ScrollBar.vertical: VynScrollBar {}
            anchors { left: rail.right; right: parent.right; top: header.bottom; bottom: parent.bottom
                      leftMargin: 18; rightMargin: 24; topMargin: 14 }
            visible: !form.loading
            clip: true
            contentWidth: width
            contentHeight: column.height + 40
            boundsBehavior: Flickable.StopAtBounds
            Behavior on contentY { NumberAnimation { duration: 120 } }

            Column {
                id: column
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(850, body.width - 20)
                spacing: 18
                topPadding: 6

                Column {
                    width: parent.width
                    spacing: 6
                    Text {
                        objectName: "playlist-title"
                        text: qsTranslate("Vyn", "CONFIGURATION DE LA PLAYLIST")
                        color: VynColors.textBright
                        font.pixelSize: 24
                        font.weight: Font.Black
                        font.letterSpacing: VynLibrary.isRtl ? 0 : 1.5
                    }
                    Text {
                        objectName: "playlist-help"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Vyn", "Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.")
                              + " • " + qsTranslate("Vyn", form.status)
                        color: VynColors.textMuted
                        font.pixelSize: 13
                    }
                    Text {
                        objectName: "playlist-password-notice"
                        visible: form.credentialStoreMissing
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Vyn", "Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage")
                        color: VynColors.color(0xFFFFA29C)
                        font.pixelSize: 13
                    }
                }

                VynInputField {
                    id: nameField
                    width: parent.width
                    target: "playlist-name"
                    label: QT_TRANSLATE_NOOP("Vyn", "Nom de la playlist")
                    hint: QT_TRANSLATE_NOOP("Vyn", "Ex. Maison")
                    glyph: "tag"
                    text: form.name
                    onEdited: (text) => form.name = text
                    keys: (event) => root.targetKey(nameField.target, event, null)
                }

                Row {
                    id: tiles
                    width: parent.width
                    spacing: 14
                    VynTypeChoice {
                        id: xtreamTile
                        objectName: "playlist-type-xtream"
                        width: (tiles.width - tiles.spacing) / 2
                        title: QT_TRANSLATE_NOOP("Vyn", "XTREAM CODES")
                        subtitle: QT_TRANSLATE_NOOP("Vyn", "Serveur + utilisateur + mot de passe")
                        glyph: "server"
                        selected: form.type === "xtream"
                        action: () => { form.type = "xtream"; root.focusTarget("playlist-server") }
                        keys: (event) => root.targetKey(xtreamTile.objectName, event, null)
                    }
                    VynTypeChoice {
                        id: m3uTile
                        objectName: "playlist-type-m3u"
                        width: (tiles.width - tiles.spacing) / 2
                        title: QT_TRANSLATE_NOOP("Vyn", "M3U / URL")
                        subtitle: QT_TRANSLATE_NOOP("Vyn", "Lien direct vers une playlist")
                        icon: "playlist"
                        selected: form.type === "m3u"
                        action: () => { form.type = "m3u"; root.focusTarget("playlist-m3u") }
                        keys: (event) => root.targetKey(m3uTile.objectName, event, null)
                    }
                }

                Column {
                    width: parent.width
                    spacing: 16
                    visible: form.type === "xtream"
                    VynInputField {
                        id: serverField
                        width: parent.width
                        target: "playlist-server"
                        label: QT_TRANSLATE_NOOP("Vyn", "URL du serveur")
                        hint: QT_TRANSLATE_NOOP("Vyn", "http://serveur:port")
                        glyph: "server"
                        text: form.server
                        onEdited: (text) => form.server = text
                        keys: (event) => root.targetKey(serverField.target, event, null)
                    }
                    Row {
                        id: credentials
                        width: parent.width
                        spacing: 14
                        VynInputField {
                            id: userField
                            width: (credentials.width - credentials.spacing) / 2
                            target: "playlist-username"
                            label: QT_TRANSLATE_NOOP("Vyn", "Utilisateur")
                            hint: QT_TRANSLATE_NOOP("Vyn", "nom d’utilisateur")
                            glyph: "user"
                            text: form.username
                            onEdited: (text) => form.username = text
                            keys: (event) => root.targetKey(userField.target, event, null)
                        }
                        VynInputField {
                            id: passwordField
                            width: (credentials.width - credentials.spacing) / 2
                            target: "playlist-password"
                            label: QT_TRANSLATE_NOOP("Vyn", "Mot de passe")
                            hint: QT_TRANSLATE_NOOP("Vyn", "mot de passe")
                            glyph: "key"
                            secret: true
                            hidden: form.passwordHidden
                            onToggleHidden: form.passwordHidden = !form.passwordHidden
                            text: form.password
                            onEdited: (text) => form.password = text
                            keys: (event) => root.targetKey(passwordField.target, event, null)
                        }
                    }
                }

                VynInputField {
                    id: m3uField
                    width: parent.width
                    visible: form.type === "m3u"
                    target: "playlist-m3u"
                    label: QT_TRANSLATE_NOOP("Vyn", "URL M3U")
                    hint: QT_TRANSLATE_NOOP("Vyn", "http://serveur/get.php?...")
                    glyph: "link"
                    text: form.m3uUrl
                    onEdited: (text) => form.m3uUrl = text
                    keys: (event) => root.targetKey(m3uField.target, event, null)
                }

                // An export link is taken as the Xtream account it names: said before it happens.
                Text {
                    objectName: "playlist-m3u-note"
                    width: parent.width
                    visible: form.type === "m3u" && text !== ""
                    text: form.m3uNote
                    wrapMode: Text.WordWrap
                    color: VynColors.textMuted
                    font.pixelSize: 13
                }

                Row {
                    anchors.right: parent.right
                    spacing: 12
                    VynPlaylistAction {
                        id: deleteButton
                        objectName: "playlist-delete"
                        style: "danger"
                        glyph: "trash"
                        label: qsTranslate("Vyn", "SUPPRIMER")
                        action: () => form.clear(root)
                        keys: (event) => root.targetKey(deleteButton.objectName, event, deleteButton.action)
                    }
                    VynPlaylistAction {
                        id: saveButton
                        objectName: "playlist-save"
                        glyph: "save"
                        label: qsTranslate("Vyn", "ENREGISTRER")
                        action: () => form.save()
                        keys: (event) => root.targetKey(saveButton.objectName, event, saveButton.action)
                    }
                    VynPlaylistAction {
                        id: validateButton
                        objectName: "playlist-validate"
                        style: "primary"
                        glyph: "bolt"
                        label: form.busy ? qsTranslate("Vyn", "CONNEXION…")
                                                                       : qsTranslate("Vyn", "VALIDER ET CHARGER")
                        action: () => form.validateAndLoad()
                        keys: (event) => root.targetKey(validateButton.objectName, event, validateButton.action)
                    }
                }
            }
        }
    }
}
