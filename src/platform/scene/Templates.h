#pragma once

#include <QImage>
#include <QString>
#include <string_view>

class QQuickItem;
class QSvgRenderer;

namespace moonvale {

/// The .qml templates and .svg drawings that are built into the program. They are known by their file names, whatever
/// folder of src/ they stand in. What the toolkit has to say about a template is logged as an exception.
class Templates {
public:
    /// A folder in front of the name, as in "PiggyBank/UIPiggyBankButton", is ignored. Throws for an unknown name.
    static QQuickItem& Create(std::string_view resource, QQuickItem& parent);
    static bool Has(std::string_view resource);
    /// Starts compiling the template on the toolkit's loader thread. `Create` waits for what is left of it.
    static void Preload(std::string_view resource);

    /// Tells the theme, and through it every template.
    static void SetLanguage(const QString& code, bool isRightToLeft);
    /// Sets one of the theme's numbers that the game owns, such as a timing. Unknown names are refused.
    static void SetThemeValue(const QString& name, double value);

    /// Lets go of everything that was loaded. No item may be left.
    static void Unload();

    /// The size a drawing was made at; empty, with an exception logged, for an unknown name.
    static QSizeF DrawingSize(const QString& name);
    /// The drawing's file; empty for an unknown name.
    static QByteArray DrawingText(const QString& name);
    /// Renderings of small drawings are kept for the next caller that wants the same size; larger ones only while a
    /// picture made of them lives.
    static QImage RenderDrawing(const QString& name, QSize pixels);
    /// Has a worker render a large drawing at `pixels` for a picture that is yet to be shown, which `RenderDrawing`
    /// then gives at once, as drawn on the main thread, and lets go of. Small drawings are quick to render where they
    /// are shown.
    static void RenderAhead(const QString& name, QSize pixels);
    /// How many renderings `RenderDrawing` has drawn on the main thread rather than found.
    static int Renderings();
    /// A drawing drawn over a transparent picture of `pixels`; null when that cannot be had. Safe on any thread for a
    /// renderer of the caller's own.
    static QImage Render(QSvgRenderer& drawing, QSize pixels);
    /// How many times a drawing has been read whole, on the main thread.
    static int DrawingsRead();
    /// What the kept renderings hold, in bytes.
    static qsizetype KeptRenderings();
};

}  // namespace moonvale
