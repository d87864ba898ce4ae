/*
 * Brings this device's progress and the save service's copy into agreement, at start-up and
 * whenever a full upload meets a conflict. Start-up installs a user or downloads the stored state,
 * has the two sides compared, and then uploads, applies or merely records the result. What the
 * service is known to hold is kept in localState_; while that is empty, uploads during play fall
 * back to a full one. Each new state id goes through the metadata proxy, because the next upload
 * has to name it.
 */
#include "cloudsave/ServerProfileHelperProxy.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "cloudsave/DeviceUtility.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/GameStateProxy.h"
#include "cloudsave/ServerProfileHelper.h"
#include "cloudsave/UIStateConflict.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

using enum ConflictResolutionResult;

namespace {

// The factor keeps key and value from being interchangeable: hashes 2 and 3 give 2 * 31 + 3 = 65,
// swapped they give 3 * 31 + 2 = 95.
std::size_t HashOf(const std::string& key, const std::string& value) {
    return std::hash<std::string>()(key) * 31 + std::hash<std::string>()(value);
}

}  // namespace

bool ServerProfileHelperProxy::synchronizationEnabled() const { return Device::platform() != RuntimePlatform::IOS; }

Task<> ServerProfileHelperProxy::InitializeSyncConfig() {
    if (synchronizationEnabled())
        notImportantRequestTimeout_ =
            (co_await GetConfigServerDataProxy(facade)->GetServerData()).syncApiServerPeriodSec;
}

void ServerProfileHelperProxy::InitializeDeviceAsync(const std::function<void()>& onDeviceIdReceived) {
    if (synchronizationEnabled() && deviceId_.empty())
        DeviceUtility::GetCurrentDeviceAsync([this](const DeviceIdVO& device) { deviceId_ = device.id; });
    if (onDeviceIdReceived)
        onDeviceIdReceived();
    deviceIdInitialized_.TrySetResult();
}

// Runs the start-up synchronization and then opens the way for uploads during play. The result
// tells whether device and service agree; false does not stop the game from loading its progress
// from the local files.
Task<bool> ServerProfileHelperProxy::InitializeUserAndSynchronizeStateAsync() {
    const auto tracker = GetLoadingProgressTrackerProxy(facade);
    tracker->SetLoadingProgress(GameProgressSynchronizationTag, 0);
    // Has to come first: while an apply is unfinished, CanHandleFullStates refuses, and neither a
    // comparison nor a full upload could take place.
    GetGameStateProxy(facade)->FinishInterruptedApply();
    const bool agree = synchronizationEnabled() && co_await InitializeUserAndSynchronizeState();
    tracker->CompleteLoading(GameProgressSynchronizationTag);

    // Must be set before the waiting request is sent below, since CanUpload turns everything away
    // until then.
    hasStartupRunEnded_ = true;
    // Requests made during start-up may already be covered by the full state that was just
    // uploaded. Only one that still differs from it is worth sending.
    if (pendingRequest_ && localState_ && pendingRequest_->state.DifferenceFrom(*localState_).empty())
        pendingRequest_.reset();
    if (pendingRequest_)
        SendPartitalGameState(pendingRequest_->isImportant, {});
    co_return agree;
}

// Chooses among three ways: without a token the user is installed first, with a foreign device id
// in the progress the two devices' states are compared, and otherwise the stored state is
// downloaded and compared with the local one.
Task<bool> ServerProfileHelperProxy::InitializeUserAndSynchronizeState() {
    const auto metadata = GetGameStateMetadataProxy(facade);
    if (metadata->GetToken().empty())
        co_return co_await InstallAndSynchronizeAsync();
    // An upload that the service took just before the game was killed would otherwise pass for another device's.
    if (const auto stateId =
            co_await ServerProfileHelper::RepeatUnansweredRequest(metadata->GetToken(), metadata->GetUserId()))
        StoreStateId(*stateId);

    const std::string storedId = GetPlayerPlaythroughProgressProxy(facade)->GetDeviceId();
    // An empty stored id is no conflict, it only means that no device has been noted yet. With "a"
    // stored and "b" as the current id, the states of both are requested.
    if (!storedId.empty() && storedId != deviceId_) {
        Tolva::LogWarning("Device id conflict detected\nNew: " + deviceId_ + ", old: " + storedId);
        co_return co_await ResolveDeviceIdAndSynchronizeGameStateAsync(deviceId_, storedId);
    }
    const bool agree = co_await SynchronizeGameStateAsync();
    UpdateDeviceId();
    co_return agree;
}

