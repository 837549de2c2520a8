import QtQuick

// What an off-screen view draws on. Hidden, it is not seen in the window, yet a grab of it draws it.
Rectangle {
    visible: false
}
