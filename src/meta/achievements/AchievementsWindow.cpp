/*
 * Shows the achievements as a list of rows and opens the reward window from a row's claim button.
 * The mediator refreshes the whole list before showing it, and a claimed reward refreshes just its
 * own row while the list exists. Each row derives its look from the proxy's record at that moment.
 * Closing marks everything as seen, so the "new" marks last for the whole visit.
 */
#include "meta/achievements/AchievementsWindow.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "meta/achievements/AchievementRewardWindow.h"
#include "meta/achievements/AchievementSprites.h"
#include "meta/achievements/AchievementsProxy.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {
namespace {

// Expects channels from 0 to 1 and gives eight digits for the color tag: opaque red becomes
// FF0000FF, and a channel of 0.5 becomes 80.
std::string ToRgbaHex(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

AchievementPanel::AchievementPanel(Node row, const AchievementConfigVO& config)
    : Component(std::move(row)), config_(config) {
    node.SetName(config.type);
    nameText_.SetKey(config.nameId);
    descriptionText_.SetKey(config.conditionId);
    Listen(rewardUI_.clicked(), [this] { GetReward(); });
}

void AchievementPanel::GetReward() const {
    GetAchievementRewardWindowMediator(Facade::GetInstance())->Show(config_.type);
}

void AchievementPanel::UpdateUI() const {
    constexpr int Max = AchievementConfigVO::MaxLevel;
    const Facade& facade = Facade::GetInstance();
    const auto achievements = GetAchievementsProxy(facade);
    const AchievementVO& record = achievements->GetGlobalAchievement(config_.type);

    // A waiting reward wins over completion: at level 3 with 2 claimed the row still offers the
    // claim, and it turns to Completed once all 3 are claimed.
    State state = record.level == Max ? State::Completed : State::InProgress;
    if (record.hasReward())
        state = State::Reward;
    node.Set("look", static_cast<int>(state));
    inProgressUI_.SetActive(state == State::InProgress);
    rewardUI_.SetActive(state == State::Reward);
    completedUI_.SetActive(state == State::Completed);
    newPanel_.SetActive(record.CountsAsNew());
    // The medal and the level text follow the claimed level, so they move on when the player
    // collects and not when the level is reached.
    AchievementSprites::Show(icon_, config_, record.claimedRewardLevel);
    levelText_.SetText(fmt::format("{}/{}", record.claimedRewardLevel, Max));

    // The goal is that of the first unclaimed level. The clamp keeps a fully claimed row on the
    // goal of level 3 instead of asking for level 4, which would give 0 and a division by zero
    // below.
    const int goal = AchievementsProxy::GetMaxProgressForGlobalAchievementLevel(
        config_.type, std::clamp(record.claimedRewardLevel + 1, 1, Max));
    SetText(progressText_, fmt::format("{} <color=#{}>{}/{}</color>", ToLocalized("#achievements_progress", facade),
                                       ToRgbaHex(node.GetColor("textSecondary")), record.ids.size(), goal));
    // The ids can outnumber the goal while a reward waits: 4 chapters against a goal of 1 read
    // "4/1", and the bar stops at full.
    progressBar_.Set("value", std::min(1.0f, static_cast<float>(record.ids.size()) / static_cast<float>(goal)));
    if (state == State::InProgress)
        SetText(rewardText_, fmt::format("{} {}", ToLocalized("#achievements_reward", facade),
                                         achievements->GetNextRewardForGlobalAchievement(config_.type, false)));
}

void AchievementsWindow::UpdateUI() {
    for (const auto& config : AchievementTypes::config()) {
        // A first visit creates a null entry, which is the sign to build the row; later calls
        // reuse it. Rows appear in the table's order.
        auto& row = rows_[config.type];
        if (!row)
            row = &Add<AchievementPanel>(Node::Instantiate("AchievementPanel", achievementsParent_), config);
        row->UpdateUI();
    }
}

void AchievementsWindow::UpdateAchievement(const std::string& type) const {
    const auto row = rows_.find(type);
    if (row == rows_.end())
        return Tolva::LogError("Couldn't find ui instance for achievement " + type, AchievementsChannel);
    row->second->UpdateUI();
}

AchievementsWindowMediator::AchievementsWindowMediator(Facade& facade, std::shared_ptr<AchievementsWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Observe(AchievementEvents::RewardClaimed, [this](const std::string& type) { window->UpdateAchievement(type); });
}

void AchievementsWindowMediator::Show(const std::string& source) {
    // Opening a window that is already in the stack would reset its scrolling and report a second
    // opening.
    if (GetCurrentClosableWindowStackProxy(facade)->Contains(*this))
        return;
    window->UpdateUI();
    window->ScrollToTop();
    // Scrolling stays off until the dialog calls back.
    window->SetScrollEnabled(false);
    ShowDialog([this] { window->SetScrollEnabled(true); });
    SendNotification(AchievementsWindowOpen, source);
}

void AchievementsWindowMediator::Close(Callback onComplete) {
    // This also sends MarkedSeen, on which the button's badge recounts.
    GetAchievementsProxy(facade)->MarkAchievementsAsSeen();
    DialogMediator::Close(std::move(onComplete));
}

}  // namespace moonvale
