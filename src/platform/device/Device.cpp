/*
 * Keeps one process-wide state, replaced whole by each Configure, from which the static methods
 * answer for folders, clock, settings and identity. Configure fills in the empty options, so the
 * getters can return them as they stand; before that, Current() throws. The state also carries the
 * log: engine messages reach WriteToLog and go to a LogFile, which asks back here for the time,
 * the folder and the erased flag. That flag stops Preferences and LogFile from writing until
 * Configure builds a new state.
 */
#include "platform/device/Device.h"

#include <fmt/format.h>

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <chrono>
#include <fstream>
#include <random>

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/LogFile.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"

namespace moonvale {
namespace {

struct State {
    DeviceOptions options;
    bool usesStandardFolders = false;
    std::filesystem::path cache;
    double realTimeAtStart = 0;
    LogFile log;
    Subscription logging;
    bool isDataErased = false;
};

std::unique_ptr<State> configured;

/// Tells a data folder that the game created from one that happened to have its name.
constexpr std::string_view OwnershipMarker = ".moonvale";

State& Current() {
    if (!configured)
        throw std::logic_error("Device::Configure has not been called");
    return *configured;
}

std::filesystem::path StandardFolder(QStandardPaths::StandardLocation location) {
    return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString()) / "moonvale";
}

void WriteToLog(LogLevel level, std::string_view text) {
    // The order must follow LogLevel, whose value is the index; at() throws for a level past the
    // fourth name.
    constexpr std::array Names{"message", "warning", "error", "exception"};
    const auto line = fmt::format("{}: {}", Names.at(static_cast<std::size_t>(level)), text);
    Current().log.Append(line);
    if (Current().options.interactive)
        std::fputs((line + '\n').c_str(), stderr);
}

std::string StoredUniqueId() {
    constexpr std::string_view Key = "DeviceUniqueIdentifier";
    if (Preferences::GetString(Key).empty()) {
        auto id = NewGuid();
        // The 36-character GUID loses its 4 hyphens, which leaves 32 characters.
        std::erase(id, '-');
        Preferences::SetString(Key, id);
    }
    return Preferences::GetString(Key);
}

}  // namespace

// The match is exact: "android" is found, but "Android", as platformName() writes it, yields no
// value.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    using enum RuntimePlatform;
    for (auto [known, platform] : {std::pair{"android", Android}, {"ios", IOS}, {"editor", Editor}})
        if (name == known)
            return platform;
    return std::nullopt;
}

void Device::Configure(DeviceOptions options) {
    const bool standard = options.home.empty();
    options.home =
        standard ? StandardFolder(QStandardPaths::GenericDataLocation) : std::filesystem::absolute(options.home);
    if (options.language.empty())
        options.language = QLocale::system().name().replace('_', '-').toStdString();
    if (options.version.empty())
        options.version = MOONVALE_VERSION;
    // UtcNow reads the ticks as UTC, so a local time has to be converted before it is stored.
    if (options.now && options.now->kind() == DateTimeKind::Local)
        options.now = options.now->ToUniversalTime();
    Random::Seed(options.seed ? *options.seed : std::random_device()());

    configured.reset(new State{
        .options = options,
        .usesStandardFolders = standard,
        .cache = standard ? StandardFolder(QStandardPaths::GenericCacheLocation) : options.home / "cache",
        .realTimeAtStart = FrameLoop::realTime(),
        .log = LogFile("game.log"),
        .logging = EngineLog::written().Connect(WriteToLog),
    });
    // create_directories returns true only when it made the folder, so one that was already there
    // gets no marker here, and ErasePersistentData refuses it unless an earlier run marked it.
    // This has to follow the reset above, because persistentDataPath() reads the new state.
    if (std::error_code ignored; std::filesystem::create_directories(persistentDataPath(), ignored))
        std::ofstream(persistentDataPath() / OwnershipMarker).close();
}

std::filesystem::path Device::homePath() { return Current().options.home; }

bool Device::usesStandardFolders() { return Current().usesStandardFolders; }

std::filesystem::path Device::persistentDataPath() { return homePath() / "data"; }

std::filesystem::path Device::cachePath() { return Current().cache; }

std::filesystem::path Device::serverPath() { return homePath() / "server"; }

std::filesystem::path Device::logsPath() { return homePath() / "logs"; }

bool Device::IsWritable(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // Permissions do not tell the whole story (a read-only file system, a full disk, the administrator): a file that
    // is written and read back does.
    const auto probe = folder / ".writable";
    bool isWritable = !failure && static_cast<bool>(std::ofstream(probe) << "ok");
    // The temporary stream closed at the end of the statement above, and a write that fails in
    // that last flush shows only in the file's size. The two characters of "ok" must therefore
    // give a size of 2.
    isWritable = isWritable && std::filesystem::file_size(probe, failure) == 2 && !failure;
    std::filesystem::remove(probe, failure);
    return isWritable;
}

void Device::ErasePersistentData() {
    // Set before anything is deleted, so that a log line or preference written meanwhile cannot
    // bring the files back.
    Current().isDataErased = true;
    // The consent and the device id live there: without them the next start is a first start.
    Preferences::Erase();
    LogFile::EraseAll();
    const auto folder = persistentDataPath();
    // By now the preferences and logs are gone, and a throw here leaves the flag set. A link is
    // refused even if its target holds the marker.
    if (std::filesystem::is_symlink(folder) || !std::filesystem::exists(folder / OwnershipMarker))
        throw std::runtime_error("The data folder was not created by the game, so it is left alone");
    std::filesystem::remove_all(folder);
}

