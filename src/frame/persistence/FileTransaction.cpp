#include "frame/persistence/FileTransaction.h"

#include "frame/persistence/FileHandling.h"
#include "platform/device/Device.h"

namespace moonvale {
namespace {

struct Change {
    /// Within the data folder.
    std::string file;
    std::optional<std::string> content;
};
BOOST_DESCRIBE_STRUCT(Change, (), (file, content))

struct Journal {
    std::vector<Change> changes;
};
BOOST_DESCRIBE_STRUCT(Journal, (), (changes))

std::filesystem::path JournalPath() { return Device::persistentDataPath() / "transaction"; }

void Apply(const Journal& journal) {
    for (const auto& [file, content] : journal.changes) {
        const auto path = Device::persistentDataPath() / file;
        if (content)
            FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(path, *content);
        else
            FileHandling::DeleteFileIfExists(path);
    }
    // Even after a failed write: replayed at the next start, the journal would undo whatever was saved since.
    FileHandling::DeleteFileIfExists(JournalPath());
}

}  // namespace

FileTransaction::FileTransaction() {
    if (!heldBack_)
        heldBack_ = &changes_;
}

FileTransaction::~FileTransaction() {
    if (heldBack_ != &changes_)
        return;
    heldBack_ = nullptr;

    Journal journal;
    for (auto& [path, content] : changes_)
        journal.changes.push_back({path.lexically_relative(Device::persistentDataPath()), std::move(content)});
    if (journal.changes.size() > 1)
        FileHandling::SaveObjectToFile(JournalPath(), journal, false);
    Apply(journal);
}

void FileTransaction::FinishInterrupted() {
    if (const auto journal = FileHandling::CreateObjectFromFileIfExists<Journal>(JournalPath(), std::nullopt, false))
        Apply(*journal);
}

}  // namespace moonvale
