#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/Geometry.h"

namespace moonvale {

/// `Canvas` lights the target just as it is; the other two open a rounded hole around it.
enum class HintCutoutType { Canvas, Round, Pill };
enum class TapHintLayout { None, Right, UpperRight, BottomRight };
enum class TutorialAnimationType {
    LobbyBookSelection,
    TopMenuSparkleStart,
    TopMenuSparkleStop,
    ShopScrollDiamonds,
    ShopScrollKeys,
};

/// The target of a step that only ends the highlight, or only sends the advisor away.
inline constexpr std::string_view HideTarget = "Hide";

/// Darkens the screen around one element and, unless it is transitional, waits for a tap on it.
struct TutorialShowHintsVO {
    /// The owning mediator's name, a slash, and the element's name.
    std::string_view target;
    /// Finishes as soon as it is shown, and leaves its picture on screen for the steps that follow.
    bool isTransitionalStep = false;
    HintCutoutType cutoutType = HintCutoutType::Canvas;
    Vec2 cutoutScale{1.2f, 1.2f};
    bool cutoutAnimated = false;
    TapHintLayout hintTextLayout = TapHintLayout::None;
    std::string_view hintHeaderKey = {};
    std::string_view hintDescriptionKey = {};
    bool hintTextAnimated = false;
    float hintDelay = 0;
};

/// The advisor speaks, one bubble to a tap.
struct TutorialAdvisorVO {
    std::string_view target = {};
    std::vector<std::string_view> messages = {};
    int layoutType = 0;
    float bubblePosition = 0;
    bool isTransitionalStep = false;
    bool hideOnFinish = true;
    bool finishBeforeHide = false;
    /// When above 0, the step needs no tap once its last message has been up for this many seconds.
    float timeout = 0;
};

struct TutorialAnimationVO {
    TutorialAnimationType animationType = TutorialAnimationType::LobbyBookSelection;
    /// The normalised positions that a list scrolls from and to.
    std::vector<float> animationParams = {};
};

/// Steps live as long as the process and are told apart by their address.
using TutorialStepVO = std::variant<TutorialShowHintsVO, TutorialAdvisorVO, TutorialAnimationVO>;

struct TutorialConditions {
    using Evaluate = bool (*)();

    static bool NoClosableWindowsOpen();
};

/// A stretch of the tutorial that is played in one go, and from its start again after a restart.
struct TutorialBlockVO {
    std::string_view analyticsDescription;
    /// The window in which it may start.
    std::string_view mediatorName;
    std::span<const TutorialStepVO> steps;
    /// Hint keys of buttons that do nothing until this block is over.
    std::vector<std::string_view> buttonsToUnlock = {};
    std::vector<TutorialConditions::Evaluate> conditions = {};
    /// Follows the previous block at once, instead of waiting for its window to come up again.
    bool autoStart = true;
};

/// The tutorial's script.
struct TutorialConfig {
    using Blocks = std::vector<const TutorialBlockVO*>;

    static Blocks Load(bool fullTutorial);
    /// Both give null beyond either end.
    static const TutorialBlockVO* GetBlock(const Blocks& blocks, int index);
    static const TutorialStepVO* GetStep(const TutorialBlockVO* block, int index);
};

}  // namespace moonvale
