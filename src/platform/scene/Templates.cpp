#include "platform/scene/Templates.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSvgRenderer>
#include <mutex>

#include "platform/Log.h"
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
    std::map<QString, std::unique_ptr<QSvgRenderer>> drawings;
    QCache<QString, QImage> rendered{8 << 20};
};

Library* loaded = nullptr;

Library& Loaded() { return *(loaded ? loaded : loaded = new Library); }

QSvgRenderer& Drawing(const QString& name) {
    auto& drawing = Loaded().drawings[name];
    if (!drawing) {
        drawing = std::make_unique<QSvgRenderer>();
        if (const auto file = ":/templates/" + name + ".svg"; !QFile::exists(file) || !drawing->load(file))
            EngineLog::Write(LogLevel::Exception, "No drawing named " + name.toStdString());
    }
    return *drawing;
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
    if (!component)
        component = std::make_unique<QQmlComponent>(&engine, QUrl("qrc:/templates/" + name + ".qml"));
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

QSizeF Templates::DrawingSize(const QString& name) { return Drawing(name).viewBoxF().size(); }

QImage Templates::RenderDrawing(const QString& name, QSize pixels) {
    auto& rendered = Loaded().rendered;
    const auto key = QString("%1 %2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const auto* cached = rendered.object(key))
        return *cached;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        Drawing(name).render(&painter);
    }
    rendered.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

Sprite Sprite::BuiltIn(std::string_view name) {
    const auto drawing = ToQString(name);
    return Sprite(Templates::RenderDrawing(drawing, (Templates::DrawingSize(drawing) * 2).toSize()), std::string(name));
}

}  // namespace moonvale
