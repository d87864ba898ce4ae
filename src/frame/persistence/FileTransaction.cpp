/*
 * Holds changes to state files in memory while a transaction exists and writes them as one set
 * when the outermost one ends. The static heldBack_ points at the outermost object's changes, and
 * nested transactions add to that same map. Commit writes a lone change directly and puts a larger
 * set into waiting_; TryWriteWaiting then writes a journal, the files, and last deletes the
 * journal. When Commit fails, Finish takes the set out of waiting_ again and runs the restores.
 */
#include "frame/persistence/FileTransaction.h"

#include <exception>

#include "frame/common/Tolva.h"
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

/// What a transaction changes, written before any of it, so that the next start can complete it.
struct Journal {
    std::vector<Change> changes;
};
BOOST_DESCRIBE_STRUCT(Journal, (), (changes))

std::filesystem::path JournalPath() { return Device::persistentDataPath() / "transaction"; }

}  // namespace

// The number of exceptions in flight is kept as a baseline: a transaction begun by a destructor
// during unwinding starts at 1, and only 2 or more then means that it was abandoned itself.
FileTransaction::FileTransaction() : outer_(innermost_), exceptions_(std::uncaught_exceptions()) {
    if (heldBack_)
        savepoint_ = *heldBack_;
    else
        heldBack_ = &changes_;
    innermost_ = this;
}

FileTransaction::~FileTransaction() {
    innermost_ = outer_;
    if (completed_)
        return;
    const bool abandoned = std::uncaught_exceptions() > exceptions_;
    if (abandoned) {
        if (savepoint_)
            *heldBack_ = std::move(*savepoint_);
        else
            changes_.clear();
    }
    if (heldBack_ == &changes_ && !abandoned) {
        Finish();
        return;
    }
    if (heldBack_ == &changes_) {
        heldBack_ = nullptr;
        Commit(std::move(changes_));
    }
    // A nested transaction that ended well hands its restores outward, since the outer one can
    // still be abandoned.
    if (abandoned)
        Abandon();
    else if (outer_)
        std::ranges::move(restores_, std::back_inserter(outer_->restores_));
}

void FileTransaction::Complete() {
    if (heldBack_ != &changes_ || completed_)
        return;
    // Set before writing, so that the destructor does not finish a second time when this throws.
    completed_ = true;
    if (!Finish())
        throw NotWritten("The changes could not be written to the disk");
}

bool FileTransaction::Finish() {
    heldBack_ = nullptr;
    const Changes waitedBefore = waiting_;
    const bool wasJournalled = journalled_;
    if (Commit(std::move(changes_)))
        return true;
    // Kept only in memory, they would be shown and then lost at the next kill; nothing of them waits either.
    waiting_ = waitedBefore;
    // A journal write that failed left the earlier journal as it was, so the old flag holds again.
    journalled_ = wasJournalled;
    Tolva::LogError("A transaction could not be written to the disk, and was undone");
    Abandon();
    return false;
}

void FileTransaction::OnAbandoned(std::weak_ptr<void> owner, std::function<void()> restore) {
    if (innermost_)
        innermost_->restores_.push_back({std::move(owner), std::move(restore)});
}

void FileTransaction::Abandon() {
    // This runs while an exception unwinds: whatever a restore throws must end here.
    for (const auto& [owner, run] : restores_) {
        // A restore may hold a bare pointer to its owner, as the one of StorageFileProxy does.
        if (owner.expired())
            continue;
        try {
            run();
        } catch (const std::exception& failure) {
            Tolva::LogError(failure.what());
        }
    }
}

bool FileTransaction::Commit(Changes changes) {
    if (changes.empty())
        return true;
    // One atomic write needs no journal. When it fails it is not queued, and the caller learns of
    // it from the result.
    if (waiting_.empty() && changes.size() == 1) {
        const auto& [path, content] = *changes.begin();
        return FileHandling::ChangeNow(path, content);
    }
    for (auto& [path, content] : changes)
        waiting_.insert_or_assign(path, std::move(content));
    // A journal already on the disk lacks the new changes. With a and b waiting and c new, a
    // journal of all three replaces it before a file is touched.
    journalled_ = false;
    return TryWriteWaiting() || journalled_;
}

bool FileTransaction::TryWriteWaiting() {
    if (waiting_.empty())
        return true;
    if (waiting_.size() > 1 && !journalled_) {
        Journal journal;
        for (const auto& [path, content] : waiting_)
            journal.changes.push_back({path.lexically_relative(Device::persistentDataPath()).string(), content});
        journalled_ = FileHandling::ChangeNow(JournalPath(), DumpJson(ToJson(journal, JsonForm::File)));
        if (!journalled_)
            return false;
    }
    // A failure on the second of three files keeps all three in waiting_. The next attempt writes
    // the first again with the same content, which does no harm.
    for (const auto& [path, content] : waiting_)
        if (!FileHandling::ChangeNow(path, content))
            return false;
    // A journal left behind would, at the next start, undo whatever was saved after it.
    if (journalled_ && !FileHandling::ChangeNow(JournalPath(), std::nullopt))
        return false;
    waiting_.clear();
    journalled_ = false;
    return true;
}

// What is held back is looked up first, being newer than what waits. The pointer leads into a map
// and holds only until that entry changes.
const std::optional<std::string>* FileTransaction::Unwritten(const std::filesystem::path& path) {
    if (heldBack_)
        if (const auto held = heldBack_->find(path); held != heldBack_->end())
            return &held->second;
    const auto waiting = waiting_.find(path);
    return waiting == waiting_.end() ? nullptr : &waiting->second;
}

void FileTransaction::FinishInterrupted() {
    // What waited in a process that has ended is gone with it, as after a kill.
    waiting_.clear();
    journalled_ = false;
    const auto journal = FileHandling::CreateObjectFromFileIfExists<Journal>(JournalPath(), std::nullopt, false);
    if (!journal)
        return;
    for (const auto& [file, content] : journal->changes)
        waiting_.insert_or_assign(Device::persistentDataPath() / file, content);
    // The journal just read already holds this set: it is not written again, but is deleted once
    // the files are done.
    journalled_ = true;
    TryWriteWaiting();
}

}  // namespace moonvale
