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
        TextField {
            objectName: "descriptionInputField"
            placeholderKey: "#support_description_placeholder"
            horizontalAlignment: TextInput.AlignLeft
            maximumLength: 1000
        }
    }
    PrimaryButton { objectName: "send"; key: "#support_send" }
}
