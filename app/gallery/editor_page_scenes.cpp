/*
 * Shows the editor page in several states, each in a window with its own state container, and
 * drives some of them with simulated input. A scene function fills in page options or a page
 * factory and hands it to EditorPageWindow, whose state creates the container and runs the factory
 * when the route is built. The driving functions take a view that already shows their scene, and
 * let time pass between inputs so that the page can catch up. They leave the view in the state to
 * be shown, with a menu open or a pointer still pressed.
 */
#include "app/gallery/editor_page_scenes.h"

#include "app/gallery/scene_window.h"

#include "app/core/native/native_lib.h"
#include "app/gallery/gallery_native_library.h"
#include "app/l10n/app_localizations.h"
#include "app/models/profile/profile.h"
#include "app/pages/editor/editor_page.h"
#include "app/pages/editor/preview_profile_view.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/native_lib_provider.h"

#include "lumiq_ui/kit/measure.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scrollbar_painter.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

const QString kEditorPageYaml = QStringLiteral("mixed-port: 7890\n"
                                               "allow-lan: false\n"
                                               "mode: rule\n"
                                               "log-level: info\n"
                                               "dns:\n"
                                               "  enable: true\n"
                                               "  nameserver:\n"
                                               "    - 223.5.5.5\n"
                                               "proxies:\n"
                                               "  - name: \"tokyo\" # edge\n"
                                               "    type: ss\n"
                                               "    server: 203.0.113.7\n"
                                               "    port: 8388\n"
                                               "rules:\n"
                                               "  - DOMAIN-SUFFIX,example.com,tokyo\n"
                                               "  - MATCH,DIRECT\n");

const QString kEditorPageScript =
    QStringLiteral("// Keep only the rules whose target exists.\n"
                   "const main = (config) => {\n"
                   "  const names = new Set(config.proxies.map((p) => p.name));\n"
                   "  config.rules = config.rules.filter((rule) => {\n"
                   "    const target = rule.split(\",\").pop();\n"
                   "    return names.has(target) || target === \"DIRECT\";\n"
                   "  });\n"
                   "  return config;\n"
                   "};\n");

using PageFactory = std::function<ComponentPtr(reactive::Container&)>;

// One window of the application with the editor page as its only route, over a state container
// of its own: dialogs and, unless left out, an initialised support library.
class EditorPageWindow final : public toolkit::StatefulComponent {
public:
    // With nativeReady false the page still finds a support library through its provider, but one
    // whose initialisation was never started.
    EditorPageWindow(QSizeF size, PageFactory page, bool nativeReady = true)
        : m_size(size), m_page(std::move(page)), m_nativeReady(nativeReady)
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] const PageFactory& page() const { return m_page; }
    [[nodiscard]] bool nativeReady() const { return m_nativeReady; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    PageFactory m_page;
    bool m_nativeReady;
};

// Owns everything the page reaches through its providers. The container holds plain pointers to
// the dialogs and the library, so it is declared after them: members are destroyed in reverse
// order, and the container goes first.
class EditorPageWindowState final : public toolkit::StateOf<EditorPageWindow> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::NavigatorOptions navigator;
        // The factory runs when the route is built, not here, and dereferences m_container, so
        // initState must have created the container by then.
        navigator.initialRouteObject = std::make_shared<toolkit::PageRoute>(
            [this](toolkit::BuildContext&) { return component().page()(*m_container); });
        return sizedSceneWindow(component().size(), false,
                                inSceneWords(std::make_shared<lumiq::TextScaleMeasure>(
                                    std::make_shared<toolkit::Navigator>(navigator))));
    }

protected:
    void initState() override
    {
        // The initialisation is spawned and not awaited, so the window goes on being set up
        // whether or not the library has finished.
        if (component().nativeReady())
            reactive::spawn(m_library.init(), "gallery support library");
        // Both overrides point at members of this state, so no other window shares its dialogs or
        // library. The container is also given the scheduler's timers.
        m_container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                providers::dialogsProvider.overrideWithValue(&m_dialogs),
                providers::nativeLibProvider.overrideWithValue(&m_library)},
            scheduler().timers());
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    core::NativeLib m_library{[] { return std::make_unique<GalleryNativeLibrary>(); }};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> EditorPageWindow::createState() const
{
    return std::make_unique<EditorPageWindowState>();
}

