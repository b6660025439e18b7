#include "app/pages/editor/editor_page.h"

#include "app/core/native/native_lib.h"
#include "app/core/native/rope_bridge.h"
#include "app/l10n/app_localizations.h"
#include "app/pages/editor/code_area.h"
#include "app/pages/editor/editor_title_field.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/native_lib_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/screen_state.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/code_editor_find_target.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/page_hooks/editor_page_start.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/pop_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace editor_page {
namespace {

constexpr const char* kNativeNotInitialised = "The native support library is not initialised";

// What the bar offers: undoing, redoing and saving.
struct BarState {
    bool canUndo = false;
    bool canRedo = false;
    bool hasChanges = false;
    friend bool operator==(const BarState&, const BarState&) = default;
};

class EditorPageState final : public ui::ScreenState<EditorPage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override;
    void didChangeDependencies() override;
    void didUpdateComponent(const toolkit::Component& old) override;
    void dispose() override;

private:
    using Alive = reactive::LifetimeToken::Watch;

    [[nodiscard]] core::NativeLib* library() const
    {
        return container().read(providers::nativeLibProvider);
    }
    [[nodiscard]] EditorLoader contentLoader(QString content) const;

    void load(EditorLoader loader);
    static QCoro::Task<void> runLoad(Alive alive, EditorPageState* self, int load,
                                     EditorLoader loader, presentation::Dialogs& dialogs);
    void closePage();
    void becomeReady();
    void install(EditorDocument document);
    void takeDocument();
    void makeControllers(const EditorDocument& document);
    void dropControllers();
    void handleReady();
    static QCoro::Task<void> runEdit(Alive alive, EditorPageState* self,
                                     std::shared_ptr<widgets::CodeEditorController> controller,
                                     QString edited);

    [[nodiscard]] bool hasChanges() const;
    void syncBarState();
    void handleSave();
    static QCoro::Task<void> awaitSave(Alive alive, EditorPageState* self,
                                       QCoro::Task<void> saving);
    QCoro::Task<bool> handlePop(toolkit::BuildContext& context);
    void handleSearch(bool replace);
    toolkit::KeyEventResult handleKey(const toolkit::KeyEvent& event);

    [[nodiscard]] lumiq::PopupMenuItems menuItems(const l10n::AppLocalizations& words);
    [[nodiscard]] toolkit::ComponentPtr body(toolkit::BuildContext& context);

    toolkit::TextEditingController m_title;
    toolkit::ListenerId m_titleListener = 0;
    bool m_readOnly = false;
    std::optional<EditorDocument> m_current;
    std::optional<EditorDocument> m_pending;
    int m_loads = 0;
    bool m_saving = false;
    bool m_ready = false;
    BarState m_bar;

    std::shared_ptr<widgets::CodeEditorController> m_controller;
    std::unique_ptr<widgets::CodeEditorFindTarget> m_findTarget;
    std::unique_ptr<code_editor::FindController> m_find;
    toolkit::ListenerId m_controllerListener = 0;
    int m_editListener = 0;
    long long m_generation = 0;
    std::optional<QString> m_error;

    std::unique_ptr<page_hooks::EditorPageStart> m_start;
    toolkit::FocusNode m_focus{"editor page"};
};

void EditorPageState::initState()
{
    const EditorPageOptions& options = component().options();
    m_readOnly = options.readOnly.value_or(!options.onSave);
    m_title.setText(options.title);
    m_titleListener = m_title.addListener([this] { syncBarState(); });
    if (!editorNativeReady(library())) {
        m_error = QStringLiteral("Bad state: ") + QString::fromLatin1(kNativeNotInitialised);
        return;
    }
    if (options.loader)
        load(options.loader);
    else if (options.content)
        load(contentLoader(*options.content));
}

void EditorPageState::didChangeDependencies()
{
    if (m_start)
        return;
    m_start = std::make_unique<page_hooks::EditorPageStart>(
        [this](std::function<void()> done) {
            lumiq::whenDeferredPushesFlushed(context(), std::move(done));
        },
        [alive = alive()] { return alive.isAlive(); });
    m_start->start([this] { becomeReady(); });
}

void EditorPageState::didUpdateComponent(const toolkit::Component& old)
{
    const EditorPageOptions& was = static_cast<const EditorPage&>(old).options();
    const EditorPageOptions& now = component().options();
    if (!now.loader && now.content && now.content != was.content && editorNativeReady(library()))
        load(contentLoader(*now.content));
}

void EditorPageState::dispose()
{
    m_title.removeListener(m_titleListener);
    dropControllers();
    m_current.reset();
    m_pending.reset();
}

