import QtQuick
import Vyn

// A text authored in French, shown in the interface language; re-translated when the language changes.
Text {
    property string french
    text: qsTranslate("Vyn", french)
}
