import QtQuick
import QtQuick.Layouts

// Takes the room left in a column.
Item {
    Layout.fillHeight: true
}
