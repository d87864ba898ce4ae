#pragma once

#include "backend/content/Manifests.h"
#include "frame/windows/CommonClosableWindow.h"
#include "frame/windows/widgets/ImageAlphaSplit.h"
#include "story/audio/AudioCallPlayer.h"
#include "story/audio/AudioSourcePlayer.h"
#include "story/engine/StoryCommand.h"

namespace moonvale {

/// The screen of a phone call: first it rings, and once it is accepted it holds the call's player.
class UIAudioCallWindow final : public UIWindow {
public:
    using UIWindow::UIWindow;

    /// A price of 0 hides the price and the balance.
    void SetCallState(std::string_view characterName, const Sprite& sprite, const Sprite& alpha, int price);
    void SetPlayState();
    bool IsPlayState() const { return isPlayState_; }
    void DiamondsAnimation(bool show) const;
    void RefreshCurrentDiamonds(int value) const { Text(diamondsButton).SetText(std::to_string(value)); }
    /// What is being said, under the caller's name while the call plays.
    void ShowCaption(std::string_view text);

    CommonClosableWindow& closableWindow = Add<CommonClosableWindow>(node);
    AudioCallPlayer& player = Add<AudioCallPlayer>(Find("player"));
    const Button diamondsButton = Find<Button>("diamonds");
    const Button rejectButton = Find<Button>("reject");
    const Button acceptButton = Find<Button>("accept");
    /// The ringtone.
    const AudioClipPtr& callAudioClip();

private:
    void SetRejectButtonPositionX(float x, bool withAnimation) const;

    const ImageAlphaSplit characterImage_ = Find<ImageAlphaSplit>("portrait");
    const Text characterNameText_ = Find<Text>("name");
    const Node acceptButtonPriceContainer_ = Find("price");
    const Text caption_ = Find<Text>("caption");
    std::string shownCaption_;
    AudioClipPtr callAudioClip_;
    bool isPlayState_ = false;
};

/// Rings over the fading music, charges for a call once in each chapter, shows what is said as it plays, and hands
/// back to the story on closing or, soon after, when the call has run out by itself.
class UIAudioCallWindowMediator final : public WindowMediator<UIAudioCallWindow> {
public:
    static constexpr std::string_view Name = "UIAudioCallWindowMediator";
    static constexpr std::string_view Resource = "UIAudioCallWindow";

    UIAudioCallWindowMediator(Facade& facade, std::shared_ptr<UIAudioCallWindow> view);
    void OnRemove() override;

    void Show(std::string bundleName, const std::string& characterName, int price);
    /// Declines the call, or hangs up.
    void Close(Callback onComplete = {}) override;

private:
    /// Taps count only between the two slides, so that one meant for the dialogue neither buys nor declines.
    enum class Phase { SlidingIn, Open, Closed };

    void OnAcceptButtonClick();
    bool TryPay();
    void RefreshCurrentDiamonds() const;
    void SendVoiceLineEvent(std::string eventName) const;

    const std::shared_ptr<AudioSourcePlayer> musicPlayer_;
    const std::shared_ptr<AudioSourcePlayer> audioCallsPlayer_;
    std::string bundleName_;
    CallCaptions captions_;
    /// The price on show: 0 for a call that was bought before.
    int discountedPrice_ = 0;
    std::function<bool()> useDiscount_;
    bool alreadyBought_ = false;
    Phase phase_ = Phase::Closed;
};
inline constexpr Accessor<UIAudioCallWindowMediator> GetUIAudioCallWindowMediator;

/// The story goes on when the call's window has closed.
class AudioCallCommand final : public StoryCommand<AudioCallCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const AudioCallCmdDataVO& data) override;
};

}  // namespace moonvale
