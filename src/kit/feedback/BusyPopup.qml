import QtQuick
import velkcup.kit

// Holds the screen while something is being sent.
Popup {
    ownItems: Component { Spinner {} }
}
