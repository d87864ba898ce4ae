#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "frame/hub/Proxy.h"
#include "lobby/LobbyTopics.h"

namespace moonvale {

struct CurrentSplashLoadingProgressVO {
    bool isTrelkInitialized = false;
    bool isTrelkLoggedIn = false;
    bool isStoreDataLoaded = false;
    bool areLobbyBooksLoaded = false;
    bool hasWaitedForABit = false;
    bool isSaleInfoDataLoaded = false;
    /// The book that was open when the game restarted itself; empty for none.
    std::string pendingBookId;
};

/// The six things that the splash waits for. Every setter announces itself, whether or not it changed anything.
class CurrentSplashLoadingProgressProxy final : public DataProxy<CurrentSplashLoadingProgressVO> {
public:
    static constexpr std::string_view Name = "CurrentSplashLoadingProgressProxy";

    explicit CurrentSplashLoadingProgressProxy(Facade& facade) : DataProxy(facade, Name) {}

    const CurrentSplashLoadingProgressVO& progress() const { return data; }

    void SetTrelkInitialzed(bool value) { Set(data.isTrelkInitialized, value); }
    void SetTrelkLoggedIn(bool value) { Set(data.isTrelkLoggedIn, value); }
    void SetStoreDataLoaded(bool value) { Set(data.isStoreDataLoaded, value); }
    void SetLobbyBookArtsLoaded(bool value) { Set(data.areLobbyBooksLoaded, value); }
    void SetWaitedForABit(bool value) { Set(data.hasWaitedForABit, value); }
    void SetSaleInfoDataLoaded(bool value) { Set(data.isSaleInfoDataLoaded, value); }
    void Reset() { Set(data, {}); }

    const std::string& GetPendingBook() const { return data.pendingBookId; }
    void SetPendingBook(std::string id) { data.pendingBookId = std::move(id); }

    /// The share of the flags that are set, from 0 to 1.
    float GetRelativeProgress() const {
        const std::array flags{data.isTrelkInitialized,  data.isTrelkLoggedIn,  data.isStoreDataLoaded,
                               data.areLobbyBooksLoaded, data.hasWaitedForABit, data.isSaleInfoDataLoaded};
        return static_cast<float>(std::ranges::count(flags, true)) / flags.size();
    }

private:
    template <class T>
    void Set(T& field, const T& value) {
        field = value;
        SendNotification(LoadingProgressChanged);
    }
};
inline constexpr Accessor<CurrentSplashLoadingProgressProxy> GetCurrentSplashLoadingProgressProxy;

}  // namespace moonvale
