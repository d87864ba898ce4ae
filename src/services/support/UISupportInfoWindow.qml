import QtQuick
import Moonvale

Dialog {
    component Question: Column {
        default property alias answers: answers.data
        property alias key: text.key

        width: parent.width
        spacing: 8

        Paragraph { id: text; objectName: "questionText"; horizontalAlignment: Qt.AlignLeft; bold: true; fontSize: 28 }
        Column { id: answers; objectName: "answers"; width: parent.width }
    }

    emblem: "mail"
    panelWidth: 680

    Heading { key: "#support_title" }
    ScrollList {
        objectName: "scrollRect"
        width: parent.width
        height: 660
        // Room for the box's border and rounded corners below it, which the edge of the list would cut.
        content.bottomPadding: 6

        Column {
            objectName: "questions"
            width: parent.width
            spacing: Theme.spacing

            Question {
                objectName: "when"
                key: "#support_question_when"

                OptionRow { objectName: "answer"; key: "#support_answer_at_start" }
                OptionRow { objectName: "answer"; key: "#support_answer_chapter" }
                OptionRow { objectName: "answer"; key: "#support_answer_other" }
            }
            Question {
                objectName: "network"
                key: "#support_question_network"

                OptionRow { objectName: "answer"; key: "#support_answer_wifi" }
                OptionRow { objectName: "answer"; key: "#support_answer_mobile" }
            }
        }
        // The player's own account wraps and grows, so that all of it can be read back before it is sent.
        Plate {
            width: parent.width
            height: Math.max(180, description.contentHeight + 2 * description.y)
            radius: Theme.smallRadius
            color: Theme.sunken
            borderColor: description.activeFocus ? Theme.roseLight : Theme.line
            borderWidth: 2

            Label {
                visible: description.text === ""
                anchors.fill: description
                key: "#support_description_placeholder"
                horizontalAlignment: Qt.AlignLeft
                verticalAlignment: Qt.AlignTop
                color: Qt.alpha(Theme.mutedText, 0.75)
            }
            TextEdit {
                id: description
                objectName: "descriptionInputField"
                x: 26
                y: 22
                width: parent.width - 2 * x
                height: parent.height - 2 * y
                horizontalAlignment: TextEdit.AlignLeft
                LayoutMirroring.enabled: Theme.rightToLeft
                wrapMode: TextEdit.Wrap
                color: Theme.text
                selectionColor: Theme.rose
                font { family: Theme.readingFace; pixelSize: 30 }
            }
        }
    }
    PrimaryButton { objectName: "send"; key: "#support_send" }
}
