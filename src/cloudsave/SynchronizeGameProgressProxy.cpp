/*
 * Runs the start-up synchronisation ahead of the lobby: the books are updated first, then the
 * service is asked, and once that has ended, later calls merely report the two loading steps as
 * complete.
 */
#include "cloudsave/SynchronizeGameProgressProxy.h"

#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/PackageNames.h"
#include "cloudsave/GameStateProxy.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/common/Tolva.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {

Task<> SynchronizeGameProgressProxy::SynchronizeIfNeeded() {
    if (progressSynchronized_) {
        const auto tracker = GetLoadingProgressTrackerProxy(facade);
        tracker->CompleteLoading(PackageNames::AllPresentedBooks);
        tracker->CompleteLoading(ServerProfileHelperProxy::GameProgressSynchronizationTag);
        co_return;
    }
    co_await GetGameStateProxy(facade)->UpdateBooksToSynchronizeProgressAsync();
    if (!co_await GetServerProfileHelperProxy(facade)->InitializeUserAndSynchronizeStateAsync())
        Tolva::LogWarning("Progress is not synchronized correctly!");
    // Also set after a refusal, so the service is not asked again. An exception from either await
    // skips it, and the next call starts over.
    progressSynchronized_ = true;
    co_await DelayRealtime(FinalDelay / 1000.0);
}

}  // namespace moonvale
