import QtQuick
import velkcup.collection
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUICategories controller

    // Enters a mode, and turns into the cross that leaves it.
    component ModeIcon: IconButton {
        required property int current
        required property int mode
        required property string name
        required property string modeGlyph
        readonly property bool on: current === mode

        objectName: on ? name + "Croix" : name
        glyph: on ? "close" : modeGlyph
        color: on ? Theme.accent : Surface.text
        opacity: on || current === CategoryGridScreen.Normal ? 1 : 0.4
    }

    component Tutorial: Popup {
        id: tutorial

        signal closed

        CheckBox { objectName: "NeverAgain"; text: qsTrId("CategoryNeverAgain") }
        Button { objectName: "Close"; text: qsTrId("OK"); onClicked: tutorial.closed() }
    }

    Surface.dark: true
    title: qsTrId("MenuCategories")
    leading: MenuIcon {}
    actions: [
        ModeIcon {
            current: page.controller.mode
            mode: CategoryGridScreen.Ordering
            name: "CanvasClasser"
            modeGlyph: "format_list_numbered"
            text: qsTrId("CategoryOrder")
            onClicked: page.controller.OrderCategories(!on)
        },
        ModeIcon {
            current: page.controller.mode
            mode: CategoryGridScreen.Editing
            name: "CanvasEdit"
            modeGlyph: "edit"
            text: qsTrId("CategoryEdit")
            onClicked: on ? page.controller.hideCateGrisee() : page.controller.showCateGrisee()
        },
        ModeIcon {
            current: page.controller.mode
            mode: CategoryGridScreen.Deleting
            name: "CanvasPoubelle"
            modeGlyph: "delete_outline"
            text: qsTrId("Delete")
            onClicked: on ? page.controller.hideCroixSuppression() : page.controller.showCroixSuppression()
        }
    ]

    content: CategoryGrid { controller: page.controller; tileTag: "Category" }
    footer: Button { objectName: "CreateCategory"; glyph: "add"; text: qsTrId("CategoryNew"); onClicked: page.controller.GotoCreateCategorieScene() }

    Tutorial {
        objectName: "CanvasEditTuto"
        glyph: "edit"
        title: qsTrId("CategoryEdit")
        text: qsTrId("CategoryEditAdvice")
        onClosed: page.controller.hideEditTuto()
    }
    Tutorial {
        objectName: "CanvasClasserTuto"
        glyph: "format_list_numbered"
        title: qsTrId("CategoryOrder")
        text: qsTrId("CategoryOrderAdvice")
        onClosed: page.controller.HideClasserTuto()
    }
    // Here the tiles stay in full view behind the question, which still holds their taps.
    CategoryDeletePopup { controller: page.controller; color: Theme.clear }
    CategoryFailurePopup {}
}