Task<bool> ServerProfileHelperProxy::InstallAndSynchronizeAsync() {
    UpdateDeviceId();
    const auto install = co_await ServerProfileHelper::InitializeCurrentUser(deviceId_);
    GetLoadingProgressTrackerProxy(facade)->SetLoadingProgress(GameProgressSynchronizationTag, 0.5F);
    if (!install.isSuccess()) {
        Tolva::LogWarning("Synchronization error:\n" + DumpJson(ToJson(install.error), true));
        co_return false;
    }
    UpdateLocalUser(*install.successResult);
    // Id 0 means that the service has no state for this player, so there is nothing to compare and
    // the local state goes up at once.
    if (install.successResult->playerState.stateId == 0)
        co_return co_await SendFullGameStateAndUpdateStateIdAsync();
    co_return co_await ResolveStateConflictAndSynchronizeGameStateAsync(install.successResult->playerState);
}

Task<bool> ServerProfileHelperProxy::SynchronizeGameStateAsync() {
    const auto metadata = GetGameStateMetadataProxy(facade);
    const auto download = co_await ServerProfileHelper::GetState(metadata->GetToken());
    if (download.errorCode() == OrvError::WrongToken) {
        // Only the token is dropped. Should the install below fail, the empty token keeps
        // CanUpload false and sends the next InitializeUserAndSynchronizeState down the install
        // path again.
        metadata->UpdateUser("", metadata->GetUserId());
        co_return co_await InstallAndSynchronizeAsync();
    }
    co_return download.isSuccess() &&
        co_await ResolveStateConflictAndSynchronizeGameStateAsync(download.successResult->playerState);
}

// Compares two states of the service, not the local files: the one stored for the new device id
// counts as the server's side, the one for the old id as the local side. Unless both arrive,
// nothing is decided and the stored user stays as it was.
Task<bool> ServerProfileHelperProxy::ResolveDeviceIdAndSynchronizeGameStateAsync(std::string newDeviceId,
                                                                                 std::string oldDeviceId) {
    const auto server = co_await ServerProfileHelper::InitializeCurrentUser(newDeviceId);
    const auto local = co_await ServerProfileHelper::InitializeCurrentUser(oldDeviceId);
    if (!server.isSuccess() || !local.isSuccess()) {
        const auto outcome = [](const auto& install) { return install.isSuccess() ? "success" : install.errorCode(); };
        EngineLog::Error("Error when resolving device id conflict!\nServer " + outcome(server) + "\nLocal " +
                         outcome(local));
        co_return false;
    }
    if (!CanHandleFullStates())
        co_return false;

    const OrvRestLongUserState& serverState = server.successResult->playerState;
    const auto decision = co_await ResolveStateConflictAsync(local.successResult->playerState, serverState);
    // Comes before CarryOut, whose upload takes token and user from the metadata: from here on
    // this device acts as the user of the new device id.
    UpdateLocalUser(*server.successResult);
    const bool agree = co_await CarryOut(decision, serverState);
    UpdateDeviceId();
    co_return agree;
}

