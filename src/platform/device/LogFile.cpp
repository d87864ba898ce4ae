#include "platform/device/LogFile.h"

#include <fstream>

#include "platform/device/Device.h"

namespace moonvale {

void LogFile::Append(std::string_view line) const noexcept {
    AppendVerbatim(Device::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fff ").append(line));
}

void LogFile::AppendVerbatim(std::string_view line) const noexcept {
    constexpr std::uintmax_t LargestSize = 2 << 20;
    try {
        const auto path = Device::logsPath() / name_;
        std::filesystem::create_directories(path.parent_path());
        if (std::filesystem::exists(path) && std::filesystem::file_size(path) > LargestSize)
            std::filesystem::rename(path, path.string() + ".1");
        std::ofstream(path, std::ios::app) << line << '\n';
    } catch (const std::exception&) {
        return;  // There is nowhere left to report it.
    }
}

}  // namespace moonvale
