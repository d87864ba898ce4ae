#pragma once

#include <map>

#include "frame/common/SimpleSemaphore.h"
#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/LobbyBookProxies.h"

namespace moonvale {

/// Gives the lobby's books their pictures, the book played last first. Pictures are kept until the language changes.
/// A new run cancels the downloads of the one before and waits for it to end.
class LoadBookCoversCommand final : public Command<LoadBookCovers> {
public:
    static constexpr std::string_view LoadingTimeMarker = "LOBBY_LOADING_COVERS";

    using Command::Command;

    void Execute(const Notification&) override { Run(); }

private:
    struct Covers {
        Sprite horizontal;
        Sprite loading;
    };

    Task<> Run();
    void ClearCoversCache();
    void BuildBatch();
    Task<> OpenBundleAndSetBookCovers(std::string coversBundleName);
    void SetCovers(const LobbyBook& book, const Covers& covers) const;

    std::map<std::string, Covers> coversCache_;
    std::map<std::string, LobbyBook> booksForBundles_;
    std::vector<std::string> batchLoadBundles_;
    std::string currentLanguage_;
    SimpleSemaphore semaphore_;
    std::int64_t lastCoverFrame_ = -1;
};

}  // namespace moonvale
