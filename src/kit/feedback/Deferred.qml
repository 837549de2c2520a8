import QtQuick

// Makes its `popup` the first time it opens, beside itself: a popup that few visits open then adds nothing
// to the opening of its page.
Item {
    id: deferred

    required property Component popup
    property Item made: null

    function open() {
        if (!made)
            made = popup.createObject(deferred.parent);
        made.visible = true;
    }
}
