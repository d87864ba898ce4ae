/*
 * Fades the panel in, and on a genre's tap fades it out before sending the book id, which is the
 * name of the tapped node.
 */
#include "lobby/books/FirstLandingBookChoicePanel.h"

#include "lobby/LobbyTopics.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float FadeDuration = 0.3F;

}  // namespace

FirstLandingBookChoicePanel::FirstLandingBookChoicePanel(Node panel) : UIWindow(std::move(panel)) {
    node.SetAlpha(0);
    for (const auto& genre : Find("genres").children())
        Listen(Button(genre).clicked(), [this, bookId = genre.name()] { OnGenrePressed(bookId); });
}

void FirstLandingBookChoicePanel::FadeIn() const { tween::Fade(node, 1, FadeDuration); }

void FirstLandingBookChoicePanel::OnGenrePressed(const std::string& bookId) const {
    // Comes before the fade, so a second tap during its 0.3 seconds cannot send another choice.
    node.SetInteractable(false);
    tween::Fade(node, 0, FadeDuration).OnComplete([panel = node, bookId] {
        panel.SetActive(false);
        Facade::GetInstance().SendNotification(FirstLandingBookChosen, bookId);
    });
}

}  // namespace moonvale
