/*
 * Runs the screen of a phone call from ringing to hang-up. AudioCallCommand turns a price tier
 * into a price and calls Show, which prepares the window, starts the ringtone and slides the
 * window in. Accepting looks up the recording, settles the price, and then swaps the ringtone for
 * the recording in the same audio player. That player's time events come back to move the controls
 * and the caption. Close stops the sound, slides the window out and then lets the story go on.
 */
#include "story/audio/UIAudioCallWindow.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/Tolva.h"
#include "frame/persistence/FileTransaction.h"
#include "frame/windows/WindowStack.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/packages/Resources.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/UIShopWindow.h"
#include "shop/offers/InstantPurchaseOfferPanel.h"
#include "shop/offers/MultiOfferProxy.h"
#include "story/audio/AudioMediators.h"
#include "story/economy/DiscountsProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/economy/PriceConverter.h"
#include "story/engine/DisplayNamesMappingProxy.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

constexpr float FadeDuration = 0.3f;
constexpr float MusicFadeOutDuration = 1;
constexpr float MusicFadeInDuration = 2;
constexpr float RingtoneFadeInDuration = 1;
constexpr const char* Ringtone = "sounds/ringtone.ogg";
/// Long enough to read the last words once the voice has stopped.
constexpr float HandBackDelay = 2;

}  // namespace

const AudioClipPtr& UIAudioCallWindow::callAudioClip() {
    // Decoded on first use and kept, so a later call rings without decoding again.
    if (!callAudioClip_)
        callAudioClip_ = AudioClip::Decode(Ringtone, Resources::LoadText(Ringtone).value_or(""));
    return callAudioClip_;
}

// Takes back what SetPlayState changed, because the same window can ring again for another call.
void UIAudioCallWindow::SetCallState(std::string_view characterName, const Sprite& sprite, const Sprite& alpha,
                                     int price) {
    isPlayState_ = false;
    node.Set("isRinging", true);
    characterImage_.SetSprites(sprite, alpha);
    SetText(characterNameText_, characterName);
    // A fade begun by DiamondsAnimation could still be running and would overwrite the alpha set
    // below.
    Tween::KillAll(diamondsButton);
    diamondsButton.SetActive(price != 0);
    diamondsButton.SetAlpha(1);
    acceptButtonPriceContainer_.SetActive(price != 0);
    Text(acceptButtonPriceContainer_).SetText(std::to_string(price));
    player.node.SetAlpha(0);
    player.node.SetBlocksTaps(false);
    // Placed without a tween, as Show calls this before the window slides in.
    SetRejectButtonPositionX(Find("rejectButtonCallStatePosition").position().x, false);
    acceptButton.SetActive(true);
}

void UIAudioCallWindow::ShowCaption(std::string_view text) {
    // Time events ask for the caption again and again while the call plays, so the label is
    // touched only when the words change.
    if (text == shownCaption_)
        return;
    shownCaption_ = text;
    SetText(caption_, text);
}

void UIAudioCallWindow::SetPlayState() {
    // From here on the mediator no longer fades the balance in or out when the window stack
    // changes, and it lets time events through to the controls.
    isPlayState_ = true;
    node.Set("isRinging", false);
    player.SetState(AudioCallPlayer::State::Play);
    DiamondsAnimation(false);
    player.node.SetBlocksTaps(true);
    tween::Fade(player.node, 1, FadeDuration);
    SetRejectButtonPositionX(Find("rejectButtonPlayStatePosition").position().x, true);
    acceptButton.SetActive(false);
}

void UIAudioCallWindow::SetRejectButtonPositionX(float x, bool withAnimation) const {
    if (withAnimation)
        tween::MoveX(rejectButton, x, FadeDuration);
    else
        rejectButton.SetPosition({x, rejectButton.position().y});
}

void UIAudioCallWindow::DiamondsAnimation(bool show) const {
    Tween::KillAll(diamondsButton);
    // Switched at once rather than when the fade ends, so a balance that is fading out no longer
    // opens the shop.
    diamondsButton.SetBlocksTaps(show);
    tween::Fade(diamondsButton, show ? 1 : 0, FadeDuration);
}

