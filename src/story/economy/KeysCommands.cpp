/*
 * Keeps keys coming back: a changed key count starts the countdown while the player has fewer than
 * 2, and a check request asks for a sync if the restoration record changed.
 */
#include "story/economy/KeysCommands.h"

#include "cloudsave/CloudSaveTopics.h"
#include "story/economy/KeysRestorationProxy.h"

namespace moonvale {

void LaunchKeysRestorationProcessCommand::Execute(const Notification&) {
    if (GetPlayerMonetaryDataProxy(facade)->keys() < PlayerMonetaryDataProxy::MaxAutoRenewalKeys)
        GetKeysRestorationProxy(facade)->StartKeysRestorationIfNotAlready();
}

void CheckIfKeysRestoredCommand::Execute(const Notification&) {
    if (GetKeysRestorationProxy(facade)->CheckIfKeyRestored())
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
}

}  // namespace moonvale
