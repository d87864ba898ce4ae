/*
 * Turns each LevelIncreased event into an entry of the shared popup queue, and the test methods
 * take the same path.
 */
#include "meta/achievements/AchievementPopup.h"

#include "meta/achievements/AchievementTopics.h"
#include "meta/achievements/AchievementTypes.h"

namespace moonvale {

AchievementPopupMediator::AchievementPopupMediator(Facade& facade, std::shared_ptr<AchievementPopup> popup)
    : WindowMediator(facade, Name, std::move(popup)) {
    Observe(AchievementEvents::LevelIncreased, [this](const std::string& type) { Enqueue(type); });
}

void AchievementPopupMediator::Enqueue(std::string_view type) {
    // An unknown type is ignored. The name is set inside the callback because all entries share
    // one window: setting it here would change the popup that is on display. The callback keeps a
    // bare pointer, so the config entry must outlive the queue.
    if (const AchievementConfigVO* config = AchievementTypes::Find(type))
        GetPopupsQueueProxy(facade)->ShowOrEnqueue([popup = window, config] {
            popup->achievementNameText.SetKey(config->nameId);
            popup->Show();
        });
}

void AchievementPopupMediator::Close(Callback onComplete) {
    window->CloseInstantly();
    Invoke(onComplete);
}

void AchievementPopupMediator::TestShow() { Enqueue(AchievementTypes::FullCardsCollection); }

void AchievementPopupMediator::TestShowAll() {
    for (const auto& config : AchievementTypes::config())
        Enqueue(config.type);
}

}  // namespace moonvale