UIAudioCallWindowMediator::UIAudioCallWindowMediator(Facade& facade, std::shared_ptr<UIAudioCallWindow> view)
    : WindowMediator(facade, Name, std::move(view)),
      musicPlayer_(GetMusicPlayerMediator(facade)->player),
      audioCallsPlayer_(GetAudioCallsPlayerMediator(facade)->player) {
    // While the call rings, the balance is visible only as long as this window is on top of the
    // stack. Once the call plays, SetPlayState has hidden it and it must stay hidden.
    Observe(ClosableWindowStackChanged, [this] {
        if (phase_ != Phase::Closed && !window->IsPlayState())
            window->DiamondsAnimation(GetCurrentClosableWindowStackProxy(this->facade)->IsTop(*this));
    });
    Observe(DiamondsQuantityChanged, [this] { RefreshCurrentDiamonds(); });

    const auto onTap = [this](const Button& button, Callback action) {
        // The phase is read at the moment of the tap, not when the button is wired up. The action
        // is copied, since the parameter is gone by then.
        Listen(button.clicked(), [this, action] {
            if (phase_ == Phase::Open)
                action();
        });
    };
    onTap(window->diamondsButton, [this] { GetUIShopWindowMediator(this->facade)->Show(); });
    onTap(window->rejectButton, [this] { Close(); });
    onTap(window->acceptButton, [this] { OnAcceptButtonClick(); });

    AudioCallPlayer& controls = window->player;
    Listen(controls.changeProgressEvent, [this](float share) { audioCallsPlayer_->SetCurrentClipProgress(share); });
    Listen(controls.playEvent, [this] { audioCallsPlayer_->Resume(); });
    Listen(controls.pauseEvent, [this] { audioCallsPlayer_->Pause(); });
    Listen(controls.repeatEvent, [this] { audioCallsPlayer_->Repeat(); });
    // The ringtone runs through this player too, so its time events are dropped until the call is
    // accepted. Until then captions_ may still belong to an earlier call.
    Listen(audioCallsPlayer_->changeCurrentTimeEvent, [this](float time) {
        if (!window->IsPlayState())
            return;
        window->player.SetCurrentTime(time);
        window->ShowCaption(captions_.At(time));
    });
    // Moves the caption along with the progress: a share of 0.25 in a call of 40 seconds looks up
    // the words at second 10.
    Listen(controls.changeProgressEvent,
           [this, &controls](float share) { window->ShowCaption(captions_.At(share * controls.totalSeconds())); });
    Listen(audioCallsPlayer_->changeIsCompletedEvent, [this](bool isOver) { window->player.SetIsCompleted(isOver); });
    Listen(audioCallsPlayer_->audioHasReachedTheEndEvent, [this] {
        SendVoiceLineEvent("Voiceline_played");
        // The state is read after the delay, so a call that has left Completed in those two
        // seconds, such as one being repeated, stays open. If the player has hung up meanwhile,
        // Close returns at its phase check.
        tween::DelayedCall(window->node, HandBackDelay, Guard([this] {
                               if (window->player.state() == AudioCallPlayer::State::Completed)
                                   Close();
                           }));
    });
}

void UIAudioCallWindowMediator::OnRemove() {
    // Covers a removal that did not pass through Close, which would leave the ringtone or the
    // recording running.
    audioCallsPlayer_->Stop();
    WindowMediator::OnRemove();
}

void UIAudioCallWindowMediator::Show(std::string bundleName, const std::string& characterName, int price) {
    bundleName_ = std::move(bundleName);
    const int chapter = GetCurrentChapterManifestProxy(facade)->manifest().chapterNumber;
    // useDiscount_ gets its value from this call alone, and TryPay invokes it, so Show has to run
    // before a call can be accepted.
    discountedPrice_ = GetDiscountsProxy(facade)->GetDiscountedPrice(ContentType::AudioCall, price, useDiscount_);
    // The save is asked only about a call that has a price, so alreadyBought_ means paid for
    // earlier in this chapter, not merely free.
    alreadyBought_ =
        discountedPrice_ > 0 && GetPremiumContentSaveDataProxy(facade)->IsAudioCallAlreadyBought(chapter, bundleName_);
    if (alreadyBought_)
        discountedPrice_ = 0;

    const auto [sprite, alpha] =
        GetUIStoryMediator(facade)->uiStory->GetAudioCallCharacterSpritesWithName(characterName);
    window->SetCallState(GetDisplayNamesMappingProxy(facade)->GetDisplayNameFor(characterName), sprite, alpha,
                         discountedPrice_);
    RefreshCurrentDiamonds();

    musicPlayer_->FadeToTargetVolume(0, MusicFadeOutDuration);
    // ChangeClip picks a clip by its name, so the clip is added first. The ringtone was decoded
    // under the name Ringtone.
    audioCallsPlayer_->AddAudioClip(window->callAudioClip());
    audioCallsPlayer_->ChangeClip(Ringtone, 0, RingtoneFadeInDuration, true);

    // Set before SlideIn, whose callback moves the phase on to Open. It also arms Close, which
    // does nothing while the phase is Closed.
    phase_ = Phase::SlidingIn;
    window->PutOnTop();
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
    window->closableWindow.SlideIn(Guard([this] { phase_ = Phase::Open; }), CommonClosableWindow::Up);
}

