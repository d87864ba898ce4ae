/*
 * Runs the real scene in a window whose time moves only when a caller steps it. A step takes in
 * waiting calls, runs the frame loop, handles events and then advances the toolkit's animations on
 * the same clock. Input is turned from canvas points into window points and sent as Qt events, so
 * items handle it as they would a player's. In picture mode a render control draws into an image
 * on request; on the display the window draws itself, and pictures are grabbed from it.
 */
#include "platform/scene/HeadlessWindow.h"

#include <QtGui/qtestsupport_gui.h>
#include <QAnimationDriver>
#include <QKeyEvent>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "platform/async/EventLoop.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Scene.h"
#include "platform/text/TextItem.h"

namespace moonvale {
namespace {

// Rounds the total time, not each frame, so errors don't add up: frames of 1/60 second end at 17,
// 33 and 50.
qint64 Milliseconds() { return std::llround(FrameLoop::realTime() * 1000); }

/// Puts the toolkit's own animations, such as a flick, on the game's clock.
class VirtualAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return Milliseconds() - startedAt_; }

protected:
    // The start time is taken first, so that elapsed() counts from this start and not from an
    // earlier one.
    void start() override {
        startedAt_ = Milliseconds();
        QAnimationDriver::start();
    }

private:
    qint64 startedAt_ = 0;
};

/// Touches the way the system reports them, so that the toolkit turns them into taps as it would on a phone.
class Finger final : public QTest::QTouchEventSequence {
public:
    // The last argument turns off sending on destruction, so a sequence takes effect through
    // commit().
    explicit Finger(QWindow& window) : QTouchEventSequence(&window, Screen(), false) {}

private:
    static QPointingDevice* Screen() {
        // One device serves for the whole run, so all touches come from the same screen.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        return screen;
    }
};

}  // namespace

// The order of the members matters: the window uses the control and draws into the picture, so
// both are declared before it and outlive it.
struct HeadlessWindow::Parts {
    explicit Parts(Output output)
        : control(output == Output::Picture ? std::make_unique<QQuickRenderControl>() : nullptr) {}

    VirtualAnimationDriver animations;
    QImage picture;
    /// Empty on the display, where the window's own render loop draws.
    std::unique_ptr<QQuickRenderControl> control;
    QQuickWindow window{control.get()};
    Scene scene{window};
    bool needsDrawing = true;
    int drawnFrames = 0;
    double inputTime = 0;

    // Draws anew on each call. With a control, layout must settle before the sync hands the items
    // to the renderer, and the render then fills the image set in Resize. A grab from the display
    // isn't counted here, as frameSwapped does the counting there.
    const QImage& Picture() {
        if (control) {
            control->polishItems();
            control->sync();
            control->render();
            needsDrawing = false;
            ++drawnFrames;
        } else {
            picture = window.grabWindow();
        }
        return picture;
    }

    QPointF ToWindow(Vec2 point) const {
        const auto& canvas = Scene::canvas().item();
        return canvas.mapToScene(ToItemPoint(canvas, point));
    }

    void SendPointer(QEvent::Type type, Vec2 point, Qt::MouseButton button, Qt::MouseButtons held) {
        const auto at = ToWindow(point);
        QMouseEvent event(type, at, at, at, button, held, Qt::NoModifier);
        // The added millisecond keeps the stamp above zero even when the clock still stands at
        // zero.
        event.setTimestamp(Milliseconds() + 1);
        // Times the handling alone, on the real clock, since the virtual one stands still during
        // an event.
        const auto began = std::chrono::steady_clock::now();
        QCoreApplication::sendEvent(&window, &event);
        inputTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }

    void SendKey(int key, const QString& text = {}) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&window, &event);
        }
    }
};

HeadlessWindow::HeadlessWindow(int width, int height, Output output) {
    if (output == Output::Display) {
        // As in the game's own window: items draw themselves from game state, which belongs to the main thread.
        qputenv("QSG_RENDER_LOOP", "basic");
        // The window draws in the frame that changed it, not in the next one: between frames nobody reads events.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    // Qt needs its application object before a window is made, and the render loop's settings
    // before that, so this order must stay.
    EventLoop::Start(output == Output::Picture ? Display::None : Display::Window);
    parts_ = std::make_unique<Parts>(output);
    parts_->animations.install();
    auto* parts = parts_.get();
    if (parts->control) {
        for (const auto signal : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested})
            QObject::connect(parts->control.get(), signal, &parts->animations, [parts] { parts->needsDrawing = true; });
    } else {
        // Starts as true for the first picture on request, but here the window draws by itself.
        parts->needsDrawing = false;
        QObject::connect(&parts->window, &QQuickWindow::frameSwapped, &parts->animations,
                         [parts] { ++parts->drawnFrames; });
    }
    // Also gives the render control its first image, so it must come before any drawing.
    Resize(width, height);
    if (!parts->control)
        parts->window.show();

    // In picture mode the window is never shown, so the focus event is sent by hand.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&parts->window, &focus);
}

