/*
 * Builds the widgets of the debug screens from node templates. Option rows and section tools share
 * one button template, and each attaches its callback to the widget's own event. The environment
 * and configuration switches are option rows whose callbacks write the chosen entry to a proxy.
 * Sections keep their open state in the preferences, and the commit label reads its text from a
 * resource loaded once.
 */
#include "services/debug/DebugControls.h"

#include "backend/content/BundleApiLocalServerHelper.h"
#include "frame/common/StringExtensions.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/packages/Resources.h"
#include "platform/tween/Tweens.h"
#include "services/debug/DebugProxies.h"

namespace moonvale {
namespace {

Node MakeButton(const Node& parent, std::string_view name, std::string_view label) {
    const auto button = Node::Instantiate("DebugButton", parent);
    button.SetName(name);
    Text(button).SetText(label);
    return button;
}

// Gives None for an unknown option, which leaves the new row with nothing switched on.
int IndexIn(const auto& options, std::string_view option) {
    const auto found = std::ranges::find(options, option);
    return found == options.end() ? DebugOptions::None : static_cast<int>(found - options.begin());
}

// Loaded and trimmed on first use, then kept for the life of the program. A missing resource gives
// an empty string.
const std::string& CommitHash() {
    static const std::string hash(Trim(Resources::LoadText("GitCommitHash").value_or("")));
    return hash;
}

}  // namespace

DebugOptions& DebugOptions::Create(const Node& parent, std::string_view title, const std::vector<std::string>& options,
                                   int initial, bool canBeEmpty, std::function<void(int)> chosen) {
    auto& row = *Attach<DebugOptions>(Node::Instantiate("DebugOptions", parent));
    // The node name is the title without spaces, so "Starter Pack" becomes "StarterPack".
    row.node.SetName(ReplaceAll(std::string(title), " ", ""));
    row.Find<Text>("nameText").SetText(title);
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto toggle = row.toggles_.emplace_back(MakeButton(row.Find("options"), options[index], options[index]));
        // Rows of one or two options get wide buttons, longer ones narrow buttons.
        toggle.SetWidth(options.size() > 2 ? 138 : 284);
        toggle.Set("checkable", true);
        toggle.SetIsOn(index == initial);
        row.Listen(toggle.toggled(), [=, &row](bool isOn) {
            // Where the row can't be empty, tapping the lit option counts as switching it on
            // again: it stays lit and `chosen` gets its index once more. Otherwise that tap turns
            // all options off and reports None.
            isOn = isOn || !canBeEmpty;
            for (const auto& each : row.toggles_)
                each.SetIsOn(isOn && each == toggle);
            chosen(isOn ? index : None);
        });
    }
    return row;
}

DebugOptions& EnvironmentToggle(const Node& parent, const Facade& facade) {
    const auto proxy = facade.GetProxy<AssetBundleEnvironmentProxy>();
    const auto& all = AssetBundleEnvironment::AvailableEnvironments;
    std::vector<std::string> environments(all.begin(), all.end());
    // Local is offered only when local bundles are known to exist. The check runs once, as the row
    // is built.
    if (!GetDebugParametersProxy(facade)->AreLocalBundlesExists())
        std::erase(environments, AssetBundleEnvironment::Local);
    return DebugOptions::Create(parent, "Environment", environments, IndexIn(environments, proxy->GetEnvironment()),
                                false, [=](int index) { proxy->SetEnvironment(environments[index]); });
}

DebugOptions& ConfigToggle(const Node& parent, const Facade& facade) {
    const auto proxy = facade.GetProxy<BaseConfigUrlProxy>();
    std::vector<std::string> names;
    for (const auto path : BaseConfigServerUrl::AvailableUrls)
        names.emplace_back(BaseConfigServerUrl::GetNameByUrl(path));
    // Names are built in the order of AvailableUrls, so one index serves both lists.
    return DebugOptions::Create(parent, "Configuration", names, IndexIn(names, proxy->GetUrlName()), false,
                                [=](int index) { proxy->SetUrl(BaseConfigServerUrl::AvailableUrls[index]); });
}

UIDebugSection::UIDebugSection(Node section, std::string_view name) : Component(std::move(section)) {
    node.SetName(name);
    const auto showToggle = Find<Toggle>("showToggle");
    const auto debugPrefs = "UIDebug/" + std::string(name);
    // The template's flag counts only until a state has been stored under this section's name.
    showToggle.SetIsOn(Preferences::GetInt(debugPrefs, node.GetFlag("initiallyOpen") ? 1 : 0) == 1);
    Listen(showToggle.toggled(), [debugPrefs](bool isOpen) { Preferences::SetInt(debugPrefs, isOpen); });
}

Button UIDebugSection::AddButton(std::string_view name, std::string_view label, Callback action) {
    const Button button(MakeButton(content, name, label));
    Listen(button.clicked(), std::move(action));
    return button;
}

void UIDebugSection::AddToggle(std::string_view name, std::string_view label, std::function<void(bool)> action) {
    const Toggle toggle(MakeButton(content, name, label));
    toggle.Set("checkable", true);
    Listen(toggle.toggled(), std::move(action));
}

Text UIDebugSection::AddText(std::string_view name, std::string_view text) {
    const Text label(Node::Instantiate("DebugText", content));
    label.SetName(name);
    label.SetText(text);
    return label;
}

// Runs the actions in the order in which they were added.
void UIDebugSection::OnEnable() {
    for (const auto& action : whenShown_)
        action();
}

// A limit of 0 shows the whole hash; a limit of 8 shows its first eight characters.
GitCommitHashLabel::GitCommitHashLabel(Node label, size_t charLimit)
    : Component(std::move(label)), shown_(charLimit > 0 ? CommitHash().substr(0, charLimit) : CommitHash()) {
    Text(node).SetText(shown_);
    node.SetActive(!shown_.empty());
}

// Copies the full hash even when the label shows a shortened one, then puts the shown text back
// after the delay.
void GitCommitHashLabel::Copy() {
    Device::CopyToClipboard(CommitHash());
    Text(node).SetText("Copied!");
    tween::DelayedCall(this, 1, [this] { Text(node).SetText(shown_); }).Unscaled();
}

}  // namespace moonvale
