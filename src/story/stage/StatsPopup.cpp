/*
 * Turns a stat's name into a drawing, hands it to one of two ring popups, and places both by how
 * many are showing.
 */
#include "story/stage/StatsPopup.h"

#include <fmt/format.h>

#include "frame/common/CollectionExtensions.h"

namespace moonvale {
namespace {

struct StatsPopupSprite {
    std::string_view name;
    const char* drawing;
};
constexpr std::array<StatsPopupSprite, 3> StatsPopupSprites{
    {{"Heart", "heart"}, {"Star", "star"}, {"Evil", "stat-evil"}}};

}  // namespace

void StatsPopup::Show(std::string_view imageType, std::string text) {
    const StatsPopupSprite* sprite = GetByName(StatsPopupSprites, imageType);
    if (!sprite)
        return Tolva::LogError(fmt::format("Couldn't find sprite named {}", imageType));
    // The second popup may outlast the first, so it alone decides whether to clear. `Hide` makes
    // `visible` false at once; `isPair` is then false, and the new notice takes the first popup
    // without waiting for the exit.
    if (secondPopup_.visible()) {
        firstPopup_.Hide();
        secondPopup_.Hide();
    }
    const bool isPair = firstPopup_.visible();
    (isPair ? secondPopup_ : firstPopup_).Show(sprite->drawing, std::move(text), true);
    firstPopup_.node.SetPosition(Find(isPair ? "twoPopupsFirstPosition" : "singlePopupPosition").position());
    secondPopup_.node.SetPosition(Find("twoPopupsSecondPosition").position());
}

void StatsPopup::TestShowSingle() { Show("Evil", "Evil"); }

void StatsPopup::TestShowDual() {
    Show("Star", "Star");
    Show("Heart", "Heart");
}

}  // namespace moonvale
