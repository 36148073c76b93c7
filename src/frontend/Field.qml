import QtQuick

// One line of plain text to edit. FieldItem gives it its place, font and colours.
TextInput {
    id: field

    property string placeholder

    clip: true
    maximumLength: 0x7fffffff
    selectByMouse: true
    selectedTextColor: color
    selectionColor: Qt.rgba(color.r, color.g, color.b, 0.3)
    verticalAlignment: TextInput.AlignVCenter

    Text {
        anchors.fill: parent
        color: field.color
        elide: Text.ElideRight
        font: field.font
        horizontalAlignment: field.horizontalAlignment
        opacity: 0.45
        text: field.placeholder
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        visible: field.length === 0 && field.preeditText === ""
    }
}