PageFactory editorWith(editor_page::EditorPageOptions options)
{
    // The options are captured by value, because the factory is called long after the scene
    // function that filled them has returned. Each call builds a page from the same unchanged
    // options.
    return [options](reactive::Container& container) -> ComponentPtr {
        return std::make_shared<editor_page::EditorPage>(container, options);
    };
}

// A configuration of 3,400 lines, the sample's head and then its rules: short enough to be
// built at once rather than on a worker.
QString longEditorPageYaml()
{
    QString text = kEditorPageYaml;
    const qsizetype headLines = text.count(QLatin1Char('\n'));
    for (qsizetype line = headLines + 1; line <= 3400; ++line)
        text += QStringLiteral("  - DOMAIN,s%1.example,tokyo%2")
                    .arg(line)
                    .arg(line < 3400 ? QStringLiteral("\n") : QString());
    return text;
}

// The centre of the scrollbar's thumb in the view, or of its track while the thumb is hidden.
std::optional<QPointF> editorScrollbarPoint(toolkit::HeadlessView& view, bool thumb)
{
    std::optional<QPointF> found;
    // Walks the whole render tree, as the scrollbar is recognisable only by its painter. The
    // function refers to itself by reference, so it has to be a named std::function. If several
    // scrollbars have a rectangle, the one visited last wins.
    const std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& object) {
        if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&object)) {
            if (auto* bar = dynamic_cast<const toolkit::ScrollbarPainter*>(paint->painter())) {
                // Either rectangle may be absent, for instance the thumb's before the mouse has
                // been over the track; the result then stays empty and the caller has to check it.
                const std::optional<QRectF> rect = thumb ? bar->thumbRect() : bar->trackRect();
                if (rect)
                    found = paint->transformTo(nullptr).map(rect->center());
            }
        }
        object.visitChildren(visit);
    };
    visit(view.root().renderView());
    return found;
}

} // namespace

ComponentPtr editorPageScene()
{
    editor_page::EditorPageOptions options;
    options.title = QStringLiteral("Home.yaml");
    options.content = kEditorPageYaml + QStringLiteral("p");
    options.language = editor_page::Language::Yaml;
    // Returning no task means that saving starts no asynchronous work and stores nothing.
    options.onSave = [](toolkit::BuildContext&, QString, auto) -> std::optional<QCoro::Task<void>> {
        return std::nullopt;
    };
    return std::make_shared<EditorPageWindow>(kEditorPageWideSize, editorWith(std::move(options)));
}

void typeAKeyIntoTheConfiguration(toolkit::HeadlessView& view)
{
    // The text takes the focus once its document is shown.
    view.advance(std::chrono::milliseconds(500));
    // Control and End put the caret behind the last character, so that the letter joins the text
    // already there.
    view.pressKey(Qt::Key_End, Qt::ControlModifier);
    view.pressKey(Qt::Key_R, {}, QStringLiteral("r"));
    view.pump();
}

ComponentPtr editorPageScriptScene()
{
    editor_page::EditorPageOptions options;
    options.title = QStringLiteral("Keep reachable rules");
    // Of the scenes here, this alone makes the title editable.
    options.titleEditable = true;
    options.content = kEditorPageScript;
    options.language = editor_page::Language::JavaScript;
    options.onSave = [](toolkit::BuildContext&, QString, auto) -> std::optional<QCoro::Task<void>> {
        return std::nullopt;
    };
    return std::make_shared<EditorPageWindow>(kEditorPageNarrowSize,
                                              editorWith(std::move(options)));
}

ComponentPtr editorPagePreviewScene()
{
    return std::make_shared<EditorPageWindow>(
        kEditorPageWideSize, [](reactive::Container& container) -> ComponentPtr {
            return std::make_shared<editor_page::PreviewProfileView>(
                container, models::Profile::create(3, "Office", "http://127.0.0.1:1/office"),
                [](std::int64_t) -> QCoro::Task<std::string> {
                    co_return kEditorPageYaml.toStdString();
                });
        });
}

void searchThePreview(toolkit::HeadlessView& view)
{
    view.pressKey(Qt::Key_F, Qt::ControlModifier);
    // A frame for the find panel to appear before the letters are sent, so that they have a field
    // to go to.
    view.pump();
    // The key code is counted from Key_A, so 'd' gives Key_A + 3, which is Key_D. This holds for
    // lower-case letters a to z only; a space or a capital would give a wrong key.
    for (const QChar c : QStringLiteral("direct"))
        view.pressKey(Qt::Key_A + (c.unicode() - 'a'), {}, QString(c));
    // The field's hint fades out once there is a query; shown after it has gone.
    view.advance(std::chrono::milliseconds(100));
}