EditorLoader EditorPageState::contentLoader(QString content) const
{
    core::NativeLib* lib = library();
    return [lib, content = std::move(content)]() -> QCoro::Task<std::optional<EditorDocument>> {
        co_return co_await createEditorDocument(*lib, content);
    };
}

// Loading.

void EditorPageState::load(EditorLoader loader)
{
    const int load = ++m_loads;
    reactive::spawn(
        runLoad(alive(), this, load, std::move(loader), providers::dialogsOf(container())),
        "editor page load");
}

QCoro::Task<void> EditorPageState::runLoad(Alive alive, EditorPageState* self, int load,
                                           EditorLoader loader, presentation::Dialogs& dialogs)
{
    // A failure after the page has gone is nobody's to see.
    auto unlessClosed = [](Alive alive,
                           EditorLoader loader) -> QCoro::Task<std::optional<EditorDocument>> {
        try {
            co_return co_await loader();
        } catch (...) {
            if (!alive.isAlive())
                co_return std::nullopt;
            throw;
        }
    };
    presentation::GuardOptions guard;
    guard.silence = false;
    std::optional<std::optional<EditorDocument>> result =
        co_await presentation::guardedRun(unlessClosed(alive, std::move(loader)), dialogs, guard);
    if (!alive.isAlive() || self->m_loads != load)
        co_return;
    if (!result || !*result) {
        self->closePage();
        co_return;
    }
    EditorDocument document = std::move(**result);
    if (self->m_ready) {
        self->install(std::move(document));
        co_return;
    }
    self->m_pending = std::move(document);
}

void EditorPageState::closePage()
{
    toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
    if (route && route->isActive() && route->navigator())
        route->navigator()->removeRoute(*route);
}

void EditorPageState::becomeReady()
{
    std::optional<EditorDocument> pending = std::exchange(m_pending, std::nullopt);
    setState([this] { m_ready = true; });
    if (pending)
        install(std::move(*pending));
}

void EditorPageState::install(EditorDocument document)
{
    std::optional<EditorDocument> replaced;
    setState([&] {
        replaced = std::exchange(m_current, std::move(document));
        takeDocument();
    });
    syncBarState();
}

void EditorPageState::takeDocument()
{
    if (!m_controller) {
        makeControllers(*m_current);
        scheduler().addPostFrameCallback([this, alive = alive()](auto) {
            if (alive.isAlive())
                handleReady();
        });
        scheduler().scheduleFrame();
        return;
    }
    scheduler().addPostFrameCallback([this, alive = alive()](auto) {
        if (!alive.isAlive() || !m_current)
            return;
        setState([this] {
            dropControllers();
            makeControllers(*m_current);
        });
        m_controllerListener = m_controller->addListener([this] { syncBarState(); });
        syncBarState();
    });
    scheduler().scheduleFrame();
}

void EditorPageState::makeControllers(const EditorDocument& document)
{
    m_controller = std::make_shared<widgets::CodeEditorController>(document.buffer());
    ++m_generation;
    m_findTarget = std::make_unique<widgets::CodeEditorFindTarget>(*m_controller);
    m_find = std::make_unique<code_editor::FindController>(*m_findTarget, scheduler().timers());
    m_editListener = m_controller->document().addEditListener(
        [find = m_find.get()](const widgets::AppliedEdit& applied) {
            // Closed or without a query, the search has nothing to move; the texts are not
            // made then, as a whole-text edit would copy the document.
            if (!find->visible() || find->query().isEmpty())
                return;
            find->documentEdited(applied.edit.offset, applied.edit.removed.toString(),
                                 applied.edit.inserted.toString());
        });
}

void EditorPageState::dropControllers()
{
    if (m_controller && m_controllerListener)
        m_controller->removeListener(m_controllerListener);
    m_controllerListener = 0;
    if (m_controller && m_editListener)
        m_controller->document().removeEditListener(m_editListener);
    m_editListener = 0;
    m_find.reset();
    m_findTarget.reset();
    m_controller.reset();
}

void EditorPageState::handleReady()
{
    if (!m_controller)
        return;
    m_controllerListener = m_controller->addListener([this] { syncBarState(); });
    syncBarState();
    const EditorPageOptions& options = component().options();
    if (!options.edit)
        return;
    const QString edited = options.edit(m_controller->document().buffer().text());
    reactive::spawn(runEdit(alive(), this, m_controller, edited), "editor page edit");
}

