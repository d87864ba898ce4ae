#include "platform/scene/Templates.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <condition_variable>
#include <mutex>

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Widgets.h"
#include "platform/scene/items/Particles.h"
#include "platform/scene/items/Picture.h"
#include "platform/scene/items/Shapes.h"
#include "platform/scene/items/TapArea.h"
#include "platform/text/TextItem.h"

static void LinkTemplates() { Q_INIT_RESOURCE(templates); }

namespace moonvale {
namespace {

QtMessageHandler defaultMessageHandler = nullptr;

/// In bytes: an icon of 256 x 256 pixels.
constexpr qsizetype LargestKeptRendering = 256 << 10;

/// The toolkit skips what it does not understand in a drawing, which would go unnoticed.
void ReportDrawingFaults(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::string_view(context.category).starts_with("qt.svg"))
        EngineLog::Write(LogLevel::Exception, "SVG: " + message.toStdString());
    else
        defaultMessageHandler(type, context, message);
}

void RegisterTypes() {
    defaultMessageHandler = qInstallMessageHandler(ReportDrawingFaults);
    LinkTemplates();
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qmlRegisterType<TextItem>("Moonvale", 1, 0, "RichText");
    qmlRegisterType<TapArea>("Moonvale", 1, 0, "TapArea");
    qmlRegisterType<Picture>("Moonvale", 1, 0, "Picture");
    qmlRegisterType<Plate>("Moonvale", 1, 0, "Plate");
    qmlRegisterType<Ring>("Moonvale", 1, 0, "Ring");
    qmlRegisterType<MaskableImage>("Moonvale", 1, 0, "MaskableImage");
    qmlRegisterType<Particles>("Moonvale", 1, 0, "Particles");
    qmlRegisterSingletonType(QUrl("qrc:/templates/Theme.qml"), "Moonvale", 1, 0, "Theme");
}

/// A large drawing that a worker renders for a picture yet to be shown. A picture that asks for it before the worker
/// has begun renders it itself; one that asks while the worker renders waits for it, which is sooner than rendering it
/// anew, as the splash's first frame does.
class RenderingAhead {
public:
    /// On the worker: renders `drawing` unless the picture has given up waiting for it.
    void Render(const QByteArray& drawing, QSize pixels) {
        {
            const std::scoped_lock lock(mutex_);
            if (stage_ != Stage::Waiting)
                return;
            stage_ = Stage::Rendering;
        }
        QSvgRenderer renderer(drawing);
        QImage image = Templates::Render(renderer, pixels);
        const std::scoped_lock lock(mutex_);
        image_ = std::move(image);
        stage_ = Stage::Rendered;
        rendered_.notify_all();
    }

    /// The rendering, once the worker has finished it; null when the worker has not begun, which it then never does.
    QImage Take() {
        std::unique_lock lock(mutex_);
        if (stage_ == Stage::Waiting)
            stage_ = Stage::GivenUp;
        rendered_.wait(lock, [this] { return stage_ != Stage::Rendering; });
        return std::exchange(image_, {});
    }

    /// Nobody wants it: a worker that has not begun never does.
    void GiveUp() {
        const std::scoped_lock lock(mutex_);
        if (stage_ == Stage::Waiting)
            stage_ = Stage::GivenUp;
    }

private:
    enum class Stage { Waiting, Rendering, Rendered, GivenUp };

    std::mutex mutex_;
    std::condition_variable rendered_;
    Stage stage_ = Stage::Waiting;
    QImage image_;
};

struct Library {
    Library() {
        static std::once_flag registering;
        std::call_once(registering, RegisterTypes);
        engine.emplace().setOutputWarningsToStandardError(false);
        QObject::connect(&*engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings)
                EngineLog::Write(LogLevel::Exception, "QML: " + warning.toString().toStdString());
        });
    }

    std::optional<QQmlEngine> engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> components;
    std::map<QString, QSizeF> drawingSizes;
    int drawingsRead = 0;
    QCache<QString, QImage> rendered{8 << 20};
    /// The pixels of each large rendering that some item still shows, such as the night sky behind two windows while
    /// one gives way to the other. They go with the last picture made of them.
    std::map<QString, std::weak_ptr<const QImage>> shown;
    /// Large renderings drawn by a worker for a window that is yet to be shown, until a picture asks for them.
    std::map<QString, std::shared_ptr<RenderingAhead>> ahead;
    int renderings = 0;
};