ComponentPtr editorPageMenuScene()
{
    editor_page::EditorPageOptions options;
    options.title = QStringLiteral("Home.yaml");
    options.content = kEditorPageYaml;
    options.language = editor_page::Language::Yaml;
    options.onSave = [](toolkit::BuildContext&, QString, auto) -> std::optional<QCoro::Task<void>> {
        return std::nullopt;
    };
    return std::make_shared<EditorPageWindow>(kEditorPageNarrowSize,
                                              editorWith(std::move(options)));
}

void openTheEditorSizeMenu(toolkit::HeadlessView& view)
{
    // An edit, so that Undo is offered beside Redo, which is not.
    view.advance(std::chrono::milliseconds(500));
    view.pressKey(Qt::Key_End, Qt::ControlModifier);
    view.pressKey(Qt::Key_Return, {}, QStringLiteral("\n"));
    // Lets the page take in the edit before the menu is opened on it.
    view.advance(std::chrono::milliseconds(500));
    // The bar's last button, the overflow menu, 58 from the window's right edge.
    view.tap(QPointF(kEditorPageNarrowSize.width() - 58, 52));
    // The menu's entries have to be in the render tree before the search below can find one.
    view.advance(std::chrono::milliseconds(500));
    std::optional<QPointF> size;
    // Finds the entry by its whole text, so a longer label containing the word does not match. The
    // label is the English one; with other words nothing is found and the second tap is left out.
    const std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& object) {
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
            paragraph && paragraph->text().toPlainText() == QStringLiteral("Size"))
            size = paragraph->transformTo(nullptr)
                       .mapRect(QRectF(QPointF(), paragraph->size()))
                       .center();
        object.visitChildren(visit);
    };
    visit(view.root().renderView());
    if (size)
        view.tap(*size);
    view.advance(std::chrono::milliseconds(500));
}

ComponentPtr editorPageLoadingScene()
{
    editor_page::EditorPageOptions options;
    // Only the title is set. The content is left alone, which is what keeps the page waiting for
    // its document.
    options.title = QStringLiteral("Remote rules");
    return std::make_shared<EditorPageWindow>(kEditorPageNarrowSize,
                                              editorWith(std::move(options)));
}

ComponentPtr editorPageUnavailableScene()
{
    editor_page::EditorPageOptions options;
    options.title = QStringLiteral("Home.yaml");
    options.content = kEditorPageYaml;
    // The false keeps initState from starting the library's initialisation, though the content is
    // there from the beginning.
    return std::make_shared<EditorPageWindow>(kEditorPageNarrowSize, editorWith(std::move(options)),
                                              false);
}

ComponentPtr editorPageScrollbarScene()
{
    editor_page::EditorPageOptions options;
    options.title = QStringLiteral("Rules.yaml");
    options.content = longEditorPageYaml();
    options.language = editor_page::Language::Yaml;
    options.onSave = [](toolkit::BuildContext&, QString, auto) -> std::optional<QCoro::Task<void>> {
        return std::nullopt;
    };
    return std::make_shared<EditorPageWindow>(kEditorPageNarrowSize,
                                              editorWith(std::move(options)));
}

void dragTheEditorScrollbar(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(500));
    // The mouse over the track shows the thumb.
    if (const auto track = editorScrollbarPoint(view, false))
        view.hover(*track);
    view.advance(std::chrono::milliseconds(300));
    // Looked up only now, because the thumb has no rectangle until it is shown. Without one there
    // is nothing to hold, and the drag is given up.
    const std::optional<QPointF> thumb = editorScrollbarPoint(view, true);
    if (!thumb)
        return;
    QPointF at = *thumb;
    view.pointerDown(at);
    view.advance(std::chrono::milliseconds(16));
    // Four moves of 60 carry the thumb 240 down, with a frame's time after each so that the page
    // follows the drag instead of seeing one jump. No release is sent.
    for (int step = 0; step < 4; ++step) {
        at.ry() += 60;
        view.pointerMove(at);
        view.advance(std::chrono::milliseconds(16));
    }
    // Still held: the pill has faded in beside the thumb.
    view.advance(std::chrono::milliseconds(300));
}

} // namespace ui::gallery
