import QtQuick
import velkcup.kit

Field {
    objectName: "RDossardNumber"
    glyph: "tag"
    label: qsTrId("DeskBib")

    ErrorText { objectName: "RDossardError"; text: qsTrId("DeskBibError") }
}
