pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The start page: four section cards, five actions, the playlist status line and the version.
FocusScope {
    id: root
    objectName: "home-page"
    readonly property bool vynFocusRoot: true
    readonly property alias homeState: home
    readonly property alias background: background
    readonly property var cardSections: ["tv", "films", "series", "radio"]

    VynTvHomeState {
        id: home
        onMessage: (text) => VynDialogs.message(root, text, 900)
    }

    function focusSelectedCard() { cards.itemAt(home.selectedCard).forceActiveFocus() }
    function openCard(index) {
        home.selectedCard = index
        VynSections.pushSection(root.cardSections[index])
    }
    function openPlaylist() { VynSections.pushSection("playlist") }
    function toggleLanguage() {
        VynDialogs.chooseLanguage(root, function() { home.languageChosen() })
    }

    Component.onCompleted: cards.itemAt(0).forceActiveFocus()
    // Back from a page laid on the home (the playlist page among them). On the first activation
    // without a credential store, the one value this start lacks is asked for at once (the picture
    // of the home beneath the splash is never activated).
    StackView.onActivated: {
        home.loadSavedPlaylist()
        focusSelectedCard()
        if (home.askPasswordAtStart())
            Qt.callLater(root.openPlaylist)
    }

    VynCinemaBackground {
        id: background
        anchors.fill: parent
        shown: !root.StackView.view || root.StackView.status === StackView.Active
    }

    Keys.onPressed: (event) => {
        if (VynFocus.move(event.key, root))
            event.accepted = true
    }

    Column {
        id: column
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
        width: Math.min(parent.width - 120, 1100)

        readonly property real flexible: Math.max(0, height - content.height)
        Item { width: 1; height: column.flexible / 3 }
        Column {
            id: content
            width: parent.width
            spacing: 0

            VynLabel {
                objectName: "home-welcome"
                anchors.horizontalCenter: parent.horizontalCenter
                french: QT_TRANSLATE_NOOP("Vyn", "BIENVENUE")
                color: VynColors.accent
                font.pixelSize: 15
                font.bold: true
                font.letterSpacing: VynLibrary.isRtl ? 0 : 6 // spacing breaks Arabic joining
            }
            Item { width: 1; height: 8 }
            VynLabel {
                objectName: "home-tagline"
                anchors.horizontalCenter: parent.horizontalCenter
                french: QT_TRANSLATE_NOOP("Vyn", "Votre univers, simplement.")
                color: VynColors.textBright
                font.pixelSize: 34
                font.weight: Font.DemiBold
            }
            Item { width: 1; height: 14 }
            Row {
                objectName: "home-status"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18
                Text {
                    objectName: "home-playlist"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Vyn", "PLAYLIST") + " : "
                          + (home.playlistNamed ? home.playlistName : qsTranslate("Vyn", home.playlistName))
                    color: VynColors.textSoft
                    font.pixelSize: 14
                    font.letterSpacing: VynLibrary.isRtl ? 0 : 0.6
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "hourglass"; size: 14; color: VynColors.textMuted }
                    Text {
                        objectName: "home-source"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Vyn", home.sourceLabel)
                        color: VynColors.textMuted
                        font.pixelSize: 14
                    }
                }
            }
            Item { width: 1; height: 26 }
            Row {
                id: cardRow
                width: parent.width
                spacing: 18
                Repeater {
                    id: cards
                    model: [
                        { title: QT_TRANSLATE_NOOP("Vyn", "TV"), description: QT_TRANSLATE_NOOP("Vyn", "Regarder les chaînes\nen direct"), icon: "tv" },
                        { title: QT_TRANSLATE_NOOP("Vyn", "FILMS"), description: QT_TRANSLATE_NOOP("Vyn", "Parcourir vos films\net vidéos"), icon: "films" },
                        { title: QT_TRANSLATE_NOOP("Vyn", "SÉRIES"), description: QT_TRANSLATE_NOOP("Vyn", "Saisons, épisodes\net reprise"), icon: "series" },
                        { title: QT_TRANSLATE_NOOP("Vyn", "RADIO"), description: QT_TRANSLATE_NOOP("Vyn", "Écouter vos stations\net flux audio"), icon: "radio" }
                    ]
                    delegate: VynHomeCard {
                        required property var modelData
                        required property int index
                        objectName: modelData.title
                        width: (cardRow.width - 3 * cardRow.spacing) / 4
                        title: modelData.title
                        description: modelData.description
                        icon: modelData.icon
                        selected: home.selectedCard === index
                        onActiveFocusChanged: if (activeFocus) home.selectedCard = index
                        action: () => root.openCard(index)
                    }
                }
            }
            Item { width: 1; height: 22 }
            // One centred line where it fits; in a narrow window the buttons wrap onto a second line.
            Flow {
                id: actions
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, lineWidth)
                spacing: 10
                readonly property real lineWidth: {
                    let w = -spacing
                    for (let i = 0; i < children.length; ++i)
                        w += children[i].width + spacing
                    return Math.ceil(w)
                }
                // Up from the actions goes back to the selected card.
                Keys.onUpPressed: root.focusSelectedCard()

                VynHomeButton {
                    objectName: "ACTUALISER"
                    icon: home.refreshing ? "hourglass" : "refresh"
                    label: home.refreshing ? qsTranslate("Vyn", "ACTUALISATION...")
                                           : qsTranslate("Vyn", "ACTUALISER")
                    action: () => home.refresh()
                }
                VynHomeButton {
                    objectName: "LANGUE"
                    icon: "language"
                    label: qsTranslate("Vyn", "LANGUE") + " (" + home.languageName + ")"
                    action: () => root.toggleLanguage()
                }
                VynHomeButton {
                    objectName: "PLAYLIST"
                    icon: "playlist"
                    label: qsTranslate("Vyn", "PLAYLIST")
                    action: () => root.openPlaylist()
                }
                VynHomeButton {
                    objectName: "PARAMÈTRES"
                    icon: "settings"
                    label: qsTranslate("Vyn", "PARAMÈTRES")
                    action: () => VynSections.pushSection("settings")
                }
                VynHomeButton {
                    objectName: "QUITTER"
                    icon: "quit"
                    danger: true
                    label: qsTranslate("Vyn", "QUITTER")
                    action: () => VynDialogs.confirmQuit(root)
                }
            }
            Item { width: 1; height: 24 }
            VynLabel {
                objectName: "home-motto"
                anchors.horizontalCenter: parent.horizontalCenter
                french: QT_TRANSLATE_NOOP("Vyn", "SIMPLE  •  PUISSANT  •  ÉLÉGANT")
                color: VynColors.textMuted
                font.pixelSize: 12
                font.letterSpacing: VynLibrary.isRtl ? 0 : 2
            }
        }
    }

    Text {
        objectName: "home-device"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        text: ""
        color: VynColors.textFaint
        font.pixelSize: 12
    }
    VynBrandLabel {
        objectName: "home-version"
        visible: Qt.application.version !== ""
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 22; bottomMargin: 14 }
        suffix: " v" + Qt.application.version
        font.pixelSize: 12
        color: VynColors.textMuted
    }
}
