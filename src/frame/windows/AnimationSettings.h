#pragma once

namespace moonvale {

/// The timings of the stage and of the windows that move like it. Times are seconds; distances are canvas units,
/// except those of the background camera and the reward burst, which are scene units.
struct AnimationSettings {
    // Background
    float bgFadeDuration = 1;
    float bgFadeDelay = 0.1f;
    float bgSmallPanDuration = 0.5f;
    float bgSmallPanDelay = 0.25f;
    float bgSmallPanDistance = 0.25f;

    // Tap To Continue
    float tapFadeDuration = 0.5f;

    // Portrait Fade In/Out
    float portraitAnimationDuration = 0.25f;
    float portraitStartScale = 0.7f;
    float portraitSpringScale = 1.01f;

    // FadeExpression
    float expressionFadeDuration = 0.3f;

    // Dialog Fade In/Out
    float dialogStartHeight = 155;
    float minDialogHeight = 185;
    float dialogPadding = 155;
    float dialogPaddingNarrator = 175;
    float springDialogHeight = 20;
    float springDialogDuration = 0.12f;
    float unfoldingDialogDuration = 0.2f;
    float outlineDialogDuration = 0.05f;

    // Notification Fade In/Out
    float notificationFadeDuration = 0.3f;
    float notificationShowTime = 4;

    // Menu Panel Fade In/Out
    float buttonFadeDuration = 0.3f;
    float buttonFadeInDelay = 0.05f;
    float buttonFadeOutDelay = 0.2f;
    float buttonFadeOutScale = 0.5f;

    // Button Scale Fade In/Out
    float buttonPressScale = 0.96f;
    float buttonScaleDuration = 0.2f;
    float buttonEaseValue = 2;

    // Restart panel (Lobby play)
    float rpMoveDuration = 0.4f;
    float rpButtonAngle = 90;
    float rpPanelMove = -100;

    // Text Animation
    float textWriterSpeed = 60;
    float textWriterSeparatorsDelay = 0.1f;

    // ShowItemPanel
    float checkItemAnimDuration = 0.3f;
    float checkItemFadeOutDelay = 0.3f;

    // NameInput
    float nameInpFadeDuration = 0.3f;
    float nameInpFadeOutDelay = 0.1f;

    // ProgramCallConverse
    float pccMessageFadeDuration = 0.3f;

    // Timer
    float timerStartScale = 0.5f;
    float timerFadeDuration = 0.3f;
    float timerWarningScale = 1.1f;
    float timerWarningPulseDuration = 2.5f;
    /// Eases one pulse: up to the warning scale and back.
    float (*timerWarningPulseCurve)(float) = [](float t) { return 4 * t * (1 - t); };

    // Gift Box
    float gbRewardFadeDuration = 0.4f;
    float gbStepDuration = 0.5f;
    float gbVibrationDelta1 = 10;
    int gbVibrationPower1 = 10;
    float gbVibrationDelta2 = 20;
    int gbVibrationPower2 = 15;
    float gbVibrationDelta3 = 30;
    int gbVibrationPower3 = 20;

    // Random Reward
    float rewardMoveDuration = 0.4f;
    float rewardJumpForce = 5;
    float rewardFadeDuration = 0.2f;
    float rewardFadeOutDelay = 0.1f;
    float diamondSatrtScale = 0.5f;
    float diamondMaxScale = 0.8f;
    float randomRewardInitialBurstRadius = 0.1f;
    float offerScreenFadeDuration = 0.3f;

    // Look Closet
    float lcWindowFadeDuration = 0.25f;
    float lcFullbodyFadeDuration = 0.4f;
    float lcIconFadeDelay = 0.1f;

    // Error Panel
    float epFadeDuration = 0.3f;
};

/// The values that the game ships with. A reader sits through these for every line and cannot skip them, so they are
/// about twice as brisk as the defaults: a change of speaker takes 0.83 s.
inline constexpr AnimationSettings animSettings{.bgFadeDuration = 0.7f,
                                                .bgSmallPanDelay = 0.15f,
                                                .portraitAnimationDuration = 0.15f,
                                                .expressionFadeDuration = 0.2f,
                                                .springDialogDuration = 0.06f,
                                                .unfoldingDialogDuration = 0.08f,
                                                .textWriterSpeed = 120,
                                                .checkItemFadeOutDelay = 0.1f};

}  // namespace moonvale
