#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Signal.h"
#include "platform/device/DateTime.h"

namespace moonvale {

enum class RuntimePlatform { Android, IOS, Editor };

/// Reads "android", "ios" or "editor".
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

struct DeviceOptions {
    /// Everything written goes under it. Empty: the system's standard folders.
    std::filesystem::path home;
    RuntimePlatform platform = RuntimePlatform::Android;
    /// The system's language as a code such as "en" or "pt-BR". Empty: that of the locale.
    std::string language;
    /// Empty: the version of this build.
    std::string version;
    /// Empty: the setting "DEVICE_ID", else one made up once for the home folder.
    std::string uniqueId;
    /// The clock starts here and advances with the frame loop's real time. None: the system's clock.
    std::optional<DateTime> now;
    /// None: different random numbers on every run.
    std::optional<std::uint64_t> seed;
    /// Whether `OpenUrl` reaches the system's browser, and the log the terminal.
    bool interactive = false;
    /// Away from the system: the kinds of link, such as "mailto", that no application takes.
    std::vector<std::string> unansweredLinks;
};

/// The device that the game runs on: its folders, facts, clock and settings.
class Device {
public:
    /// Sets up the folders, the clock, the random numbers and the log file. May be called again to start afresh.
    static void Configure(DeviceOptions options);

    /// The player's state files. Like the next three, it may not exist until something is written there.
    static std::filesystem::path persistentDataPath();
    static std::filesystem::path cachePath();
    static std::filesystem::path serverPath();
    static std::filesystem::path logsPath();
    static std::filesystem::path homePath();
    /// False when the player has chosen a home folder.
    static bool usesStandardFolders();
    /// Whether the folder exists or can be created, and takes a file.
    static bool IsWritable(const std::filesystem::path& folder);

    /// Deletes the data folder and the preferences; nothing is stored in either for the rest of the run. Throws when
    /// that fails, and for a data folder that the game did not create itself, which is then left alone.
    static void ErasePersistentData();
    static bool isPersistentDataErased();

    static RuntimePlatform platform();
    /// "Android", "iOS" or "editor".
    static std::string platformName();
    static std::string applicationVersion();
    static std::string systemLanguage();
    /// Outlives the data folder, as a phone's identity outlives an installation.
    static std::string uniqueIdentifier();
    static std::string operatingSystem();
    static std::string model();
    static std::string name();
    /// The system's language by its English name: "German".
    static std::string systemLanguageName();
    /// What a language calls itself, as a title: "Deutsch" for "de". An unknown code comes back as it is.
    static std::string NativeLanguageName(const std::string& code);

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// As the system's language writes them.
    static std::string FormatShortDate(DateTime date);
    static std::string FormatShortDateAndTime(DateTime date);

    /// A key or secret: the environment variable MOONVALE_`name`, else `name` in the home folder's "settings.ini",
    /// else empty.
    static std::string Setting(std::string_view name);

    static void CopyToClipboard(const std::string& text);

    /// A keyboard on the screen, as phones have. Without one, typing goes straight into the field.
    static bool hasOnScreenKeyboard();
    static bool isOnScreenKeyboardVisible();
    /// Stands in for the system's on-screen keyboard where there is none, as in a test: none, or whether it shows.
    static void EmulateOnScreenKeyboard(std::optional<bool> isVisible);

    /// False when no application takes the link, as on a phone without a mail app.
    static bool OpenUrl(const std::string& url);
    static Signal<const std::string&>& urlOpened();
};

}  // namespace moonvale
