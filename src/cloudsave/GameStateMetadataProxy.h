#pragma once

#include "frame/common/Version.h"
#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct GameStateMetadataVO {
    /// Only in files of earlier versions; the token now lives in the protected storage.
    std::string orvToken;
    Version stateVersion{1, 0, 1};
    DateTime lastSaveDate;
    /// Of the last state known to be on the service; 0 for none.
    std::int64_t stateId = 0;
    std::string userId;
    bool isUsedServerTime = false;
    bool isDeveloper = false;
};
MOONVALE_RECORD(GameStateMetadataVO, orvToken, (stateVersion, NotInFile(), SaveStatePropertyAttribute("__version")),
                (lastSaveDate, InFileAsTicks("_lastSaveDateTicks"), SaveStatePropertyAttribute("last_saved")), stateId,
                userId, (isUsedServerTime, SaveStatePropertyAttribute()), (isDeveloper, SaveStatePropertyAttribute()))

/// Who this device is to the save service. Every change is saved at once.
class GameStateMetadataProxy final : public StorageFileProxy<GameStateMetadataVO> {
public:
    static constexpr std::string_view Name = "GameStateMetadataProxy";

    explicit GameStateMetadataProxy(Facade& facade);

    const std::string& GetToken() const { return token_; }
    const std::string& GetUserId() const { return data.userId; }
    std::int64_t GetStateId() const { return data.stateId; }

    /// An empty token removes the stored one.
    void UpdateUser(const std::string& token, std::string userId);
    void SetStateId(std::int64_t id);
    void SetLastSavedDate(DateTime date);
    void UpdateLastSavedDate();

private:
    std::filesystem::path GetFilePath() const override { return GetPath("csst"); }
    GameStateMetadataVO OnCreateDefault() override;
    void OnLoaded() override;

    void SetToken(const std::string& token);

    std::string token_;
};

inline constexpr Accessor<GameStateMetadataProxy> GetGameStateMetadataProxy;

}  // namespace moonvale