Library* loaded = nullptr;

QString RenderingKey(const QString& name, QSize pixels) {
    return QString("%1 %2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
}

/// A picture of `pixels` that keeps them alive for as long as it or a copy of it lives. Changing it copies them first.
QImage SharedPicture(std::shared_ptr<const QImage> pixels) {
    const QImage& image = *pixels;
    return QImage(
        image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format(),
        [](void* holder) { delete static_cast<std::shared_ptr<const QImage>*>(holder); },
        new std::shared_ptr<const QImage>(std::move(pixels)));
}

Library& Loaded() { return *(loaded ? loaded : loaded = new Library); }

/// A drawing is read whole only to be rendered, and let go after it: kept, the shapes of every drawing ever shown,
/// with what drawing them left behind, held more than a megabyte, for drawings that are mostly rendered once.
std::unique_ptr<QSvgRenderer> Drawing(const QString& name) {
    auto drawing = std::make_unique<QSvgRenderer>();
    const QByteArray text = Templates::DrawingText(name);
    ++Loaded().drawingsRead;
    if (text.isEmpty() || !drawing->load(text))
        EngineLog::Write(LogLevel::Exception, "No drawing named " + name.toStdString());
    return drawing;
}

/// The size that the view box of a drawing's outermost element gives, without reading the rest; empty without one.
QSizeF DeclaredSize(const QByteArray& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    static const QRegularExpression separators("[\\s,]+");
    const auto box = reader.attributes().value("viewBox").split(separators, Qt::SkipEmptyParts);
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF();
}

void Prepare(QQuickItem& item) {
    if (auto* label = qobject_cast<TextItem*>(&item)) {
        const auto resolve = [label] { RunGuarded([label] { Text(Node(label)).ResolveKey(); }); };
        QObject::connect(label, &TextItem::keyChanged, label, resolve);
        resolve();
    }
    for (auto* child : item.childItems())
        Prepare(*child);
}

QUrl TemplateAddress(const QString& name) { return QUrl("qrc:/templates/" + name + ".qml"); }

/// Notes which items the template hides, which can only be told while their parents show.
void NoteHiddenItems(QQuickItem& item) {
    if (!item.isVisible())
        NodeState::Of(item).isActive = false;
    else
        for (auto* child : item.childItems())
            NoteHiddenItems(*child);
}

}  // namespace

QQuickItem& Templates::Create(std::string_view resource, QQuickItem& parent) {
    auto& engine = *Loaded().engine;
    const auto name = ToQString(resource).section('/', -1);
    auto& component = Loaded().components[name];
    // A synchronous component takes over what its preloading has compiled so far, and compiles the rest at once.
    if (!component || component->isLoading())
        component = std::make_unique<QQmlComponent>(&engine, TemplateAddress(name));
    // Its bindings and keys set a label's text, format and size one by one: it is laid out once, when all are set.
    const TextItem::LayOutBatch layOuts;
    auto* item =
        component->isReady() ? qobject_cast<QQuickItem*>(component->beginCreate(engine.rootContext())) : nullptr;
    if (!item)
        throw MissingObject("template " + std::string(resource) + ": " + component->errorString().toStdString());

    item->setParent(&parent);
    item->setParentItem(&parent);
    component->completeCreate();
    if (item->objectName().isEmpty())
        item->setObjectName(name);
    if (parent.isVisible())
        NoteHiddenItems(*item);
    Prepare(*item);
    return *item;
}

void Templates::Preload(std::string_view resource) {
    auto& library = Loaded();
    const auto name = ToQString(resource).section('/', -1);
    if (auto& component = library.components[name]; !component) {
        component = std::make_unique<QQmlComponent>(&*library.engine);
        component->loadUrl(TemplateAddress(name), QQmlComponent::Asynchronous);
    }
}