Task<bool> ServerProfileHelperProxy::ResolveStateConflictAndSynchronizeGameStateAsync(
    OrvRestLongUserState serverState) {
    if (!CanHandleFullStates())
        co_return false;
    const auto metadata = GetGameStateMetadataProxy(facade);
    const auto gameState = GetGameStateProxy(facade);
    // Building the state reads every file, so that a damaged one is known before the two sides are compared.
    OrvRestLongUserState localState{metadata->GetUserId(), gameState->BuildFullGameState(), metadata->GetStateId()};
    // Damaged files are only mended from a real state of the same user; another user's values must
    // not slip in before a decision is made. After a repair the local state is built anew, as the
    // first one lacks the restored values.
    if (serverState.stateId != 0 && serverState.userId == metadata->GetUserId() &&
        gameState->RestoreDamagedFrom(serverState.playerState))
        localState.playerState = gameState->BuildFullGameState();
    localState.playerState.Merge(gameState->BuildStateMetadata());
    const auto decision = co_await ResolveStateConflictAsync(localState, serverState);
    co_return co_await CarryOut(decision, serverState);
}

// Puts a decision into effect and returns true only when both sides agree afterwards.
Task<bool> ServerProfileHelperProxy::CarryOut(ConflictResolutionResult decision, OrvRestLongUserState serverState) {
    switch (decision) {
    case Local:
        // The upload has to follow the state that the service holds now. With 5 stored here and 8
        // on the service, it names 8 as the last state seen, not 5.
        GetGameStateMetadataProxy(facade)->SetStateId(serverState.stateId);
        co_return co_await SendFullGameStateAndUpdateStateIdAsync();
    case Server: co_return ApplyState(serverState);
    case UpToDate: OnAgreed(serverState.playerState); co_return true;
    case ResolutionNotAvailable: break;
    }
    co_return false;
}

// Asks the player only when the automatic comparison finds no answer, or when it would keep the
// local side and the caller wants that confirmed. A decision for the server or for equal states
// stands even then.
Task<ConflictResolutionResult> ServerProfileHelperProxy::ResolveStateConflictAsync(OrvRestLongUserState localState,
                                                                                   OrvRestLongUserState serverState,
                                                                                   bool askBeforeKeepingLocal) {
    if (const auto decision = TryToResolveStateConflict(localState, serverState);
        decision != ResolutionNotAvailable && !(decision == Local && askBeforeKeepingLocal))
        co_return decision;
    Tolva::LogWarning("State conflict cannot be automatically resolved. Run manual conflict resolution.");
    co_return co_await GetUIStateConflictMediator(facade)->ShowConflictResolutionUIAsync(localState, serverState);
}

// Uploads everything and, if the service reports a conflict, goes on to resolve it. The result is
// true only once a state id has been stored for a state that both sides hold.
Task<bool> ServerProfileHelperProxy::SendFullGameStateAndUpdateStateIdAsync() {
    if (!CanHandleFullStates())
        co_return false;
    const auto metadata = GetGameStateMetadataProxy(facade);
    const auto gameState = GetGameStateProxy(facade);
    // A start that could not reach the service left a damaged file's defaults in place, which must not replace the
    // service's copy now.
    if (gameState->HasDamaged()) {
        const auto download = co_await ServerProfileHelper::GetState(metadata->GetToken());
        if (!download.isSuccess())
            co_return false;
        const OrvRestLongUserState& service = download.successResult->playerState;
        const bool hasCopy = service.stateId != 0 && service.userId == metadata->GetUserId();
        gameState->RestoreDamagedFrom(hasCopy ? service.playerState : OrvPublicPlayerState());
    }
    // Sending the whole state changes no progress, so the date stays that of the last change; a player who has never
    // saved gets the date of this first upload.
    if (metadata->proxyData().lastSaveDate == DateTime())
        metadata->UpdateLastSavedDate();

    OrvPublicPlayerState state = gameState->BuildFullGameState();
    // What waits was taken earlier, and must not undo this upload.
    if (pendingRequest_)
        pendingRequest_->state.Merge(state);
    // Merged after the waiting request has taken its values, so that the request holds progress
    // alone; a partial upload adds fresh metadata when it is sent.
    state.Merge(gameState->BuildStateMetadata());

    // Until the answer is in, it is unknown what the service holds. If the request fails, the
    // empty value makes the next partial upload send the full state instead of a difference from
    // an outdated one.
    localState_.reset();
    // Remembered before the request is made, because an upload whose answer is lost may still have
    // arrived. Its values must later be recognized as this device's own.
    RememberSent(state);
    const auto upload =
        co_await ServerProfileHelper::SendFullState(metadata->GetToken(), metadata->GetStateId(), state);
    if (!upload.isSuccess())
        co_return false;
    const OrvRestSetStateResult& answer = *upload.successResult;
    if (answer.ifBindOk) {
        StoreStateId(answer.ifBindOk->stateId);
        localState_ = std::move(state);
        co_return true;
    }
    if (answer.ifConflict)
        co_return co_await ResolveStateConflictAndSynchronizeGameStateAsync(*answer.ifConflict);
    EngineLog::Error("Something went wrong with SetState request!\nResult: " + ToJsonText(answer));
    co_return false;
}

