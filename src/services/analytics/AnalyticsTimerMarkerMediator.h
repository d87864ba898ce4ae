/*
 * Declares a mediator that times named steps, and the notification that carries each result. A
 * caller starts a marker and later completes it under the same name; the elapsed time then goes
 * out on OnTimerMarkerCompleted. Running markers share one map keyed by name, so two overlapping
 * runs of one name cannot be timed apart.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/hub/Mediator.h"

namespace moonvale {

// Shared names let the start and the completion of a step use the same text from different places.
// If the texts differed, the marker would stay running.
struct AnalyticsTimerMarkerEvents {
    static constexpr std::string_view LoadFirstLauch = "LOAD_FIRST_LAUNCH";
    static constexpr std::string_view LoadLobbyNormalLaunch = "LOAD_LOBBY_NORMAL_LAUNCH";
    static constexpr std::string_view LobbyLoadAfterExitFromChapter = "LOAD_LOBBY_AFTER_EXIT_FROM_CHAPTER";
    static constexpr std::string_view DeviceIdInitializationEvent = "INITIALIZE_DEVICE_ID_EVENT";
    static constexpr std::string_view LobbyInitializationEvent = "LOBBY_INITIALIZATION_EVENT";
    static constexpr std::string_view LobbySynchronizeIfNeededEvent = "LOBBY_SYNCHRONIZE_IF_NEEDED_EVENT";
    static constexpr std::string_view LobbyLoadBundleAndInitialBookListEvent =
        "LOBBY_LOAD_BUNDLE_AND_INITIAL_BOOK_LIST_EVENT";
    static constexpr std::string_view LobbyLoadBooksToLobbyEvent = "LOAD_BOOKS_TO_LOBBY_EVENT";
    static constexpr std::string_view BookLoadingEvent = "BOOK_LOADING_EVENT";
    static constexpr std::string_view TrelkInitialized = "Trelk_INITIALIZED";
    static constexpr std::string_view BackendServicesInitialized = "BACKEND_SERVICES_INITIALIZED";
    static constexpr std::string_view SocialSdkInitialized = "SOCIAL_SDK_INITIALIZED";
};

struct AnalyticsTimerMarkerVO {
    using Params = std::vector<std::pair<std::string, std::string>>;

    std::string name;
    /// Seconds of real time from start to completion.
    float time = 0;
    Params customParams;
};

inline constexpr Topic<AnalyticsTimerMarkerVO> OnTimerMarkerCompleted{"OnTimerMarkerCompleted"};

/// Measures how long named loading steps take.
class AnalyticsTimerMarkerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "AnalyticsTimerMarkerMediator";

    explicit AnalyticsTimerMarkerMediator(Facade& facade) : Mediator(facade, Name) {}

    /// Starts the marker; one that is running starts again.
    void RegisterMarker(std::string_view name, AnalyticsTimerMarkerVO::Params customParams = {});
    // A name that is not running is logged as an error and sends nothing;
    // CompleteMarkerIfRegistered is for callers where that is a normal case.
    void CompleteMarker(std::string_view name);
    void CompleteMarkerIfRegistered(std::string_view name);
    bool IsMarkerRegistered(std::string_view name) const { return markers_.contains(name); }
    /// Drops the marker, if it is running, without announcing it.
    void RemoveMarker(std::string_view name) { markers_.erase(std::string(name)); }

private:
    // The start stays a double and the difference is narrowed to float only after the subtraction,
    // so short steps keep their precision even when the clock has run for long.
    struct MarkerState {
        double registered;
        AnalyticsTimerMarkerVO::Params customParams;
    };

    NameMap<MarkerState> markers_;
};
inline constexpr Accessor<AnalyticsTimerMarkerMediator> GetAnalyticsTimerMarkerMediator;

}  // namespace moonvale
