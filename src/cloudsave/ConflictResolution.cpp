#include "cloudsave/ConflictResolution.h"

namespace moonvale {
namespace {

using enum ConflictResolutionResult;

ConflictResolutionResult CompareProgress(const OrvRestLongUserState& local, const OrvRestLongUserState& server) {
    const OrvPublicPlayerState &device = local.playerState, &service = server.playerState;

    if (server.stateId == 0)
        return Local;
    if (local.stateId == 0)
        return device.IsFirstLaunch() ? Server : ResolutionNotAvailable;
    if (local.userId != server.userId || device.GetFirstLaunchDate() != service.GetFirstLaunchDate())
        return ResolutionNotAvailable;

    // A date from a device's own clock cannot be trusted against one from the server's.
    if (device.IsUsedServerTime() != service.IsUsedServerTime())
        return device.IsUsedServerTime() ? Local : Server;
    if (device.GetLastSaveDate() != service.GetLastSaveDate())
        return device.GetLastSaveDate() < service.GetLastSaveDate() ? Server : Local;

    if (device.GetDiamonds() != service.GetDiamonds() || device.GetKeys() != service.GetKeys())
        return ResolutionNotAvailable;
    return device.GetVersion() == service.GetVersion() ? UpToDate : Local;
}

}  // namespace

ConflictResolutionResult TryToResolveStateConflict(const OrvRestLongUserState& local,
                                                   const OrvRestLongUserState& server) {
    const ConflictResolutionResult decision = CompareProgress(local, server);
    // The service holds the state this device last knew of it, so whatever differs was saved here since: in the same
    // instant as the last upload, perhaps, or after the clock went back, where the dates cannot tell.
    if (local.stateId == server.stateId && local.userId == server.userId && decision != UpToDate)
        return Local;
    return decision;
}

}  // namespace moonvale
