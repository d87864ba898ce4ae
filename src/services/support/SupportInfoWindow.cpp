/*
 * Gathers the questionnaire into one text and hands it on to be mailed. Each question remembers
 * its chosen answer, the window joins the questions and the free description, and the mediator
 * sends the result as SendSupportEmail. The SupportEmailOpened that comes back decides whether the
 * window closes and the thanks appear.
 */
#include "services/support/SupportInfoWindow.h"

#include "lobby/localization/LocalizationExtensions.h"
#include "services/support/SendSupportEmailCommand.h"

namespace moonvale {
namespace {

std::string TextOf(const Node& label) { return ToLocalized(label.GetText("key"), Facade::GetInstance()); }

}  // namespace

SupportInfoWindowQuestion::SupportInfoWindowQuestion(Node node) : Component(std::move(node)) {
    // An answer's id is its position among the children, captured by value so that each button
    // keeps its own.
    for (int id = 0; id < std::ssize(answers_); ++id)
        Listen(Button(answers_[id]).clicked(), [this, id] { Select(id); });
}

// A click on another answer moves the choice; a click on the chosen one leaves it, so a choice
// cannot be withdrawn.
void SupportInfoWindowQuestion::Select(int id) {
    selectedId_ = id;
    for (const auto& answer : answers_)
        answer.Set("selected", answer == answers_[id]);
}

std::string SupportInfoWindowQuestion::ToText() const {
    auto text = TextOf(questionText_) + "\n";
    // With the second of three answers chosen, only that line starts with "(*) ". An unanswered
    // question has the id -1, which matches no line.
    for (int id = 0; id < std::ssize(answers_); ++id)
        text += (id == selectedId_ ? "(*) " : "(  ) ") + TextOf(answers_[id]) + "\n";
    return text + "\n";
}

SupportInfoWindow::SupportInfoWindow(Node node) : DialogWindow(std::move(node)) {
    for (const auto& question : Find("questions").children())
        questions_.push_back(&Add<SupportInfoWindowQuestion>(question));
    // The field is the last thing in the list, and grows as the player writes.
    Listen(descriptionInputField_.edited(), [this](const std::string&) { scrollRect_.SetNormalizedPosition({0, 0}); });
    Listen(descriptionInputField_.submitted(), [this] { scrollRect_.SetNormalizedPosition({0, 0}); });
}

std::string SupportInfoWindow::ComposeMessage() const {
    std::string text;
    for (const auto* question : questions_)
        text += question->ToText();
    return text + descriptionInputField_.text() + "\n";
}

SupportInfoWindowMediator::SupportInfoWindowMediator(Facade& facade, std::shared_ptr<SupportInfoWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->send.clicked(), [this] { Send(); });
    Observe(SupportEmailOpened, [this](bool isOpened) {
        // Without a mail app the answers stay, for the player to send once they have one: nothing was sent.
        if (std::exchange(isSending_, false) && isOpened) {
            Close();
            GetSupportMessageSentWindowMediator(this->facade)->Show();
        }
    });
}

// The answer must arrive while SendNotification is still running: the flag is cleared right after
// it, and a later SupportEmailOpened is ignored.
void SupportInfoWindowMediator::Send() {
    isSending_ = true;
    SendNotification(SendSupportEmail, std::optional(window->ComposeMessage()));
    isSending_ = false;
}

SupportMessageSentWindowMediator::SupportMessageSentWindowMediator(Facade& facade,
                                                                   std::shared_ptr<SupportMessageSentWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->node.Find<Button>("ok").clicked(), [this] { Close(); });
}

}  // namespace moonvale