QCoro::Task<void>
EditorPageState::runEdit(Alive alive, EditorPageState* self,
                         std::shared_ptr<widgets::CodeEditorController> controller, QString edited)
{
    core::NativeLib* lib = self->library();
    EditorDocument document = co_await createEditorDocument(*lib, std::move(edited));
    if (!alive.isAlive() || self->m_controller != controller)
        co_return;
    const core::RopeBridge& now = controller->document().buffer();
    const core::RopeBridge& next = *document.buffer();
    if (next.equalsAfterSplice(now, 0, 0, QString()))
        co_return;
    const std::uint64_t caret = controller->caret();
    controller->replaceRange(0, now.length(), next.text(), widgets::EditKind::Other);
    const std::uint64_t at = std::min(caret, controller->document().length());
    controller->setSelection({at, at});
}

// Changes, saving and leaving.

bool EditorPageState::hasChanges() const
{
    if (!m_controller)
        return false;
    return m_controller->isModified() || m_title.text() != component().options().title;
}

void EditorPageState::syncBarState()
{
    if (!isMounted())
        return;
    BarState now;
    if (m_controller) {
        const widgets::UndoHistory& history = m_controller->document().history();
        now.canUndo = history.canUndo();
        now.canRedo = history.canRedo();
    }
    now.hasChanges = hasChanges();
    if (now != m_bar)
        setState([&] { m_bar = now; });
}

void EditorPageState::handleSave()
{
    const EditorPageOptions& options = component().options();
    if (!options.onSave || m_readOnly || m_saving)
        return;
    if (!hasChanges())
        return;
    toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
    if (route && route->navigator()) {
        toolkit::NavigatorState* navigator = route->navigator();
        while (navigator->currentRoute() && navigator->currentRoute() != route && route->isActive())
            navigator->pop();
    }
    std::optional<QCoro::Task<void>> saving =
        options.onSave(context(), m_title.text(), std::make_shared<EditedContent>(m_controller));
    if (!saving || !isMounted())
        return;
    setState([this] { m_saving = true; });
    reactive::spawn(awaitSave(alive(), this, std::move(*saving)), "editor page save");
}

QCoro::Task<void> EditorPageState::awaitSave(Alive alive, EditorPageState* self,
                                             QCoro::Task<void> saving)
{
    try {
        co_await std::move(saving);
    } catch (...) {
        // The callback reports its own failures; the page only stops saving.
    }
    if (alive.isAlive())
        self->setState([self] { self->m_saving = false; });
}

QCoro::Task<bool> EditorPageState::handlePop(toolkit::BuildContext& context)
{
    const EditorPageOptions& options = component().options();
    if (!options.onPop || !hasChanges())
        co_return true;
    const Alive living = alive();
    const bool leave = co_await options.onPop(context, m_title.text(),
                                              std::make_shared<EditedContent>(m_controller));
    co_return leave&& living.isAlive();
}

void EditorPageState::handleSearch(bool replace)
{
    if (m_find)
        m_find->open(replace && !m_readOnly);
}

toolkit::KeyEventResult EditorPageState::handleKey(const toolkit::KeyEvent& event)
{
    if (event.modifiers != Qt::ControlModifier || !event.isDownOrRepeat())
        return toolkit::KeyEventResult::Ignored;
    switch (event.logicalKey) {
    case Qt::Key_S:
        if (event.type == toolkit::KeyEventType::Down)
            handleSave();
        return toolkit::KeyEventResult::Handled;
    case Qt::Key_F:
        handleSearch(false);
        return toolkit::KeyEventResult::Handled;
    case Qt::Key_H:
        handleSearch(true);
        return toolkit::KeyEventResult::Handled;
    default:
        return toolkit::KeyEventResult::Ignored;
    }
}

// What the page shows.

lumiq::PopupMenuItems EditorPageState::menuItems(const l10n::AppLocalizations& words)
{
    using lumiq::PopupMenuItem;
    lumiq::PopupMenuItems items;
    const auto text = [](std::string value) { return QString::fromStdString(value); };
    PopupMenuItem undo{.label = text(words.undo())};
    if (m_bar.canUndo)
        undo.onTap = [this, alive = alive()] {
            if (alive.isAlive() && m_controller)
                m_controller->undo();
        };
    PopupMenuItem redo{.label = text(words.redo())};
    if (m_bar.canRedo)
        redo.onTap = [this, alive = alive()] {
            if (alive.isAlive() && m_controller)
                m_controller->redo();
        };
    items.push_back(std::make_shared<const PopupMenuItem>(std::move(undo)));
    items.push_back(std::make_shared<const PopupMenuItem>(std::move(redo)));

    reactive::Container* store = &container();
    const models::AppSettingProps settings = store->read(providers::appSettingProvider);
    lumiq::PopupMenuItems sizes;
    const std::pair<models::EditorFontSize, std::string> choices[] = {
        {models::EditorFontSize::Standard, words.standard()},
        {models::EditorFontSize::Large, words.large()},
        {models::EditorFontSize::ExtraLarge, words.extraLarge()},
    };
    for (const auto& [size, label] : choices) {
        PopupMenuItem item{.label = text(label)};
        item.checked = settings.editorFontSize == size;
        item.onTap = [store, size] {
            store->notifier(providers::appSettingProvider)->update([size](auto props) {
                props.editorFontSize = size;
                return props;
            });
        };
        sizes.push_back(std::make_shared<const PopupMenuItem>(std::move(item)));
    }
    PopupMenuItem size{.label = text(words.fontSize())};
    size.children = std::move(sizes);
    items.push_back(std::make_shared<const PopupMenuItem>(std::move(size)));

    PopupMenuItem wrap{.label = text(words.lineWrap())};
    wrap.checked = settings.editorLineWrap;
    wrap.onTap = [store] {
        store->notifier(providers::appSettingProvider)->update([](auto props) {
            props.editorLineWrap = !props.editorLineWrap;
            return props;
        });
    };
    items.push_back(std::make_shared<const PopupMenuItem>(std::move(wrap)));
    return items;
}

