/*
 * The dialog for typing a support or promo code, with the mediator that has it consumed: the
 * button and the field's submit both lead to Confirm.
 */
#pragma once

#include "frame/windows/DialogWindow.h"
#include "frame/windows/widgets/Widgets.h"

namespace moonvale {

class SupportCodeWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const InputField inputField = Find<InputField>("inputField");
    const Button confirm = Find<Button>("confirm");

private:
    // Must stay below inputField, since members are initialized in order of declaration and this
    // one uses it.
    InputFieldTextSaver& textSaver_ = Add<InputFieldTextSaver>(inputField);

    void OnDisable() override { inputField.SetText(""); }
};

/// The entry for support and promo codes, behind the settings.
class SupportCodeWindowMediator final : public DialogMediator<SupportCodeWindow> {
public:
    static constexpr std::string_view Name = "SupportCodeWindowMediator";
    static constexpr std::string_view Resource = "UISupportCode";

    SupportCodeWindowMediator(Facade& facade, std::shared_ptr<SupportCodeWindow> window);

    bool NeedTopMenu() const override { return false; }

private:
    Task<> Confirm();

    // True from sending a code until its answer; Confirm returns at once meanwhile.
    bool isWaiting_ = false;
};

}  // namespace moonvale