// The driver is taken out while it still exists, before its owner is destroyed.
HeadlessWindow::~HeadlessWindow() { parts_->animations.uninstall(); }

void HeadlessWindow::Step() {
    EventLoop::WaitForOutsideWork();
    Step(FrameTime);
}

void HeadlessWindow::Step(double seconds) {
    // Answers that other threads sent while the window waited for this frame, such as the network's, are taken before
    // the frame, as the game's own window takes them on arrival. Drawing waits for the frame's changes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The animations advance after the frame loop, so that they read the clock as the step leaves
    // it. The final polish settles layout that the frame has changed, without drawing.
    FrameLoop::Step(seconds);
    EventLoop::ProcessEvents();
    parts_->animations.advance();
    if (parts_->control)
        parts_->control->polishItems();
}

void HeadlessWindow::Resize(int width, int height) {
    auto& window = parts_->window;
    window.setGeometry(0, 0, width, height);
    // Set directly, so the scene has its new size at once instead of after a resize event.
    window.contentItem()->setSize(window.size());
    if (parts_->control) {
        // The render target refers to the image, so a new image needs a new target.
        parts_->picture = QImage(width, height, QImage::Format_RGB32);
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&parts_->picture));
    }
}

void HeadlessWindow::Press(Vec2 point) {
    parts_->SendPointer(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

// No button changes during a move, but the left one is reported as held, which makes it a drag.
void HeadlessWindow::Move(Vec2 point) { parts_->SendPointer(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }

void HeadlessWindow::Release(Vec2 point) {
    parts_->SendPointer(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void HeadlessWindow::Touch(Vec2 point) {
    auto& window = parts_->window;
    const auto at = parts_->ToWindow(point).toPoint();
    // Both events use touch point 0, so Qt sees one finger that goes down and comes up in the same
    // place.
    Finger(window).press(0, at, &window).commit();
    Finger(window).release(0, at, &window).commit();
}

void HeadlessWindow::Type(std::string_view text) {
    // Goes by whole code points: a character that takes two UTF-16 units is still typed as one
    // key.
    for (const char32_t character : ToQString(text).toUcs4())
        parts_->SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

void HeadlessWindow::PressEnter() { parts_->SendKey(Qt::Key_Return); }
void HeadlessWindow::PressBack() { parts_->SendKey(Qt::Key_Escape); }

bool HeadlessWindow::needsDrawing() const { return parts_->needsDrawing; }

void HeadlessWindow::Draw() {
    if (parts_->control)
        parts_->Picture();
}

int HeadlessWindow::drawnFrames() const { return parts_->drawnFrames; }

void HeadlessWindow::SavePicture(const std::filesystem::path& file) {
    // Qt reports a failed write only through the result, which becomes an exception here.
    if (!parts_->Picture().save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("Cannot write " + file.string());
}

Color HeadlessWindow::PixelAt(Vec2 point) {
    // Renders a whole picture for one pixel, so many calls are slow. The pixel's alpha byte is
    // dropped, and the colour is opaque.
    return Color::Rgb(parts_->Picture().pixel(parts_->ToWindow(point).toPoint()));
}

double HeadlessWindow::TakeInputTime() { return std::exchange(parts_->inputTime, 0); }

std::optional<std::string> HeadlessWindow::TextOf(const Node& node) {
    const auto& item = node.item();
    if (IsLabel(node))
        return StripMarkup(node.GetText("text"));
    // Qt keeps these classes private, so they are recognised by name. Their text is returned as
    // typed, while a label's loses its markup.
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        return node.GetText("text");
    return std::nullopt;
}

bool HeadlessWindow::IsLabel(const Node& node) { return qobject_cast<TextItem*>(&node.item()) != nullptr; }
// Looks at the item's own accepted buttons, not at its children or at whether it is enabled.
bool HeadlessWindow::CatchesTaps(const Node& node) { return node.item().acceptedMouseButtons() != Qt::NoButton; }

}  // namespace moonvale
