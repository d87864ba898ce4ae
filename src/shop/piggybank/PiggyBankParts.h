#pragma once

#include "frame/hub/AppTopics.h"
#include "frame/windows/DialogWindow.h"
#include "platform/scene/Widgets.h"
#include "shop/piggybank/PiggyBankProxy.h"

namespace moonvale {

/// The bank's contents as a bar, with a marker at each checkpoint.
class PromoCustomProgressBar final : public Component {
public:
    using Component::Component;

    void SetData(int current, const PiggyBankConfigVO& config) const;

private:
    const Text value_ = Find<Text>("value");
    const Slider fill_ = Find<Slider>("fill");
    const std::vector<Node> checkpoints_ = Find("checkpointRoot").children();
};

/// The drawing of the bank, empty or with diamonds in it.
class ImageSwitcher : public Image {
public:
    using Image::Image;

    void SetSprite(int diamonds) const { SetSource(diamonds <= 0 ? "piggy-bank" : "piggy-bank-filled"); }
};

/// A window with the bank's progress and the days it has left.
class PiggyBankProgressWindow : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    void ShowProgress(const PiggyBankProxy& bank) const;
    void SetDaysLeft(int days) const;

private:
    PromoCustomProgressBar& progressBar_ = Add<PromoCustomProgressBar>(Find("progressBar"));
    const Text timerText_ = Find<Text>("timerText");
};

/// The mediator of such a window. It removes itself when the days run out while the window shows.
template <std::derived_from<PiggyBankProgressWindow> T>
class PiggyBankProgressMediator : public DialogMediator<T> {
public:
    PiggyBankProgressMediator(Facade& facade, std::string_view name, std::shared_ptr<T> view)
        : DialogMediator<T>(facade, name, std::move(view)) {
        this->Observe(OneSecondHasPassed, [this] {
            if (this->window->node.active())
                UpdateTimer();
        });
    }

protected:
    void ShowWithProgress(Callback onShown = {}) {
        this->window->ShowProgress(*bank);
        this->ShowDialog(std::move(onShown));
        UpdateTimer();
    }

    const Checked<PiggyBankProxy> bank = GetPiggyBankProxy(this->facade);

private:
    void UpdateTimer() {
        if (const int days = bank->GetDaysLeft(); days > 0)
            this->window->SetDaysLeft(days);
        else
            this->facade.RemoveMediator(this->mediatorName());
    }
};

}  // namespace moonvale
