import QtQuick
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIAPropos controller

    component Topic: Card {
        property alias title: heading.text
        property alias text: body.text

        spacing: Theme.small

        Label { id: heading; role: Label.Heading }
        Label { id: body; color: Surface.muted }
    }

    title: qsTrId("AboutPrivacy")
    leading: BackButton { onClicked: page.controller.gotoAbout() }

    content: ScrollColumn {
        spacing: Theme.medium

        Topic { title: qsTrId("PrivacyKept"); text: qsTrId("PrivacyKeptText") }
        Topic { title: qsTrId("PrivacySent"); text: qsTrId("PrivacySentText") }
        Topic { title: qsTrId("PrivacyPosition"); text: qsTrId("PrivacyPositionText") }
        Topic { title: qsTrId("PrivacyOthers"); text: qsTrId("PrivacyOthersText") }
    }
}
