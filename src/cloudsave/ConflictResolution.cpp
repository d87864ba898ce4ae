#include "cloudsave/ConflictResolution.h"

namespace moonvale {

ConflictResolutionResult TryToResolveStateConflict(const OrvRestLongUserState& local,
                                                   const OrvRestLongUserState& server) {
    using enum ConflictResolutionResult;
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

}  // namespace moonvale
