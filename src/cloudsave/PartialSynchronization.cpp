// The uploads during play. Requests merge while they wait, and one run at a time sends what differs from the state
// that the service is known to hold.

#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/GameStateProxy.h"
#include "cloudsave/ServerProfileHelper.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/common/Tolva.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {

void ServerProfileHelperProxy::PendingRequest::Merge(const PendingRequest& later) {
    isImportant = isImportant || later.isImportant;
    state.Merge(later.state);
}

void ServerProfileHelperProxy::SendPartitalGameState(bool important, const std::string& bookId) {
    important = std::exchange(isSyncRequestImportant, false) || important;
    const auto gameState = GetGameStateProxy(facade);
    if (!synchronizationEnabled() || isUserDeleted_ || gameState->hasUnfinishedApply())
        return;
    // Before the start-up decision a new date would let this device win over newer progress from another.
    if (hasStartupRunEnded_)
        GetGameStateMetadataProxy(facade)->UpdateLastSavedDate();

    if (!pendingRequest_)
        pendingRequest_ = PendingRequest();
    pendingRequest_->Merge({important, gameState->BuildPartitalGameState(bookId)});
    RunSyncRequestIfNoSyncRequestsRunning();
}

void ServerProfileHelperProxy::OnOneSecondHasPassed() {
    if (pendingRequest_ && HasPeriodPassed())
        RunSyncRequestIfNoSyncRequestsRunning();
}

bool ServerProfileHelperProxy::CanUpload() const {
    return hasStartupRunEnded_ && !GetGameStateMetadataProxy(facade)->GetToken().empty() &&
           !GetGameStateProxy(facade)->hasUnfinishedApply();
}

bool ServerProfileHelperProxy::HasPeriodPassed() const {
    return FrameLoop::time() - lastFinishedRequestTime_ > notImportantRequestTimeout_;
}

Task<> ServerProfileHelperProxy::RunSyncRequestIfNoSyncRequestsRunning() {
    if (syncRequestRunning_ || !CanUpload())
        co_return;
    syncRequestRunning_ = true;
    if (pendingRequest_->isImportant || HasPeriodPassed())
        co_await SendPendingRequest();
    syncRequestRunning_ = false;
    // Also when nothing was sent: a stream of unimportant requests only leaves once it pauses.
    lastFinishedRequestTime_ = FrameLoop::time();

    if (pendingRequest_ && pendingRequest_->isImportant)
        RunSyncRequestIfNoSyncRequestsRunning();
}

Task<> ServerProfileHelperProxy::SendPendingRequest() {
    // The values stay pending until the service has them, but as unimportant, so that a failure is not repeated at
    // once.
    pendingRequest_->isImportant = false;
    try {
        if (!co_await SendPartitalGameStateAndUpdateStateIdAsync(pendingRequest_->state))
            co_return;
    } catch (const std::exception& failure) {
        Tolva::LogError(std::string("SendPartitalState-Error:\n") + failure.what());
        co_return;
    }
    if (pendingRequest_ && localState_ && pendingRequest_->state.DifferenceFrom(*localState_).empty())
        pendingRequest_.reset();
}

Task<bool> ServerProfileHelperProxy::SendPartitalGameStateAndUpdateStateIdAsync(OrvPublicPlayerState state) {
    if (!localState_ && CanHandleFullStates())
        co_return co_await SendFullGameStateAndUpdateStateIdAsync();

    OrvPublicPlayerState changes = localState_ ? state.DifferenceFrom(*localState_) : state;
    if (changes.empty())
        co_return true;
    changes.Merge(GetGameStateProxy(facade)->BuildStateMetadata());

    const auto metadata = GetGameStateMetadataProxy(facade);
    const auto upload =
        co_await ServerProfileHelper::SendPartitalState(metadata->GetToken(), metadata->GetStateId(), changes);
    if (upload.isSuccess()) {
        if (!localState_)
            localState_.emplace();
        localState_->Merge(state);
        StoreStateId(upload.successResult->stateId);
        co_return true;
    }

    const std::string code = upload.errorCode();
    Tolva::LogError("SendPartitalState-Error:\n" + code);
    co_return (code == OrvError::StateConflict || code == OrvError::WrongStateVersion) &&
        co_await SendFullGameStateAndUpdateStateIdAsync();
}

}  // namespace moonvale
