/*
 * Turns each completed quest into an entry in the shared popup queue.
 */
#include "meta/quests/DailyQuestPopup.h"

#include "meta/quests/DailyQuestTypes.h"
#include "meta/quests/QuestTopics.h"

namespace moonvale {

DailyQuestPopupMediator::DailyQuestPopupMediator(Facade& facade, std::shared_ptr<DailyQuestPopup> popup)
    : WindowMediator(facade, Name, std::move(popup)) {
    Observe(DailyQuestsEventsCompleted, [this](const std::string& type) { Enqueue(type); });
}

void DailyQuestPopupMediator::Enqueue(std::string_view type) {
    // The name is set when the entry's turn comes, not on queueing. All entries share one popup,
    // so setting it early would replace the text of the quest still on display.
    GetPopupsQueueProxy(facade)->ShowOrEnqueue([popup = window, name = DailyQuestTypes::Of(type).nameId] {
        popup->dailyQuestNameText.SetKey(name);
        popup->Show();
    });
}

void DailyQuestPopupMediator::Close(Callback onComplete) {
    window->CloseInstantly();
    Invoke(onComplete);
}

void DailyQuestPopupMediator::TestShow() { Enqueue(DailyQuestTypes::FinishBook); }

void DailyQuestPopupMediator::TestShowAll() {
    for (const auto& config : DailyQuestTypes::config())
        Enqueue(config.type);
}

}  // namespace moonvale
