#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace moonvale {

/// While one exists, the writes and deletions of state files are held back. They then reach the disk together, so that
/// a kill leaves all of them or none: never a price paid without the thing bought. Reads see what is held back.
/// Transactions nest, and the outermost one writes. None may live across a `co_await`.
///
/// One that ends by an exception writes nothing of what was held back since it began, and the state files' records
/// that saved into it are read again, so that memory and disk agree as they did before it. So is one whose changes
/// reach neither the disk nor the journal, as on a full disk: kept only in memory, they would be lost at the next kill.
///
/// The disk takes changes in the order they were made. When a transaction's changes cannot all be written, they wait,
/// and every later change joins them: all of them are tried again at the next write, and nothing later reaches the disk
/// before them.
class FileTransaction {
public:
    /// Thrown by `Complete` when the changes reached neither the disk nor the journal.
    struct NotWritten : std::runtime_error {
        using runtime_error::runtime_error;
    };

    FileTransaction();
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    /// Ends the outermost transaction now, for a caller that must know whether its changes were kept, such as a
    /// purchase: when they were undone, this throws `NotWritten`. Inside another transaction it does nothing: the
    /// outermost one decides.
    void Complete();

    /// Completes the transaction that the last run was killed in. Call it before any state file is read.
    static void FinishInterrupted();

    /// Inside a transaction, `restore` runs if it ends by an exception, unless `owner` has expired by then.
    static void OnAbandoned(std::weak_ptr<void> owner, std::function<void()> restore);

private:
    friend class FileHandling;

    /// The new content of each file; none for one that is deleted.
    using Changes = std::map<std::filesystem::path, std::optional<std::string>>;
    struct Restore {
        std::weak_ptr<void> owner;
        std::function<void()> run;
    };

    /// Writes one change now, or joins it to the changes that wait. Says whether it is on the disk, or in the journal.
    static bool Commit(Changes changes);
    static bool TryWriteWaiting();
    /// What a read sees of a file that is held back or waits: none when it sees the disk.
    static const std::optional<std::string>* Unwritten(const std::filesystem::path& path);

    /// Commits the outermost transaction's changes, and undoes them when they reach neither the disk nor the journal.
    bool Finish();
    void Abandon();

    /// Null while there is no transaction.
    static inline Changes* heldBack_ = nullptr;
    static inline FileTransaction* innermost_ = nullptr;
    static inline Changes waiting_;
    /// Whether the journal on the disk holds exactly `waiting_`.
    static inline bool journalled_ = false;

    Changes changes_;
    FileTransaction* outer_ = nullptr;
    /// What was held back when a nested transaction began.
    std::optional<Changes> savepoint_;
    std::vector<Restore> restores_;
    int exceptions_;
    bool completed_ = false;
};

}  // namespace moonvale
