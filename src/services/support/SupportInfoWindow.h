#pragma once

#include "frame/windows/DialogWindow.h"
#include "frame/windows/widgets/Widgets.h"

namespace moonvale {

/// One question of the questionnaire, of which at most one answer is chosen.
class SupportInfoWindowQuestion final : public Component {
public:
    explicit SupportInfoWindowQuestion(Node node);

    /// The question and its answers, the chosen one marked.
    std::string ToText() const;

private:
    void Select(int id);

    const Text questionText_ = Find<Text>("questionText");
    const std::vector<Node> answers_ = Find("answers").children();
    int selectedId_ = -1;
};

class SupportInfoWindow final : public DialogWindow {
public:
    explicit SupportInfoWindow(Node node);

    std::string ComposeMessage() const;

    const Button send = Find<Button>("send");
    const Button closeButton = Find<Button>("closeButton");

private:
    std::vector<SupportInfoWindowQuestion*> questions_;
    const ScrollView scrollRect_ = Find<ScrollView>("scrollRect");
    const InputField descriptionInputField_ = Find<InputField>("descriptionInputField");
    InputFieldTextSaver& descriptionSaver_ = Add<InputFieldTextSaver>(descriptionInputField_);
};

/// The questionnaire that leads to an e-mail to support. The back action and a tap beside it close it, as they do any
/// dialog, rather than the window beneath.
class SupportInfoWindowMediator final : public DialogMediator<SupportInfoWindow> {
public:
    static constexpr std::string_view Name = "SupportInfoWindowMediator";
    static constexpr std::string_view Resource = "UISupportInfoWindow";

    SupportInfoWindowMediator(Facade& facade, std::shared_ptr<SupportInfoWindow> window);

    void Show() { ShowDialog(); }

private:
    void Send();

    /// Only the answer to this window's own message counts.
    bool isSending_ = false;
};
inline constexpr Accessor<SupportInfoWindowMediator> GetSupportInfoWindowMediator;

using SupportMessageSentWindow = DialogWindow;

/// Thanks the player for writing.
class SupportMessageSentWindowMediator final : public DialogMediator<SupportMessageSentWindow> {
public:
    static constexpr std::string_view Name = "SupportMessageSentWindowMediator";
    static constexpr std::string_view Resource = "UISupportMessageSentWindow";

    SupportMessageSentWindowMediator(Facade& facade, std::shared_ptr<SupportMessageSentWindow> window);

    void Show() { ShowDialog(); }
};
inline constexpr Accessor<SupportMessageSentWindowMediator> GetSupportMessageSentWindowMediator;

}  // namespace moonvale
