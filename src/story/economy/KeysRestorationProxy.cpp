/*
 * Turns elapsed server time into keys, one per 120 minutes, up to the allowance of 2. It works
 * from a saved start time and runs no timer, so periods that pass between two checks are all
 * counted at the later one.
 */
#include "story/economy/KeysRestorationProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "frame/persistence/FileTransaction.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {

KeysRestorationProxy::KeysRestorationProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

void KeysRestorationProxy::StartKeysRestorationIfNotAlready() {
    // Requests arrive on key count changes, so a running countdown must keep its start or spending
    // a key would begin the wait again.
    if (data.isRestoring)
        return;
    data.isRestoring = true;
    data.SetStartedRestoringTime(Now());
    SendNotification(KeysRestorationProxyDataChanged);
    Save();
}

bool KeysRestorationProxy::CheckIfKeyRestored() {
    if (!data.isRestoring)
        return false;
    const auto start = data.startedRestoringTime();
    const auto now = Now();
    if (now - start < timeToRestore)
        return false;

    constexpr int Allowance = PlayerMonetaryDataProxy::MaxAutoRenewalKeys;
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    const int restored = CalculateKeysToRestore(start, now, wallet->keys(), Allowance);
    const FileTransaction restoration;
    wallet->AddKeys(restored);
    // The start moves by whole periods, so the remainder still counts: begun at 10:00 and checked
    // at 13:30 with no keys, it adds 1 key and restarts from 12:00. If the wallet was already
    // full, AddKeys(0) returns early without a reset, so the flag has to be cleared here.
    if (wallet->keys() < Allowance)
        data.SetStartedRestoringTime(CalculateNewStartedRestoringTime(start, restored));
    else
        data.isRestoring = false;
    Save();
    return true;
}

void KeysRestorationProxy::ResetRestoration() {
    data.isRestoring = false;
    Save();
    SendNotification(KeysRestorationProxyDataChanged);
}

TimeSpan KeysRestorationProxy::GetDisplayedRestorationTimeLeft() const {
    return CalculateRestorationTimeLeft(data.startedRestoringTime(), Now()) + TimeSpan::FromSeconds(1);
}

int KeysRestorationProxy::CalculateKeysToRestore(DateTime start, DateTime now, int currentKeys,
                                                 int maxAutoRenewalKeys) {
    // Whole periods only, capped by the room left: 5 hours make 2 periods, but a player with 1 key
    // gets 1, and one with 3 gets 0.
    const auto periods = static_cast<int>((now - start).ticks() / timeToRestore.ticks());
    return std::min(periods, std::max(maxAutoRenewalKeys - currentKeys, 0));
}

DateTime KeysRestorationProxy::Now() const { return GetTimeServerProxy(facade)->GetUtcDateNow(); }

}  // namespace moonvale
