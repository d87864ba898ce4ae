/*
 * Builds the testers' window section by section while its mediator is constructed. The constructor
 * sorts a table of template names and member functions, instantiates each template it finds under
 * the window's root, and lets the paired function fill that section with buttons, toggles and
 * labels. The handlers look up proxies and mediators through the facade when they run, so they
 * work on the state of that moment. Setting diamonds, keys or the first open date also asks for a
 * synchronization of the game state.
 */
#include "services/debug/UIDebugSettingsWindow.h"

#include <fmt/format.h>

#include "backend/config/TimeServerProxy.h"
#include "backend/remote/RemoteConfigMediator.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/startup/TrelkControllerMediator.h"
#include "meta/achievements/AchievementPopup.h"
#include "meta/quests/DailyQuestPopup.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/debug/DebugProxies.h"
#include "services/debug/PlaySpecificChapter.h"
#include "services/support/SendSupportEmailCommand.h"
#include "shop/ads/AdMediationMediator.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/ChatSimulator.h"
#include "story/stage/RewardAnimation.h"
#include "story/stage/StatsPopup.h"

namespace moonvale {
namespace {

// The sign comes from the offset as a whole, because the days alone may be zero: minus two hours
// reads `-00:02:00`. The parts are then printed without their own signs, which would otherwise
// appear again in the middle of the text.
std::string TimeOffsetText(TimeSpan offset) {
    return fmt::format("(DD:HH:MM)\n{}{:02}:{:02}:{:02}", offset < TimeSpan() ? "-" : "", std::abs(offset.days()),
                       std::abs(offset.hours()), std::abs(offset.minutes()));
}

// Callers start this and do not wait for it. Both parameters are taken by value so that the
// coroutine owns them while it is suspended, after the caller's own variables are gone.
Task<> ShowWhenFetched(Text label, Task<std::string> value) {
    const auto text = co_await value;
    // The label may have gone while the value was being fetched, so the test has to come after the
    // wait, not before it.
    if (label)
        label.SetText(text);
}

}  // namespace

UIDebugSettingsWindowMediator::UIDebugSettingsWindowMediator(Facade& facade,
                                                             std::shared_ptr<UIDebugSettingsWindow> window)
    : DialogMediator(facade, Name, std::move(window)) {
    using Self = UIDebugSettingsWindowMediator;
    // One row of the section table. The name serves both as the template's file name under
    // `Debug/` and as the name given to the section.
    struct Section {
        std::string_view name;
        int order;
        void (Self::*addTools)(UIDebugSection&);
    };
    // Puts a section behind those with a smaller number, so a new one can be numbered 3 or 4
    // without touching the rows at the end.
    constexpr int Last = std::numeric_limits<int>::max();
    // A section whose template the program does not carry is left out; the others stand in their order.
    std::array<Section, 6> sections{{{"UIDebugCommon", 0, &Self::AddCommonTools},
                                     {"EventTicketsDebugPanel", 1, &Self::AddTicketTools},
                                     {"PiggyBankDebugPanel", 1, &Self::AddPiggyBankTools},
                                     {"TimeOffsetDebugPanel", 2, &Self::AddTimeOffsetTools},
                                     {"RemoteConfigABWindow", Last, &Self::AddRemoteConfigTools},
                                     {"UIDebugOther", Last, &Self::AddOtherTools}}};
    // Only differing numbers fix a position: 0 comes before 1, and 1 before 2. The sort promises
    // nothing about rows that share a number.
    std::ranges::sort(sections, {}, &Section::order);
    const Node root = this->window->node.Find("debugRoot/content");
    for (const auto& [name, order, addTools] : sections)
        if (const auto resource = "Debug/" + std::string(name); Node::HasTemplate(resource))
            std::invoke(addTools, *this, *Component::Attach<UIDebugSection>(Node::Instantiate(resource, root), name));
}

void UIDebugSettingsWindowMediator::AddCommonTools(UIDebugSection& section) {
    using Wallet = PlayerMonetaryDataProxy;
    // Makes a button that hands a fixed value to one of the wallet's setters and then asks for a
    // synchronization. The setter and the value are copied into the handler, since this function
    // has returned long before a press.
    const auto addSetter = [&](const char* name, const char* label, void (Wallet::*set)(int), int value) {
        section.AddButton(name, label, [=, this] {
            std::invoke(set, *GetPlayerMonetaryDataProxy(facade), value);
            Synchronize();
        });
    };
    // The number is the new total, not an increase: a tester with 1200 diamonds is set to 900 by
    // this button.
    addSetter("AddDiamondsDebugButton", "900 diamonds", &Wallet::SetDiamonds, 900);
    addSetter("RemoveDiamondsDebugButton", "No diamonds", &Wallet::SetDiamonds, 0);
    addSetter("AddKeysDebugButton", "15 keys", &Wallet::SetKeys, 15);
    addSetter("RemoveKeysDebugButton", "No keys", &Wallet::SetKeys, 0);

    // The window is told to close before the topic goes out, so whatever answers the end of the
    // story does so after that call.
    section.AddButton("FinishChapter", "Finish the chapter", [this] {
        Close();
        SendNotification(StoryEnded, true);
    });
    section.AddToggle("ToggleAutoContinueDebugButton", "Auto-continue",
                      [this](bool isOn) { GetDebugParametersProxy(facade)->SetAutoContinue(isOn); });
    // The panel has no handle on this window, so it is given the closing of it as a callback.
    Component::Attach<PlaySpecificChapterPanel>(section.content, Guard([this] { Close(); }));
}

void UIDebugSettingsWindowMediator::AddTicketTools(UIDebugSection& section) {
    using enum EventTicketType;
    // The first word goes into the button's name and label, so the `Outfit` pair gives
    // `AddOutfitTicket` with the label `+1 Outfit`. Each press adds one ticket of that type.
    for (const auto& [name, type] :
         {std::pair{"Outfit", OutfitTicket}, {"Hairstyle", HairstyleTicket}, {"Choice", ChoiceTicket}})
        section.AddButton(fmt::format("Add{}Ticket", name), fmt::format("+1 {}", name),
                          [this, type] { GetEventTicketProxy(facade)->AddTickets(type, 1); });
}

void UIDebugSettingsWindowMediator::AddPiggyBankTools(UIDebugSection& section) {
    using enum PiggyBankProxy::RewardType;
    // Goes through the proxy's reward by type, so the proxy decides the amount. The two buttons
    // below name their amounts themselves.
    for (const auto& [name, type] : {std::pair{"PaidChoice", PaidChoice}, {"ChapterFinished", ChapterFinished}})
        section.AddButton(name, fmt::format("Reward: {}", name),
                          [this, type] { GetPiggyBankProxy(facade)->AddRewardFor(type); });
    for (const int amount : {10, 100})
        section.AddButton(fmt::format("Add{}", amount), fmt::format("+{} diamonds", amount),
                          [this, amount] { GetPiggyBankProxy(facade)->AddDiamonds(amount); });
    // The section is squeezed to zero width while the piggy bank is inactive, and gets its full
    // width back when this callback next finds it active. The node itself is not switched off
    // here.
    section.WhenShown(
        [this, node = section.node] { node.SetScale({GetPiggyBankProxy(facade)->IsActive() ? 1.f : 0.f, 1}); });
}

void UIDebugSettingsWindowMediator::AddTimeOffsetTools(UIDebugSection& section) {
    const auto text = section.AddText("text", TimeOffsetText({}));
    // The one place where the buttons change the clock's offset, so the label is rewritten with
    // every change. The offset is held by reference because the sum must land in the proxy, not in
    // a copy.
    const auto shiftBy = [this, text](TimeSpan step) {
        auto& offset = GetTimeServerProxy(facade)->debugTimeOffset;
        offset = offset + step;
        text.SetText(TimeOffsetText(offset));
    };
    for (const auto& [unit, step] : {std::pair{"day", TimeSpan::FromDays(1)},
                                     {"hour", TimeSpan::FromHours(1)},
                                     {"minute", TimeSpan::FromMinutes(1)}}) {
        // Negation is written as zero minus the step. After one press of minus day and one of plus
        // hour, the offset stands at minus 23 hours.
        section.AddButton(fmt::format("minus-{}", unit), fmt::format("−1 {}", unit),
                          [=] { shiftBy(TimeSpan() - step); });
        section.AddButton(fmt::format("plus-{}", unit), fmt::format("+1 {}", unit), [=] { shiftBy(step); });
    }
    // Shifts by the opposite of the current offset, read at the press: at plus 3 hours the step is
    // minus 3 hours, which leaves zero. Going through `shiftBy` refreshes the label as well.
    section.AddButton("reset", "Reset",
                      [=, this] { shiftBy(TimeSpan() - GetTimeServerProxy(facade)->debugTimeOffset); });
}

void UIDebugSettingsWindowMediator::AddRemoteConfigTools(UIDebugSection& section) {
    // The label is created in the capture, while the section is being built, and so comes before
    // the ids below. Its text is read again each time the callback runs.
    section.WhenShown([this, value = section.AddText("abValue")] {
        // The value comes from the remote configuration and could hold characters that the label
        // would take for markup, so it alone is escaped.
        value.SetText("A/B test value: " +
                      EscapeMarkup(GetRemoteConfigMediator(facade)->GetAbIntegrationValue().value_or("")));
    });
    AddCopyableId(section, "idText", "Copy the token", [this] { return GetRemoteConfigMediator(facade)->GetID(); });
    AddCopyableId(section, "installationIdText", "Copy the installation id",
                  [] { return RemoteConfigService::GetInstallationTokenAsync(false); });
    EnvironmentToggle(section.content, facade);
    ConfigToggle(section.content, facade);
}

void UIDebugSettingsWindowMediator::AddOtherTools(UIDebugSection& section) {
    section.AddText("DeviceInfoText",
                    fmt::format("{}\n{}\n{}\n", Device::name(), Device::model(), Device::operatingSystem()));
    section.AddText("DeviceModelDebugText", "Device model : " + Device::model());
    // The component is attached to the label's own node and kept in the handler, so the button
    // copies through the same object that serves the label.
    const auto hash = Component::Attach<GitCommitHashLabel>(section.AddText("GitCommitHashLabel"));
    section.AddButton("CopyCommitHash", "Copy the commit", [hash] { hash->Copy(); });

    // Plays the animation from the current total to five more, for example from 40 to 45. Nothing
    // is added to the wallet here.
    section.AddButton("AdsRewardAnimationDebugButton", "Reward animation", [this] {
        const int diamonds = GetPlayerMonetaryDataProxy(facade)->totalDiamonds();
        GetRewardAnimationMediator(facade)->FadeInAndShowReward(diamonds, diamonds + 5);
    });
    section.AddButton("AchievementPopupDebugButton", "Achievement toast",
                      [this] { GetAchievementPopupMediator(facade)->TestShow(); });
    section.AddButton("AchievementPopupsDebugButton", "Achievement toasts",
                      [this] { GetAchievementPopupMediator(facade)->TestShowAll(); });
    section.AddButton("DailyQuestPopupDebugButton", "Quest toast",
                      [this] { GetDailyQuestPopupMediator(facade)->TestShow(); });
    section.AddButton("DailyQuestPopupsDebugButton", "Quest toasts",
                      [this] { GetDailyQuestPopupMediator(facade)->TestShowAll(); });
    // Both buttons share one handler and differ only in the member function it calls on the
    // popup's view.
    for (const auto& [name, label, show] : {std::tuple{"StatPopupDebugButton", "Stat", &StatsPopup::TestShowSingle},
                                            {"StatPopupsDebugButton", "Two stats", &StatsPopup::TestShowDual}})
        section.AddButton(name, label, [this, show] {
            // The stats popup is a part of the story screen.
            if (const auto stats = GetStatsPopupMediator.IfRegistered(facade))
                return std::invoke(show, *stats->view);
            Tell("Stats show in a chapter");
        });
    // A press does nothing when no video is ready. The SDK is taken by reference, so the question
    // and the showing go to the same object.
    section.AddButton("TestRewardedVideoButton", "Test video", [this] {
        if (auto& ads = GetAdMediationMediator(facade)->sdk(); ads.IsRewardedVideoAvailable())
            ads.ShowRewardedVideo("");
    });
    section.AddToggle("FailAdsDebugToggle", "No ads in this region",
                      [this](bool isOn) { GetRewardedAdsProxy(facade)->emulateNoAdsForRegion = isOn; });
    // Closes this window first, then loads the demonstration's window if it is not there yet.
    section.AddButton("ChatSimulator", "Chat demonstration", [this] {
        Close();
        LoadAndRegisterWindowIfNotPresent<ChatSimulatorMediator>(facade)->Show();
    });
    section.AddButton("CheckIntegration", "Check the publisher SDK", [this] { CheckIntegration(); });
    section.AddButton("SendSupportEmailDebugButton", "Support e-mail", [this] { SendNotification(SendSupportEmail); });
    section.AddButton("UpdateFirstOpenDateDebugButton", "First opened today", [this] { UpdateFirstOpenDate(); });
    // Nothing here catches the exception, so it leaves the handler and reaches whatever called it.
    section.AddButton("ThrowTestException", "Throw an exception", [] { throw std::runtime_error("Test exception"); });
}

// Adds a label for an id that arrives later, and a button that copies it. The fetch starts each
// time the section's callback runs, and its result reaches the button only through the label's
// text.
void UIDebugSettingsWindowMediator::AddCopyableId(UIDebugSection& section, std::string_view name,
                                                  std::string_view title, std::function<Task<std::string>()> fetch) {
    const auto id = section.AddText(name);
    section.WhenShown([=] { ShowWhenFetched(id, fetch()); });
    section.AddButton(fmt::format("copy-{}", name), title, [this, id] {
        // The label was added without a text, so an empty one means that no fetch has delivered an
        // id so far. Without this test the tester would copy nothing and be told it had worked.
        if (id.text().empty())
            return Tell("Id hasn't loaded yet");
        Device::CopyToClipboard(id.text());
        Tell("Id successfully copied");
    });
}

// The button's handler does not wait for this. The panel only says that the check has ended, and
// the findings have to be read in the log.
Task<> UIDebugSettingsWindowMediator::CheckIntegration() {
    co_await GetTrelkControllerMediator(facade)->CheckIntegrationAsync();
    GetCommonMessagePanelMediator(facade)->SetMessage("Integration checked. View result in log messages", true, false);
}

// Takes today's date from the time server's proxy, not from the device, and stores it in the
// format that analytics uses. As the message says, the app has to be restarted before the new date
// counts.
void UIDebugSettingsWindowMediator::UpdateFirstOpenDate() {
    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    player->data.firstOpenDate = AnalyticsMediator::GetStringFromDate(GetTimeServerProxy(facade)->GetUtcDateNow());
    // Saved before the synchronization is requested, so the file already holds the new date when
    // that request goes out.
    player->Save();
    Synchronize();
    Tell("First open date is " + player->data.firstOpenDate + ". Restart the app to apply.");
    Close();
}

// Follows a change to the player's data made by these tools. The request is sent as an important
// one.
void UIDebugSettingsWindowMediator::Synchronize() const {
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
}

void UIDebugSettingsWindowMediator::Tell(std::string_view message) const {
    GetCustomMessageWindowMediator(facade)->ShowMessage(message, "OK", {}, false, false);
}

}  // namespace moonvale
