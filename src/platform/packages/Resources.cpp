/*
 * Reads texts by name from the "resources" folder of the library, which is the folder last set or
 * else one found from the program's place.
 */
#include "platform/packages/Resources.h"

#include <QCoreApplication>

#include "platform/device/Files.h"
#include "platform/packages/PackageName.h"

namespace moonvale {
namespace {

std::filesystem::path chosenLibrary;

}  // namespace

void Resources::SetLibraryPath(const std::filesystem::path& folder) { chosenLibrary = folder; }

std::filesystem::path Resources::libraryPath() {
    if (!chosenLibrary.empty())
        return chosenLibrary;
    // A program in /opt/app/bin gets /opt/app/content.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "content";
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto file = libraryPath() / "resources" / name;
    // The name is checked first, so a malformed one never reaches the disk.
    if (!IsPackageName(name) || !is_regular_file(file))
        return std::nullopt;
    return ReadFile(file);
}

}  // namespace moonvale
