#pragma once

#include "cloudsave/SaveServiceRecords.h"
#include "frame/persistence/StorageFileProxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Builds state maps from the local files, and writes a received state back into them.
class GameStateProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "GameStateManagerProxy";

    /// Finishes an apply that was cut short, so the synced proxies and the metadata must be registered already.
    explicit GameStateProxy(Facade& facade);

    /// Reads which books are synchronised. Throws when their package cannot be had, but not when it is unreadable.
    Task<> UpdateBooksToSynchronizeProgressAsync();
    /// Without the list, a full state would lack every book, and must neither be uploaded nor applied.
    bool knowsBooks() const { return books_.has_value(); }

    OrvPublicPlayerState BuildCommonGameState() const;
    static OrvPublicPlayerState BuildBookState(const std::string& bookId);
    OrvPublicPlayerState BuildFullGameState() const;
    /// The common part and the entry of one book, or of none for an empty id.
    OrvPublicPlayerState BuildPartitalGameState(const std::string& bookId) const;
    OrvPublicPlayerState BuildStateMetadata() const;

    /// Replaces the local progress, its state id and its date. Throws `JsonError`, having changed nothing, when a
    /// book's entry is unreadable; and `std::runtime_error` when the files cannot be written.
    void ApplyState(const OrvRestLongUserState& state);
    /// While this holds, the files are a mixture of two states.
    bool hasUnfinishedApply() const { return hasUnfinishedApply_; }
    /// Throws when the files still cannot be written.
    void FinishInterruptedApply();

    /// Puts back, from a state that the service holds, each record and each book whose file was found damaged: what
    /// the device holds in their place are defaults, not progress. Whatever `known` lacks stays as it is, and is no
    /// longer counted as damaged. Says whether anything was put back.
    bool RestoreDamagedFrom(const OrvPublicPlayerState& known);
    /// Whether a record or a book still waits to be put back.
    bool HasDamaged() const;

    /// The player's data export, a line for each entry.
    std::string GetGDPRData() const;

private:
    struct Journal;

    std::vector<std::shared_ptr<IStorageFileProxy>> RuntimeFileProxiesToSync() const;
    std::vector<RecordRef> SyncedRecords() const;
    std::vector<std::string> books() const { return books_.value_or(std::vector<std::string>()); }

    void Replay(const Journal& journal);
    void ClearLocalState(const Journal& journal) const;
    void WriteStateToLocalFiles(const Journal& journal) const;

    std::optional<std::vector<std::string>> books_;
    bool hasUnfinishedApply_ = false;
};

inline constexpr Accessor<GameStateProxy> GetGameStateProxy;

}  // namespace moonvale
