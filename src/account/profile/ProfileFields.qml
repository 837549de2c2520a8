import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The column of fields that is a ProfileEditor's content.
ColumnLayout {
    Layout.bottomMargin: Theme.small
    spacing: Theme.medium
}
