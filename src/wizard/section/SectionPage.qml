import QtQuick
import velkcup.kit
import velkcup.wizard

// The frame of a WizardSection: give it `section: controller` and the rows of its `form`.
WizardPage {
    id: page

    required property WizardSection section
    property alias form: column.items
    property alias okText: ok.text

    privateFlow: section.privateFlow
    onBackClicked: section.onClickBackPanel()

    content: ScrollColumn { id: column; objectName: "scrollViewObject" }
    footer: BusyButton { id: ok; text: qsTrId("Save"); onClicked: page.section.OnClickOK() }
}