// Resolves a conflict that the service reported by picking one of its choices and telling it the
// key of that choice.
Task<bool> ServerProfileHelperProxy::ResolveStateConflictAndSynchronizeGameStateAsync(OrvRestBindConflict conflict) {
    const auto metadata = GetGameStateMetadataProxy(facade);
    const std::pair<const std::string, OrvRestLongUserState>*local = nullptr, *server = nullptr;
    for (const auto& choice : conflict.conflictChoices) {
        // The device's side is the first choice with the state id and user stored here; others
        // count as the server's. With id 7 stored and choices of 7 and 9 for the same user, 7 is
        // local and 9 is the server's.
        const bool isDevice =
            choice.second.stateId == metadata->GetStateId() && choice.second.userId == metadata->GetUserId();
        (isDevice && !local ? local : server) = &choice;
    }
    if (!local || !server)
        co_return false;

    // The service has taken another device's progress since this one last saw it, and this one has changed since too:
    // whichever is kept, the other is lost, and which was played later says nothing about which the player wants.
    const auto decision = co_await ResolveStateConflictAsync(
        local->second, server->second,
        hasChangedSinceAgreement_ &&
            HoldsProgressOfAnotherDevice(server->second.playerState, local->second.playerState));
    // The server's state is applied before the service hears of the choice. If it cannot be
    // applied, the conflict stays open there, rather than being settled for progress that this
    // device does not have.
    if (decision == ResolutionNotAvailable || (decision == Server && !ApplyState(server->second)))
        co_return false;
    const auto& chosen = decision == Server ? *server : *local;
    co_return co_await SendConflictResolutionRequestAndUpdateStateIdAsync(chosen.first, chosen.second.playerState);
}

Task<bool> ServerProfileHelperProxy::SendConflictResolutionRequestAndUpdateStateIdAsync(std::string selectedKey,
                                                                                        OrvPublicPlayerState state) {
    const auto metadata = GetGameStateMetadataProxy(facade);
    const auto resolution = co_await ServerProfileHelper::ResolveSendStateConflict(metadata->GetToken(), selectedKey);
    if (!resolution.isSuccess()) {
        Tolva::LogError("ResolveSendStateConflict-Error:\n" + resolution.errorCode());
        co_return false;
    }
    StoreStateId(resolution.successResult->stateId);
    localState_ = std::move(state);
    co_return true;
}

// The order matters: a kill between the two steps leaves the request on disk, and repeating it
// yields the id again. Forgetting first could lose the id for good.
void ServerProfileHelperProxy::StoreStateId(std::int64_t stateId) const {
    GetGameStateMetadataProxy(facade)->SetStateId(stateId);
    ServerProfileHelper::ForgetAnsweredRequest();
}

