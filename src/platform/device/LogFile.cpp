/*
 * Appends lines to a log file, opening it afresh for each one, and sets an overgrown file aside
 * first. The folder and the erased flag come from Device, so Device::Configure has to run before
 * the first line.
 */
#include "platform/device/LogFile.h"

#include <fstream>

#include "platform/device/Device.h"

namespace moonvale {

void LogFile::Append(std::string_view line) const noexcept {
    AppendVerbatim(Device::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fff ").append(line));
}

void LogFile::AppendVerbatim(std::string_view line) const noexcept {
    constexpr std::uintmax_t LargestSize = 2 << 20;
    if (Device::isPersistentDataErased())
        return;
    try {
        const auto path = Device::logsPath() / name_;
        std::filesystem::create_directories(path.parent_path());
        // Above 2,097,152 bytes the file becomes ".1" and replaces the previous one, so a log
        // keeps at most one older file.
        if (std::filesystem::exists(path) && std::filesystem::file_size(path) > LargestSize)
            std::filesystem::rename(path, path.string() + ".1");
        std::ofstream(path, std::ios::app) << line << '\n';
    } catch (const std::exception&) {
        return;  // There is nowhere left to report it.
    }
}

void LogFile::EraseAll() {
    const auto folder = Device::logsPath();
    // Only logs listed in Names are removed, so a new log has to be added there.
    for (const std::string_view name : Names)
        for (const auto& path : {folder / name, folder / (std::string(name) + ".1")})
            std::filesystem::remove(path);
    if (std::error_code ignored; std::filesystem::is_empty(folder, ignored))
        std::filesystem::remove(folder, ignored);
}

}  // namespace moonvale
