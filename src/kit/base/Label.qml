import QtQuick
import QtQuick.Layouts
import velkcup.kit

// Text is always plain: it often comes from users or from the server.
Text {
    enum Role { Body, Strong, Display, Title, Heading, Caption, Overline }

    property int role: Label.Body
    property bool centred: false
    // At most this many lines, the last one elided; 0 for no limit.
    property int lines: 0

    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    maximumLineCount: lines > 0 ? lines : undefined
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    lineHeight: lines === 1 ? 1 : 1.1
    color: role >= Label.Caption ? Surface.muted : Surface.text
    font.family: Theme.sans
    font.pixelSize: [Theme.bodySize, Theme.bodySize, Theme.displaySize, Theme.titleSize, Theme.headingSize,
                     Theme.captionSize, Theme.overlineSize][role]
    font.weight: role === Label.Body || role === Label.Caption ? Font.Normal
               : role === Label.Display || role === Label.Title ? Font.Bold : Font.DemiBold
    font.capitalization: role === Label.Overline ? Font.AllUppercase : Font.MixedCase
    font.letterSpacing: role === Label.Overline ? 1 : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