bool Device::isPersistentDataErased() { return Current().isDataErased; }

RuntimePlatform Device::platform() { return Current().options.platform; }

std::string Device::platformName() {
    // Indexed by the enumerator's value, so the order has to match RuntimePlatform.
    constexpr std::array Names{"Android", "iOS", "editor"};
    return Names.at(static_cast<std::size_t>(platform()));
}

std::string Device::applicationVersion() { return Current().options.version; }

std::string Device::systemLanguage() { return Current().options.language; }

std::string Device::uniqueIdentifier() {
    // A reference into the options: the first identifier found is kept there, and later calls
    // return it without another lookup.
    auto& id = Current().options.uniqueId;
    if (id.empty())
        id = Setting("DEVICE_ID");
    if (id.empty())
        id = StoredUniqueId();
    return id;
}

std::string Device::operatingSystem() { return QSysInfo::prettyProductName().toStdString(); }

std::string Device::model() { return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString(); }

std::string Device::name() { return QSysInfo::machineHostName().toStdString(); }

std::string Device::systemLanguageName() {
    // A system without a language of its own ("C", "POSIX") speaks English, as the game then does.
    const QLocale::Language language = QLocale(QString::fromStdString(systemLanguage())).language();
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language).toStdString();
}

std::string Device::NativeLanguageName(const std::string& code) {
    const QLocale locale(QString::fromStdString(code));
    if (locale.language() == QLocale::C)
        return code;
    // Many regions qualify the name ("American English"); the shortest is the language's own.
    QString name = locale.nativeLanguageName();
    // The script is held fixed, so names in another script do not compete on length. An empty name
    // would win as the shortest, so it is skipped.
    for (const QLocale& region : QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory))
        if (const QString other = region.nativeLanguageName(); !other.isEmpty() && other.size() < name.size())
            name = other;
    // Capitalised by the language's own rules: "français" becomes "Français".
    return (locale.toUpper(name.left(1)) + name.mid(1)).toStdString();
}

DateTime Device::UtcNow() {
    // With a start of 12:00:00 and a frame loop at 3 s when Configure ran and 8.5 s now, the
    // result is 12:00:05.5. Testing the pointer directly, not through Current(), lets the clock be
    // read before Configure.
    if (configured && configured->options.now)
        return DateTime(configured->options.now->ticks(), DateTimeKind::Utc) +
               TimeSpan::FromSeconds(FrameLoop::realTime() - configured->realTimeAtStart);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

std::string Device::FormatShortDate(DateTime date) {
    const QLocale locale(QString::fromStdString(systemLanguage()));
    return locale.toString(QDate(date.year(), date.month(), date.day()), QLocale::ShortFormat).toStdString();
}

std::string Device::FormatShortDateAndTime(DateTime date) {
    const QLocale locale(QString::fromStdString(systemLanguage()));
    const QTime time(date.timeOfDay().hours(), date.timeOfDay().minutes());
    return FormatShortDate(date) + " " + locale.toString(time, QLocale::ShortFormat).toStdString();
}

std::string Device::Setting(std::string_view name) {
    // A variable that is set but empty still counts: it returns empty text and the file is not
    // read.
    if (const char* value = std::getenv(fmt::format("MOONVALE_{}", name).c_str()))
        return value;
    const QSettings file(QString::fromStdString(homePath() / "settings.ini"), QSettings::IniFormat);
    return file.value(QString::fromUtf8(name.data(), std::ssize(name))).toString().toStdString();
}

namespace {

// No value means that the system's keyboard is asked; true or false means an emulated one, shown
// or hidden. It lies outside State, so Configure does not reset it.
std::optional<bool> emulatedKeyboard;

}  // namespace

bool Device::hasOnScreenKeyboard() {
    if (emulatedKeyboard)
        return true;
    // This is the platform Qt runs on, not the one in the options, so a desktop posing as Android
    // reports no keyboard.
    const auto system = QGuiApplication::platformName();
    return system == "android" || system == "ios";
}

bool Device::isOnScreenKeyboardVisible() {
    return emulatedKeyboard ? *emulatedKeyboard : QGuiApplication::inputMethod()->isVisible();
}

void Device::EmulateOnScreenKeyboard(std::optional<bool> isVisible) { emulatedKeyboard = isVisible; }

void Device::CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool Device::OpenUrl(const std::string& url) {
    // Listeners hear of the link before the outcome is known, and also when nothing takes it.
    urlOpened().Emit(url);
    const auto& options = Current().options;
    const bool isTaken = options.interactive
                             ? QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))
                             : std::ranges::none_of(options.unansweredLinks, [&](const std::string& kind) {
                                   // With "mailto" listed, a link starting with "mailto:" is
                                   // refused and one starting with "https:" counts as taken.
                                   return url.starts_with(kind + ":");
                               });
    if (!isTaken)
        EngineLog::Warning("No application could open a link");
    return isTaken;
}

Signal<const std::string&>& Device::urlOpened() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace moonvale
