/*
 * Answers publisher requests from the device itself: saved preferences, the device's id, the
 * catalogue passed in and a consent dialog over the scene. Results are handed to FrameLoop::Post
 * instead of being called directly, except for the dialog's answers, which run from the button's
 * click. Start and SetUserId leave the state that CheckIntegration reports, while consent and the
 * CCPA choice live in Preferences.
 */
#include "platform/sdk/LocalPublisherSdk.h"

#include <fmt/format.h>

#include <QString>
#include <cmath>

#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/packages/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"

namespace moonvale {
namespace {

std::string LoadAgreement(std::string_view file) {
    auto text = QString::fromStdString(Resources::LoadText(file).value_or(""));
    // The order matters. simplified() turns each run of whitespace, line ends included, into one
    // space, so the break tags alone decide where lines end. A tag that ended a source line is
    // then followed by a space, which the first replacement removes so that the next line does not
    // start with it.
    return text.simplified().replace("<br> ", "<br>").replace("<br>", "\n").toStdString();
}

constexpr std::string_view CcpaKey = "PublisherCcpaPreference";

class ConsentDialog final : public Component {
public:
    ConsentDialog(Node dialog, std::string_view agreement, const std::function<void(bool)>& answered)
        : Component(std::move(dialog)) {
        Find("shading").SetAlpha(0.8F);
        Find<Text>("agreement").SetText(agreement);
        for (const auto& [name, answer] : {std::pair{"Accept", true}, {"Decline", false}})
            Listen(Find<Button>(name).clicked(), [this, answered, answer] {
                node.Destroy();
                answered(answer);
            });
    }
};

}  // namespace

void LocalPublisherSdk::RequestConsent(const ConsentSettings& settings, std::function<void(bool)> accepted,
                                       std::function<void()> failed) {
    // The flag passed on is the advertising setting, not the player's answer. It is copied here
    // because `settings` is only a reference and the dialog answers later.
    const auto accept = [accepted = std::move(accepted), advertising = settings.withAdvertising] {
        accepted(advertising);
    };
    // Only an acceptance is stored, so a player who declined sees the dialog again at the next
    // request.
    if (Preferences::GetInt(ConsentKey) == 1)
        return FrameLoop::Post(accept);

    Component::Attach<ConsentDialog>(Node::Instantiate("Consent", Scene::overlay()),
                                     LoadAgreement(settings.privacyAgreementFile),
                                     [accept, failed = std::move(failed)](bool isAccepted) {
                                         if (!isAccepted)
                                             return failed();
                                         Preferences::SetInt(ConsentKey, 1);
                                         accept();
                                     });
}

void LocalPublisherSdk::Start(const PublisherServiceSettings& settings) {
    // The report shows only whether a secret is present, never its text.
    const auto presence = [](const std::string& secret) { return secret.empty() ? "not set" : "set"; };
    startReport_ = fmt::format("Application {} started\nApplication secret: {}\nAttribution key: {}", settings.appId,
                               presence(settings.appSecret), presence(settings.attributionDeveloperKey));
}

void LocalPublisherSdk::RequestOpenUDID(std::function<void(const std::string&)> received) {
    FrameLoop::Post([received = std::move(received)] { received(Device::uniqueIdentifier()); });
}

void LocalPublisherSdk::RequestProducts(std::span<const StoreProduct> catalogue,
                                        std::function<void(std::vector<BankProductInfo>)> received) {
    std::vector<BankProductInfo> products;
    // Rounding to whole cents first removes the float's error before scaling to micros: 4.99 gives
    // 499 cents, then 4'990'000 micros, in step with the text "$4.99".
    for (const auto& product : catalogue)
        products.push_back({std::string(product.sku), fmt::format("${:.2f}", product.price),
                            std::llround(product.price * 100) * 10'000, "USD"});
    FrameLoop::Post([received = std::move(received), products = std::move(products)] { received(products); });
}

int LocalPublisherSdk::ccpaPreference() const { return Preferences::GetInt(CcpaKey); }

void LocalPublisherSdk::SetCcpaPreference(int preference) { Preferences::SetInt(CcpaKey, preference); }

void LocalPublisherSdk::CheckIntegration(std::function<void(const std::string&)> finished) {
    // The report is composed now, so a login between this call and the callback does not show in
    // it.
    const auto report = fmt::format("{}\nUser: {}", startReport_, userId_.empty() ? "not logged in" : "logged in");
    FrameLoop::Post([finished = std::move(finished), report] { finished(report); });
}

}  // namespace moonvale