bool Templates::Has(std::string_view resource) {
    return QFile::exists(":/templates/" + ToQString(resource).section('/', -1) + ".qml");
}

void Templates::SetLanguage(const QString& code, bool isRightToLeft) {
    auto& engine = *Loaded().engine;
    auto* theme = engine.singletonInstance<QObject*>(qmlTypeId("Moonvale", 1, 0, "Theme"));
    theme->setProperty("language", code);
    theme->setProperty("rightToLeft", isRightToLeft);
}

void Templates::SetThemeValue(const QString& name, double value) {
    auto& engine = *Loaded().engine;
    auto* theme = engine.singletonInstance<QObject*>(qmlTypeId("Moonvale", 1, 0, "Theme"));
    if (!theme->setProperty(name.toUtf8().constData(), value))
        throw MissingObject("theme value " + name.toStdString());
}

void Templates::Unload() { delete std::exchange(loaded, nullptr); }

QSizeF Templates::DrawingSize(const QString& name) {
    auto& sizes = Loaded().drawingSizes;
    if (const auto known = sizes.find(name); known != sizes.end())
        return known->second;
    const QSizeF declared = DeclaredSize(DrawingText(name));
    return sizes[name] = declared.isEmpty() ? Drawing(name)->viewBoxF().size() : declared;
}

QByteArray Templates::DrawingText(const QString& name) {
    QFile file(":/templates/" + name + ".svg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Templates::DrawingsRead() { return Loaded().drawingsRead; }

qsizetype Templates::KeptRenderings() { return Loaded().rendered.totalCost(); }

QImage Templates::Render(QSvgRenderer& drawing, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

void Templates::RenderAhead(const QString& name, QSize pixels) {
    auto& library = Loaded();
    const auto key = RenderingKey(name, pixels);
    const auto held = library.shown.find(key);
    if (pixels.isEmpty() || library.rendered.contains(key) || library.ahead.contains(key) ||
        (held != library.shown.end() && !held->second.expired()))
        return;
    auto text = std::make_shared<const QByteArray>(DrawingText(name));
    if (text->isEmpty() || text->contains("<image") ||
        qsizetype(pixels.width()) * pixels.height() * 4 <= LargestKeptRendering)
        return;
    // Nothing on the frame loop waits for it: it is taken when the picture is first drawn.
    const auto rendering = std::make_shared<RenderingAhead>();
    library.ahead.emplace(key, rendering);
    RunInBackground([text, pixels, rendering] { rendering->Render(*text, pixels); }, JobEnd::AwaitsTick);
}

QImage Templates::RenderDrawing(const QString& name, QSize pixels) {
    auto& rendered = Loaded().rendered;
    const auto key = RenderingKey(name, pixels);
    if (const auto* cached = rendered.object(key))
        return *cached;
    auto& shown = Loaded().shown;
    if (const auto held = shown.find(key); held != shown.end()) {
        if (auto shared = held->second.lock())
            return SharedPicture(std::move(shared));
        shown.erase(held);
    }
    // One drawn ahead at another size is let go.
    auto& renderingsAhead = Loaded().ahead;
    const auto ahead = renderingsAhead.extract(key);
    std::erase_if(renderingsAhead, [&](const auto& rendering) {
        if (!rendering.first.startsWith(name + ' '))
            return false;
        rendering.second->GiveUp();
        return true;
    });
    QImage image = ahead ? ahead.mapped()->Take() : QImage();
    if (image.isNull()) {
        image = Render(*Drawing(name), pixels);
        ++Loaded().renderings;
    }
    // Icons recur in many places at one size. A large drawing, such as a backdrop, is mostly one item's, whose texture
    // already holds it, and which draws it anew only when it is shown again.
    if (image.sizeInBytes() <= LargestKeptRendering) {
        rendered.insert(key, new QImage(image), image.sizeInBytes());
        return image;
    }
    if (image.isNull())
        return image;
    auto shared = std::make_shared<const QImage>(std::move(image));
    shown[key] = shared;
    return SharedPicture(std::move(shared));
}

int Templates::Renderings() { return Loaded().renderings; }

}  // namespace moonvale
