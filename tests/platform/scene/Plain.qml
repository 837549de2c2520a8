import QtQuick

Item {
    required property QtObject controller

    Item {
        objectName: "Part"
    }
}
