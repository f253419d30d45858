import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The frame of a section whose page is not built yet: the rail and the header with the section's
// title over an empty state, so that section switching and Back already work. Each section's own page
// replaces this one in the navigator's table when it lands.
VynSectionBackScope {
    id: root
    property string section
    objectName: "section-" + section

    readonly property var titles: ({ tv: "TV", films: "FILMS", series: "SÉRIES", radio: "RADIO",
                                     favorites: "Favoris", history: "Historique", search: "Recherche",
                                     settings: "PARAMÈTRES", playlist: "CONFIGURATION PLAYLIST" })
    readonly property var english: ({ history: "History", search: "Search" })
    readonly property var emptyTitles: ({ films: "Aucun film", series: "Aucune série", radio: "Aucune station",
                                          tv: "Aucune playlist configurée" })

    onBack: VynSections.backToHome(root)
    // The first rail button, unless the user already moved within the page during its transition.
    function focusStart() {
        for (let f = root.Window.activeFocusItem; f && f !== root; f = f.parent)
            if (f.parent === root)
                return
        rail.focusFirst()
    }
    StackView.onActivated: focusStart()
    Component.onCompleted: Qt.callLater(focusStart)

    VynLandscapeScaffold {
        anchors.fill: parent
        VynSharedRail {
            id: rail
            anchors { left: parent.left; top: parent.top; leftMargin: 14 }
            current: root.section
        }
        VynSharedHeader {
            id: header
            anchors { left: rail.right; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 24; topMargin: 8 }
            title: root.titles[root.section] || ""
            english: root.english[root.section] || ""
        }
        VynNoPlaylistState {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 28
            title: root.emptyTitles[root.section] || (root.titles[root.section] || "")
            subtitle: root.emptyTitles[root.section] ? "Aucune playlist chargée" : "Bientôt disponible"
        }
    }
}
