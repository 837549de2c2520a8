import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    required property VelkUITrialCreateDates controller

    section: controller

    form: [
        DateTimeRow { prefix: "InputFieldEvent"; label: qsTrId("DatesStart") },
        SectionTitle { text: qsTrId("TrialRegistrations") },
        DateTimeRow { prefix: "InputFieldOpening"; label: qsTrId("DatesOpening") },
        DateTimeRow { prefix: "InputFieldClosing"; label: qsTrId("DatesClosing") },
        Notice { glyph: "schedule"; tone: Tone.Neutral; text: qsTrId("DatesZoneAdvice") }
    ]
}
