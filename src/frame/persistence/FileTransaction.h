#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace moonvale {

/// While one exists, the writes and deletions of state files are held back. They then reach the disk together, so that
/// a kill leaves all of them or none: never a price paid without the thing bought. Reads see what is held back.
/// Transactions nest, and the outermost one writes. None may live across a `co_await`.
class FileTransaction {
public:
    FileTransaction();
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    /// Completes the transaction that the last run was killed in. Call it before any state file is read.
    static void FinishInterrupted();

private:
    friend class FileHandling;

    /// The new content of each file; none for one that is deleted.
    using Changes = std::map<std::filesystem::path, std::optional<std::string>>;

    /// Null while there is no transaction.
    static inline Changes* heldBack_ = nullptr;

    Changes changes_;
};

}  // namespace moonvale
