/*
 * Turns records into text and back, and carries each change of a state file into the open
 * transaction or to the disk. A write goes from SaveJson through Change to FileTransaction, which
 * comes back to ChangeNow when the change may reach the disk. LoadJson asks FileTransaction first,
 * so a read sees changes that are not yet written.
 */
#include "frame/persistence/FileHandling.h"

#include <fmt/format.h>

#include <set>

#include "frame/common/Tolva.h"
#include "frame/persistence/FileTransaction.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/sdk/CrashReporter.h"

namespace moonvale {
namespace {

// Never goes down: a caller compares the count before and after its own work.
int failures = 0;
std::function<void(const std::filesystem::path&)> beforeDiskChange;
std::set<std::filesystem::path> keptAside;

bool ReportFailureOf(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& failure) {
        ++failures;
        Tolva::LogError(failure.what());
        CrashReporter::LogException(failure);
        return false;
    }
}

/// Never overwrites an earlier damaged file: each may be all that is left of a player's progress.
void KeepAside(const std::filesystem::path& path) {
    // For "save" the names tried are "save.damaged", "save.damaged2", "save.damaged3" and so on.
    auto aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    // A rename that throws leaves the path unmarked in keptAside.
    std::filesystem::rename(path, aside);
    keptAside.insert(path);
}

}  // namespace

void FileHandling::SaveJson(const std::filesystem::path& path, const Json& json, bool encode, bool prettyPrint) {
    const auto text = DumpJson(json, prettyPrint);
    CreateDirectoryIfDoesntExistAndWriteAllText(path, encode ? Base64Encode(text) : text);
}

void FileHandling::LoadJson(const std::filesystem::path& path, bool decode,
                            const std::function<void(const Json&)>& read) {
    // Null means that no change is pending, so the disk decides. A pointer to an empty optional is
    // a pending deletion: the file counts as missing even while it is still on the disk.
    const auto* unwritten = FileTransaction::Unwritten(path);
    if (std::error_code ignored; unwritten ? !*unwritten : !std::filesystem::exists(path, ignored))
        return;
    try {
        const auto text = unwritten ? **unwritten : ReadFile(path);
        const auto json = ParseJson(decode ? Base64Decode(text) : text);
        if (json.is_null())
            throw JsonShapeError("It holds no record");
        // Runs inside the try, so that a record of the wrong shape gets the file kept aside too.
        read(json);
    } catch (const std::exception& failure) {
        Tolva::LogError(
            fmt::format("The file {} is damaged and is kept aside: {}", path.filename().string(), failure.what()));
        CrashReporter::LogException(failure);
        ReportFailureOf([&] { KeepAside(path); });
    }
}

void FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(const std::filesystem::path& filename,
                                                               std::string_view contents) {
    Change(filename, std::string(contents));
}

void FileHandling::DeleteFileIfExists(const std::filesystem::path& path) { Change(path, std::nullopt); }

void FileHandling::Change(const std::filesystem::path& path, std::optional<std::string> content) {
    if (auto* held = FileTransaction::heldBack_)
        (*held)[path] = std::move(content);
    else
        FileTransaction::Commit({{path, std::move(content)}});
}

bool FileHandling::ChangeNow(const std::filesystem::path& path, const std::optional<std::string>& content) {
    // The change is dropped but counts as done, so that no transaction waits for it or is undone.
    if (Device::isPersistentDataErased())
        return true;
    return ReportFailureOf([&] {
        if (beforeDiskChange)
            beforeDiskChange(path);
        // Removing a file that does not exist is no failure, so a journal can repeat its
        // deletions.
        if (content)
            WriteFileAtomically(path, *content);
        else
            std::filesystem::remove(path);
    });
}

void FileHandling::SetBeforeDiskChange(std::function<void(const std::filesystem::path&)> check) {
    beforeDiskChange = std::move(check);
}

int FileHandling::failureCount() { return failures; }

bool FileHandling::WasKeptAside(const std::filesystem::path& path) { return keptAside.contains(path); }

void FileHandling::ForgetKeptAside(const std::filesystem::path& path) { keptAside.erase(path); }

// With a limit of 10, "/data/game/save.json" keeps its root "/" and its last 9 characters:
// "/...save.json". A root longer than the limit leaves no tail, as std::min keeps the unsigned
// difference from wrapping.
std::string FileHandling::TrimPath(const std::string& path, std::size_t maxSymbols) {
    if (path.size() <= maxSymbols)
        return path;
    const auto root = std::filesystem::path(path).root_path().string();
    return root + "..." + path.substr(path.size() - (maxSymbols - std::min(maxSymbols, root.size())));
}

}  // namespace moonvale
