#pragma once

#include <string>

#include "frame/hub/Notification.h"

namespace moonvale {

enum class CardWindowMode { Story, Preview, Collection };

struct CardWindowVO {
    std::string cardId;
    CardWindowMode mode = CardWindowMode::Story;
    /// For analytics: "story", "preview" or "collections".
    std::string source;
    std::string bookFullId;
    int chapterNumber = 0;
};

struct CardCollectionWindowVO {
    std::string source;
    std::string bookFullId;
    int chapterNumber = 0;
};

inline constexpr Topic<CardWindowVO> OpenCardWindow{"OpenCardWindow"};
inline constexpr Topic<CardCollectionWindowVO> OpenCardCollectionWindow{"CardCollectionWindowMediator"};
/// The player wants to collect a card; the body is its id.
inline constexpr Topic<std::string> OpenCardNotification{"OpenCardNotification"};
inline constexpr Topic<std::string> CardOpenedNotification{"CardOpenedNotification"};

}  // namespace moonvale