void UIAudioCallWindowMediator::OnAcceptButtonClick() {
    const auto calls = GetLoadedAudioCallsProxy.IfRegistered(facade);
    const AudioClipPtr clip = calls ? calls->GetAudioClipByBundleName(bundleName_) : nullptr;
    // Checked before paying, so a call without a recording costs nothing and the story still goes
    // on. Past this point `calls` is not null either, since there would be no clip without it.
    if (!clip) {
        Tolva::LogError("No recording for the audio call " + bundleName_);
        return Close();
    }
    if (!TryPay())
        return;
    // A call that was free from the start is reported too, with a price of 0. Only one paid for
    // earlier is left out.
    if (!alreadyBought_)
        SendVoiceLineEvent("Voiceline_buy");

    // Replaced before SetPlayState lets time events through, so that they never look up words in
    // the captions of an earlier call.
    captions_ = calls->GetCaptionsByBundleName(bundleName_);
    window->ShowCaption(captions_.At(0));
    audioCallsPlayer_->AddAudioClip(clip);
    audioCallsPlayer_->ChangeClip(clip->name(), 0, 0, false);
    // The controls need the length of this call before they take taps, because a share of the
    // progress is turned into seconds with it.
    window->player.SetTotalTime(clip->length());
    window->player.SetCurrentTime(0);
    window->SetPlayState();
}

// Returns true when the call may play, whether it was free, bought before or has just been paid
// for. On false the window goes on ringing.
bool UIAudioCallWindowMediator::TryPay() {
    // Lives until the method returns, so the spending and the record of the bought call both fall
    // within it.
    const FileTransaction purchase;
    const auto money = GetPlayerMonetaryDataProxy(facade);
    // TryBegin comes last in the condition, so a free call, or one the balance can't cover, leaves
    // the gate alone.
    if (money->CanConsumeDiamonds(discountedPrice_) && discountedPrice_ > 0 && !money->purchaseGate.TryBegin())
        return false;
    if (!money->CanConsumeDiamonds(discountedPrice_) || !useDiscount_()) {
        // The purchase panel appears only if the starter pack promo does not. It is given the
        // shortfall: a price of 30 with 12 diamonds in hand makes 18.
        if (!GetMultiOfferProxy(facade)->GetStarterPack().TryShowPromo())
            GetInstantPurchaseOfferPanelMediator(facade)->ShowBuyDiamonds(discountedPrice_ - money->totalDiamonds(),
                                                                          "voicecall");
        return false;
    }
    // A price of 0 also stands for a call bought before, so that one is neither charged nor
    // recorded again.
    if (discountedPrice_ > 0) {
        const int chapter = GetCurrentChapterManifestProxy(facade)->manifest().chapterNumber;
        const SpentDiamonds spent = money->ConsumeDiamonds(discountedPrice_);
        GetPremiumContentSaveDataProxy(facade)->AddBoughtAudioCall(chapter, bundleName_);
        SendNotification(AnalyticsSpentDiamondsOnAudioCall, {discountedPrice_, "audio_call", bundleName_,
                                                             spent.spentFreeDiamonds, spent.spentPurchasedDiamonds});
    }
    return true;
}

void UIAudioCallWindowMediator::Close(Callback) {
    // The reject button, a missing recording and the end of the call all lead here. The first one
    // wins, and marking the phase Closed right away also shuts off taps during the slide out.
    if (std::exchange(phase_, Phase::Closed) == Phase::Closed)
        return;
    window->player.node.SetBlocksTaps(false);
    audioCallsPlayer_->Stop();
    musicPlayer_->FadeToTargetVolume(1, MusicFadeInDuration);
    // Runs after the slide out, so the story does not move on behind a visible window. The window
    // leaves the stack first, so that whatever the story opens next does not find it there.
    const auto returnToStory = [this] {
        GetCurrentClosableWindowStackProxy(facade)->RemoveWindowFromStack(*this);
        ContinueStoryAfter(facade, AudioCallCmdDataVO::CmdName);
    };
    window->closableWindow.SlideOut(Guard(returnToStory), CommonClosableWindow::Down);
}

void UIAudioCallWindowMediator::RefreshCurrentDiamonds() const {
    window->RefreshCurrentDiamonds(GetPlayerMonetaryDataProxy(facade)->totalDiamonds());
}

void UIAudioCallWindowMediator::SendVoiceLineEvent(std::string eventName) const {
    const ChapterManifest& chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    // The last field joins book, chapter and call: id "b1", chapter 3 and bundle "mum" give
    // "b1_ch3_mum".
    SendNotification(AnalyticsVoiceline,
                     {std::move(eventName), chapter.GetFullId(), chapter.chapterNumber, discountedPrice_,
                      fmt::format("{}_ch{}_{}", chapter.GetFullId(), chapter.chapterNumber, bundleName_)});
}

void AudioCallCommand::Run(const AudioCallCmdDataVO& data) {
    // This is the price before any discount, which Show takes off.
    GetUIAudioCallWindowMediator(facade)->Show(data.bundleName, data.characterName,
                                               PriceConverter::ConvertTierToActualPrice(data.priceTier));
}

}  // namespace moonvale
