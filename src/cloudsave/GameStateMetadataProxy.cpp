#include "cloudsave/GameStateMetadataProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "platform/device/ProtectedStorage.h"

namespace moonvale {
namespace {

constexpr const char* TokenEntry = "save-service-token";

/// The date that decides between devices always travels with its offset, whatever zone each of them is in. A date
/// without a zone is the device's own time, which is how the file keeps its ticks.
DateTime InLocalTime(DateTime date) {
    if (date == DateTime() || date.kind() == DateTimeKind::Local)
        return date;
    return date.kind() == DateTimeKind::Utc ? date.ToLocalTime() : DateTime(date.ticks(), DateTimeKind::Local);
}

}  // namespace

GameStateMetadataProxy::GameStateMetadataProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

GameStateMetadataVO GameStateMetadataProxy::OnCreateDefault() {
    // The token belongs to the file: one that has outlived it is somebody's whom this installation no longer knows.
    SetToken("");
    return {};
}

void GameStateMetadataProxy::OnLoaded() {
    data.lastSaveDate = InLocalTime(data.lastSaveDate);
    if (data.orvToken.empty())
        token_ = ProtectedStorage::Read(TokenEntry);
    else
        UpdateUser(std::exchange(data.orvToken, ""), data.userId);
}

void GameStateMetadataProxy::UpdateUser(const std::string& token, std::string userId) {
    SetToken(token);
    data.userId = std::move(userId);
    Save();
}

void GameStateMetadataProxy::SetStateId(std::int64_t id) {
    data.stateId = id;
    Save();
}

void GameStateMetadataProxy::SetLastSavedDate(DateTime date) {
    data.lastSaveDate = InLocalTime(date);
    Save();
}

void GameStateMetadataProxy::UpdateLastSavedDate() { SetLastSavedDate(GetTimeServerProxy(facade)->GetDateNow()); }

void GameStateMetadataProxy::SetToken(const std::string& token) {
    token_ = token;
    ProtectedStorage::Write(TokenEntry, token);
}

}  // namespace moonvale
