/*
 * Declares the mediator of the debug window, whose constructor calls the section builders and
 * whose remaining methods serve the buttons they add.
 */
#pragma once

#include "frame/windows/DialogWindow.h"
#include "services/debug/DebugControls.h"

namespace moonvale {

using UIDebugSettingsWindow = DialogWindow;

/// The testers' tools, in collapsible sections.
class UIDebugSettingsWindowMediator final : public DialogMediator<UIDebugSettingsWindow> {
public:
    static constexpr std::string_view Name = "UIDebugSettingsWindowMediator";
    static constexpr std::string_view Resource = "UIDebugSettingsWindow";

    UIDebugSettingsWindowMediator(Facade& facade, std::shared_ptr<UIDebugSettingsWindow> window);

    bool NeedTopMenu() const override { return false; }

private:
    // The six builders share one signature because the constructor calls them through a table of
    // member pointers. A new section needs a builder of this shape, a row in that table and a
    // template.
    void AddCommonTools(UIDebugSection& section);
    void AddTicketTools(UIDebugSection& section);
    void AddPiggyBankTools(UIDebugSection& section);
    void AddTimeOffsetTools(UIDebugSection& section);
    void AddRemoteConfigTools(UIDebugSection& section);
    void AddOtherTools(UIDebugSection& section);

    // `fetch` is kept and called again on later showings, so it must be repeatable.
    void AddCopyableId(UIDebugSection& section, std::string_view name, std::string_view title,
                       std::function<Task<std::string>()> fetch);
    Task<> CheckIntegration();
    void UpdateFirstOpenDate();
    void Synchronize() const;
    void Tell(std::string_view message) const;
};
inline constexpr Accessor<UIDebugSettingsWindowMediator> GetUIDebugSettingsWindowMediator;

}  // namespace moonvale
