#pragma once

#include "cloudsave/ConflictResolution.h"
#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Keeps this device and the save service in step: once as a whole when the lobby first loads, and from then on by
/// uploading what has changed. An operation that gives a `bool` says whether the two agree at its end.
class ServerProfileHelperProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "ServerProfileHelperMediator";
    static constexpr const char* GameProgressSynchronizationTag = "game_progress_synchronization";

    explicit ServerProfileHelperProxy(Facade& facade) : Proxy(facade, Name) {}

    bool synchronizationEnabled() const;
    /// Takes the period of the unimportant uploads from the configuration document.
    Task<> InitializeSyncConfig();

    /// Empty until `InitializeDeviceAsync`, and on platforms without synchronisation.
    const std::string& DeviceId() const { return deviceId_; }
    void InitializeDeviceAsync(const std::function<void()>& onDeviceIdReceived = {});
    Task<> deviceIdInitializationTask() const { return deviceIdInitialized_.task(); }

    /// The start-up synchronisation. It may wait for the player's choice, and throws when the device is offline.
    Task<bool> InitializeUserAndSynchronizeStateAsync();

    /// Queues the common state and, unless `bookId` is empty, that book. Nothing leaves before the start-up
    /// synchronisation has ended, since the service may hold newer progress.
    void SendPartitalGameState(bool important, const std::string& bookId);
    /// While set, the next partial upload is queued as important, whatever its sender asked; that upload clears it.
    bool isSyncRequestImportant = false;
    void OnOneSecondHasPassed();

    /// Deletes the player on the service and ends all uploads. The caller may delete the local files right after the
    /// call.
    Task<bool> DeleteUserDataAsync();

private:
    struct PendingRequest {
        bool isImportant = false;
        OrvPublicPlayerState state;

        void Merge(const PendingRequest& later);
    };

    // ServerProfileHelperProxy.cpp
    Task<bool> InitializeUserAndSynchronizeState();
    Task<bool> InstallAndSynchronizeAsync();
    Task<bool> SynchronizeGameStateAsync();
    Task<bool> ResolveDeviceIdAndSynchronizeGameStateAsync(std::string newDeviceId, std::string oldDeviceId);
    Task<bool> ResolveStateConflictAndSynchronizeGameStateAsync(OrvRestLongUserState serverState);
    Task<bool> ResolveStateConflictAndSynchronizeGameStateAsync(OrvRestBindConflict conflict);
    Task<ConflictResolutionResult> ResolveStateConflictAsync(OrvRestLongUserState localState,
                                                             OrvRestLongUserState serverState);
    Task<bool> CarryOut(ConflictResolutionResult decision, OrvRestLongUserState serverState);
    Task<bool> SendFullGameStateAndUpdateStateIdAsync();
    Task<bool> SendConflictResolutionRequestAndUpdateStateIdAsync(std::string selectedKey, OrvPublicPlayerState state);
    bool ApplyState(const OrvRestLongUserState& state);
    /// Stores the state id that the service answered, after which the request that it answers is forgotten.
    void StoreStateId(std::int64_t stateId) const;
    bool CanHandleFullStates() const;
    void UpdateDeviceId() const;
    void UpdateLocalUser(const OrvRestInstallResult& user) const;

    // PartialSynchronization.cpp
    bool CanUpload() const;
    bool HasPeriodPassed() const;
    Task<> RunSyncRequestIfNoSyncRequestsRunning();
    Task<> SendPendingRequest();
    Task<bool> SendPartitalGameStateAndUpdateStateIdAsync(OrvPublicPlayerState state);

    std::string deviceId_;
    CompletionSource<> deviceIdInitialized_;

    /// What the service is known to hold. While nothing is known, the next upload is a full one.
    std::optional<OrvPublicPlayerState> localState_;
    bool hasStartupRunEnded_ = false;
    bool isUserDeleted_ = false;

    std::optional<PendingRequest> pendingRequest_;
    bool syncRequestRunning_ = false;
    /// In seconds of game time.
    double lastFinishedRequestTime_ = 0;
    int notImportantRequestTimeout_ = 10;
};

inline constexpr Accessor<ServerProfileHelperProxy> GetServerProfileHelperProxy;

}  // namespace moonvale