// Replaces the local progress with the given state. False means that the old progress, and the
// request that waited, are still in place.
bool ServerProfileHelperProxy::ApplyState(const OrvRestLongUserState& state) {
    // What waits belongs to the progress that is being replaced.
    auto waiting = std::exchange(pendingRequest_, std::nullopt);
    try {
        GetGameStateProxy(facade)->ApplyState(state);
    } catch (const std::runtime_error& failure) {
        // An apply that has begun but not finished is no mere refusal: the failure goes on to the
        // caller, and the waiting request is not put back.
        if (GetGameStateProxy(facade)->hasUnfinishedApply())
            throw;
        // Nothing has changed. Failing the lobby's load would lock the player out for as long as the service holds an
        // unreadable state, or the data folder cannot be written.
        Tolva::LogError(std::string("The received state was not applied: ") + failure.what());
        CrashReporter::LogException(failure);
        pendingRequest_ = std::move(waiting);
        return false;
    }
    OnAgreed(state.playerState);
    UpdateDeviceId();
    return true;
}

// Starts a new period of agreement. The sent values are cleared before the agreed ones are added,
// so that the set holds just what the service may have from this device since now.
void ServerProfileHelperProxy::OnAgreed(const OrvPublicPlayerState& state) {
    localState_.emplace(state);
    // Kept next to the service's text because this device may write the same progress differently,
    // and such a difference must not pass for another device's play.
    agreedAsBuilt_.emplace(GetGameStateProxy(facade)->BuildFullGameState());
    hasChangedSinceAgreement_ = false;
    sentSinceAgreement_.clear();
    RememberSent(state);
}

// Looks for a value on the service that this device cannot account for. Values equal to the
// device's choice, to its own form at the last agreement or to something it has sent since are
// left out, as are metadata keys. If the service holds 5 under a key, the device's side 7 and the
// agreement 3, then 5 counts as foreign unless this device has sent it.
bool ServerProfileHelperProxy::HoldsProgressOfAnotherDevice(const OrvPublicPlayerState& service,
                                                            const OrvPublicPlayerState& device) const {
    const OrvPublicPlayerState metadata = GetGameStateProxy(facade)->BuildStateMetadata();
    const OrvPublicPlayerState ownForm = agreedAsBuilt_.value_or(OrvPublicPlayerState());
    return std::ranges::any_of(service.DifferenceFrom(device).DifferenceFrom(ownForm), [&](const auto& entry) {
        return metadata.count(entry.first) == 0 && !sentSinceAgreement_.contains(HashOf(entry.first, entry.second));
    });
}

void ServerProfileHelperProxy::RememberSent(const OrvPublicPlayerState& state) {
    for (const auto& [key, value] : state)
        sentSinceAgreement_.insert(HashOf(key, value));
}

// The answer can change while a request is under way, for instance when the user is deleted, so
// callers ask after waiting for a download as well.
bool ServerProfileHelperProxy::CanHandleFullStates() const {
    const auto gameState = GetGameStateProxy(facade);
    return !isUserDeleted_ && gameState->knowsBooks() && !gameState->hasUnfinishedApply();
}

void ServerProfileHelperProxy::UpdateDeviceId() const {
    EngineLog::Write(LogLevel::Message, "Device id saved: " + deviceId_);
    GetPlayerPlaythroughProgressProxy(facade)->SetDeviceId(deviceId_);
}

void ServerProfileHelperProxy::UpdateLocalUser(const OrvRestInstallResult& user) const {
    GetGameStateMetadataProxy(facade)->UpdateUser(user.token, user.playerState.userId);
}

Task<bool> ServerProfileHelperProxy::DeleteUserDataAsync() {
    // Set before the request is awaited, so that no new upload can start meanwhile and bring data
    // back. It stays set when the service refuses the deletion.
    isUserDeleted_ = true;
    pendingRequest_.reset();
    if (!synchronizationEnabled())
        co_return true;
    const auto deletion = co_await ServerProfileHelper::DeleteUserData(GetGameStateMetadataProxy(facade)->GetToken());
    if (deletion.isSuccess())
        Tolva::LogWarning("The user's data was deleted from the save service");
    co_return deletion.isSuccess();
}

}  // namespace moonvale