toolkit::ComponentPtr EditorPageState::body(toolkit::BuildContext& context)
{
    const EditorPageOptions& options = component().options();
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    std::vector<toolkit::ComponentPtr> layers;
    if (m_error) {
        lumiq::NullStatusOptions status;
        status.label = QString::fromStdString(words.editorUnavailable());
        status.message = *m_error;
        layers.push_back(std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Error), std::move(status)));
    } else if (m_controller && m_find) {
        CodeAreaOptions area;
        area.container = &container();
        area.controller = m_controller;
        area.find = m_find.get();
        area.readOnly = m_readOnly || m_saving;
        area.language = options.language;
        area.schema = options.schema;
        area.writeClipboard = options.writeClipboard;
        // A new controller gets a code area of its own, with nothing kept from the last one.
        layers.push_back(
            std::make_shared<CodeArea>(std::move(area), toolkit::Key::value(m_generation)));
    }
    toolkit::ComponentPtr loading;
    if (m_ready && !m_error && !m_controller) {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        loading = toolkit::DecoratedBox::colored(
            toolkit::Color(lumiq::colorIn(lumiq::SurfaceLevel::Page, scheme)),
            std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>()));
    } else {
        loading = toolkit::ConstrainedBox::sized(0, 0);
    }
    layers.push_back(std::make_shared<lumiq::FadeBox>(std::move(loading)));
    toolkit::ComponentPtr stack = std::make_shared<toolkit::Stack>(
        std::move(layers), toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
    return std::make_shared<toolkit::PointerBarrier>(
        m_saving ? toolkit::PointerPolicy::Absorb : toolkit::PointerPolicy::Pass, std::move(stack));
}

toolkit::ComponentPtr EditorPageState::build(toolkit::BuildContext& context)
{
    const EditorPageOptions& options = component().options();
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    ui::ScaffoldOptions frame;
    frame.body = body(context);
    frame.titleView = std::make_shared<EditorTitleField>(m_title, options.titleEditable);
    lumiq::IconButtonData search{.glyph = ui::searchGlyph(),
                                 .tooltip = QString::fromStdString(words.search())};
    if (m_current)
        search.onPressed = lumiq::sharedCallback([this, alive = alive()] {
            if (alive.isAlive())
                handleSearch(false);
        });
    frame.actions.push_back(std::move(search));
    frame.menuItems = menuItems(words);
    if (options.onSave) {
        lumiq::IconButtonData save{.glyph = lumiq::checkGlyph(),
                                   .tooltip = QString::fromStdString(words.save())};
        if (m_bar.hasChanges && !m_saving)
            save.onPressed = lumiq::sharedCallback([this, alive = alive()] {
                if (alive.isAlive())
                    handleSave();
            });
        frame.confirmation = std::move(save);
    }
    toolkit::FocusOptions focus;
    focus.node = &m_focus;
    focus.autofocus = true;
    focus.onKeyEvent = [this](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
        return handleKey(event);
    };
    return std::make_shared<lumiq::PopGuard>(
        std::make_shared<toolkit::Focus>(std::move(focus),
                                         std::make_shared<ui::Scaffold>(std::move(frame))),
        [this, alive = alive()](toolkit::BuildContext& at) -> QCoro::Task<bool> {
            if (!alive.isAlive())
                return []() -> QCoro::Task<bool> { co_return true; }();
            return handlePop(at);
        });
}

} // namespace

std::unique_ptr<toolkit::State> EditorPage::createState() const
{
    return std::make_unique<EditorPageState>();
}

} // namespace editor_page
