import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The fields of a DateTimeFields. With `retype`, a field empties when selected and gets its text back when
// it is left empty.
RowLayout {
    id: row

    required property string prefix
    property alias label: date.label
    property bool retype: true
    property Field emptied
    property string kept

    function begin(field) {
        if (!retype)
            return;
        // The field being left may hear of it only after the one being entered.
        end(field === date ? time : date);
        kept = field.text;
        field.text = "";
        emptied = field;
    }

    function end(field) {
        if (emptied !== field)
            return;
        if (field.text === "")
            field.text = kept;
        emptied = null;
    }

    spacing: Theme.medium

    DateField {
        id: date
        objectName: row.prefix + "Date"
        Layout.preferredWidth: 210
        onEditingStarted: row.begin(date)
        onEditingEnded: row.end(date)
    }
    ClockField {
        id: time
        objectName: row.prefix + "Time"
        Layout.preferredWidth: 140
        Layout.alignment: Qt.AlignBottom
        onEditingStarted: row.begin(time)
        onEditingEnded: row.end(time)
    }
}
