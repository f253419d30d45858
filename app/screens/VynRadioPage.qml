import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The radio section: radio categories, their stations, and a player panel that plays the chosen
// station on the page itself (play/pause, favourite). No "ComponentBehavior: Bound" here: the
// category page's loader makes the stations and the player outside this file's context.
VynCategoryPage {
    id: root
    section: "radio"
    title: QT_TRANSLATE_NOOP("Vyn", "RADIO")
    noPlaylistTitle: QT_TRANSLATE_NOOP("Vyn", "Aucune station")
    pageState: radio
    readonly property alias radioState: radio
    contentView: stationsAndPlayer

    VynRadioPageState { id: radio; view: root }
    // The station's play/pause whatever has the focus on the page.
    VynPlayPauseKey {
        page: root
        enabled: radio.hasCurrent && (!root.StackView.view || root.StackView.status === StackView.Active)
        onActivated: radio.togglePlayback()
    }
    // A favourite or history change that could not be saved was undone: say so.
    Connections {
        target: VynLibrary
        function onSaveFailed(french) { VynDialogs.message(root, qsTranslate("Vyn", french), 1500) }
    }

    // A round button of the player panel with its tooltip (French, translated when shown).
    component PanelButton: VynTvAction {
        id: button
        property string icon
        property string tip
        radius: 28
        implicitWidth: 56
        implicitHeight: 56
        opacity: enabled ? 1 : 0.4
        ToolTip.visible: focused
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("Vyn", button.tip)
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.focused ? VynColors.accent : VynColors.buttonIdle
            border.width: 1
            border.color: VynColors.buttonBorder
            VynIcon { anchors.centerIn: parent; name: button.icon; size: 26; color: button.focused ? VynColors.onAccent : "white" }
        }
    }

    Component {
        id: stationsAndPlayer
        Row {
            id: columns
            spacing: 16
            readonly property real unit: (width - spacing) / 3
            readonly property bool noPlaylist: !radio.loading && radio.noPlaylist

            // Stations
            Item {
                width: columns.unit
                height: parent.height
                BusyIndicator {
                    objectName: "radio-loading"
                    anchors.centerIn: parent
                    running: radio.loading
                    visible: running
                }
                ListView {
                    id: stationList
                    objectName: "radio-stations"
                    // Typed letters go to the next row whose name starts with them.
                    VynList.jumpRole: "title"
                    ScrollBar.vertical: VynScrollBar {}
                    anchors.fill: parent
                    visible: !radio.loading && (radio.statusText === "" || radio.visibleCount > 0) && !columns.noPlaylist
                             && radio.loadError === ""
                    activeFocusOnTab: true
                    clip: true
                    spacing: 6
                    model: radio.items
                    highlightMoveDuration: 0
                    reuseItems: true
                    boundsBehavior: Flickable.StopAtBounds
                    // Another category is entered at its first station.
                    Connections {
                        target: radio
                        function onSelectionChanged() {
                            stationList.currentIndex = Math.max(0, Math.min(radio.selectedItem, stationList.count - 1))
                        }
                    }
                    delegate: VynAlignedFocusTile {
                        id: stationTile
                        required property int index
                        required property string title
                        required property string itemId
                        objectName: "radio-station-" + index
                        width: ListView.view.width
                        height: 48
                        // The station that plays, in whichever category it is shown.
                        selected: itemId === radio.playingId && radio.playingId !== ""
                        onActivated: radio.activate(index)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            spacing: 10
                            VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "radio"; size: 18
                                      color: stationTile.selected ? VynColors.accent : VynColors.textMuted }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 40
                                text: stationTile.title
                                horizontalAlignment: Text.AlignLeft // mirrors for right-to-left
                                elide: Text.ElideRight
                                color: stationTile.selected || stationTile.focused ? "white" : VynColors.textSoft
                                font.pixelSize: 15
                                font.bold: stationTile.selected
                            }
                        }
                    }
                }
                VynNoPlaylistState {
                    objectName: "radio-no-playlist"
                    visible: columns.noPlaylist
                    anchors.centerIn: parent
                    title: root.noPlaylistTitle
                }
                Text {
                    objectName: "radio-notice"
                    visible: !radio.loading && !columns.noPlaylist && !stationList.visible
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Vyn", radio.loadError !== "" ? radio.loadError : radio.statusText)
                    color: VynColors.textMuted
                    font.pixelSize: 15
                }
            }

            // Player
            Rectangle {
                id: panel
                objectName: "radio-player"
                width: columns.unit * 2
                height: parent.height
                radius: 12
                color: VynColors.overlayPanel
                border.width: 1
                border.color: VynColors.panelBorder

                VynNoPlaylistState {
                    visible: columns.noPlaylist && !radio.hasCurrent
                    anchors.centerIn: parent
                    title: root.noPlaylistTitle
                }
                Column {
                    visible: !(columns.noPlaylist && !radio.hasCurrent)
                    anchors.centerIn: parent
                    width: parent.width - 48
                    spacing: 18

                    // The equaliser: bars in the accent while a station plays.
                    Row {
                        objectName: "radio-equaliser"
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 96
                        spacing: 8
                        Repeater {
                            model: [0.45, 0.8, 0.6, 1.0, 0.7, 0.9, 0.5]
                            Rectangle {
                                required property real modelData
                                anchors.bottom: parent.bottom
                                width: 12
                                radius: 4
                                height: 96 * modelData
                                color: radio.playing ? VynColors.accent : VynColors.markIdle
                            }
                        }
                    }
                    Text {
                        objectName: "radio-station-name"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: radio.hasCurrent ? radio.currentName : qsTranslate("Vyn", "RADIO")
                        elide: Text.ElideRight
                        color: "white"
                        font.pixelSize: 26
                        font.bold: true
                    }
                    Row {
                        id: buttons
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 18
                        PanelButton {
                            objectName: "radio-playpause"
                            icon: radio.playing ? "pause" : "play"
                            tip: QT_TRANSLATE_NOOP("Vyn", "Lecture / pause")
                            action: radio.hasCurrent ? () => radio.togglePlayback() : null
                        }
                        PanelButton {
                            objectName: "radio-favorite"
                            visible: radio.hasCurrent
                            icon: radio.currentFavorite ? "heart" : "favorites"
                            tip: QT_TRANSLATE_NOOP("Vyn", "Favori")
                            action: () => radio.toggleFavorite()
                        }
                        VynVolumeControl {
                            objectName: "radio-volume"
                            anchors.verticalCenter: parent.verticalCenter
                            diameter: 56
                            visible: radio.hasCurrent
                        }
                    }
                    BusyIndicator {
                        objectName: "radio-starting"
                        anchors.horizontalCenter: parent.horizontalCenter
                        running: radio.starting
                        visible: running
                        width: 36
                        height: 36
                    }
                    Text {
                        objectName: "radio-status"
                        visible: radio.statusText !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Vyn", radio.statusText)
                        color: radio.failed ? VynColors.danger : VynColors.textMuted
                        font.pixelSize: 16
                    }
                    Text {
                        objectName: "radio-state"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: radio.playing ? qsTranslate("Vyn", "EN LECTURE")
                                                                          : qsTranslate("Vyn", "OK sur une station pour écouter")
                        color: radio.playing ? VynColors.onAir : VynColors.textSubtle
                        font.pixelSize: 15
                        font.bold: radio.playing
                    }
                }
            }
        }
    }
}
