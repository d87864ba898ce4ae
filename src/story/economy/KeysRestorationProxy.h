#pragma once

#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

inline constexpr Topic<> KeysRestorationProxyDataChanged{"KeysRestorationProxyDataChanged"};

struct KeysRestorationDataVO {
    bool isRestoring = false;
    std::int64_t ticks = 0;

    /// The start of the running period, in server time.
    DateTime startedRestoringTime() const { return DateTime(ticks, DateTimeKind::Utc); }
    void SetStartedRestoringTime(DateTime time) { ticks = time.ticks(); }

    /// For diagnostics: "True 05/01/2024 13:45:00".
    std::string ToString() const {
        return std::string(isRestoring ? "True" : "False") + " " + startedRestoringTime().Format("MM/dd/yyyy HH:mm:ss");
    }
};
MOONVALE_RECORD(KeysRestorationDataVO, (isRestoring, SaveStatePropertyAttribute()),
                (ticks, JsonKey("_ticks"), SaveStatePropertyAttribute("kr_ticks")))

/// Gives a key back for every two hours of server time while the player has fewer than the free allowance.
class KeysRestorationProxy final : public StorageFileProxy<KeysRestorationDataVO> {
public:
    static constexpr std::string_view Name = "KeysRestorationProxy";
    static constexpr TimeSpan timeToRestore = TimeSpan::FromMinutes(120);
    static constexpr Topic<> DataChanged = KeysRestorationProxyDataChanged;
    /// Declared for listeners that want to hear of a key as it comes back; nothing sends it yet.
    static constexpr Topic<> KeyRestored{"KeysRestorationProxyKeyRestored"};

    explicit KeysRestorationProxy(Facade& facade);

    const KeysRestorationDataVO& restorationData() const { return data; }

    void StartKeysRestorationIfNotAlready();
    /// Adds the keys earned so far; true when that changed the record.
    bool CheckIfKeyRestored();
    void ResetRestoration();
    void SetAsInitialized() const { SendNotification(KeysRestorationProxyDataChanged); }

    TimeSpan GetDisplayedRestorationTimeLeft() const;

    static TimeSpan CalculateRestorationTimeLeft(DateTime start, DateTime now) { return timeToRestore - (now - start); }
    static int CalculateKeysToRestore(DateTime start, DateTime now, int currentKeys, int maxAutoRenewalKeys);
    static DateTime CalculateNewStartedRestoringTime(DateTime start, int restoredKeys) {
        return start + timeToRestore * restoredKeys;
    }

private:
    std::filesystem::path GetFilePath() const override { return GetPath("krd"); }
    bool Encoded() const override { return false; }

    DateTime Now() const;
};
inline constexpr Accessor<KeysRestorationProxy> GetKeysRestorationProxy;

}  // namespace moonvale
