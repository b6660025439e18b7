#include "app/views/config/scripts_view.h"

#include "app/common/snowflake.h"
#include "app/common/text_utilities.h"
#include "app/core/native/rope_documents.h"
#include "app/features/form/collection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/screen_actions.h"
#include "app/providers/stored_lists_provider.h"
#include "app/providers/updating_keys.h"
#include "app/ui/dialogs/url_input_dialog.h"
#include "app/ui/list_item.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/config/script_trailing.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace views::config {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using ScriptList = std::vector<models::Script>;

constexpr int kScriptNameMaxLength = 64;
constexpr double kScriptsInset = 16;

bool isLabelOfAnother(const ScriptList& scripts, const std::string& label,
                      std::optional<std::int64_t> ownId)
{
    return std::ranges::any_of(scripts, [&](const models::Script& script) {
        return script.id != ownId && script.label == label;
    });
}

lumiq::InputDialogOptions nameDialog(const Words& words, ScriptList scripts,
                                     std::optional<std::int64_t> ownId)
{
    lumiq::InputDialogOptions options;
    options.title = QString::fromStdString(words.save());
    options.label = QString::fromStdString(words.pleaseEnterScriptName());
    options.maxLength = kScriptNameMaxLength;
    options.keyboardType = Qt::ImhNoPredictiveText;
    options.validator = [empty = QString::fromStdString(words.emptyTip(words.name())),
                         exists = QString::fromStdString(words.existsTip(words.name())),
                         scripts = std::move(scripts),
                         ownId](const QString& typed) -> std::optional<QString> {
        const std::string name = typed.trimmed().toStdString();
        if (name.empty())
            return empty;
        if (isLabelOfAnother(scripts, name, ownId))
            return exists;
        return std::nullopt;
    };
    return options;
}

ScriptList scriptsOf(reactive::Container& container)
{
    const auto scripts = container.read(providers::scriptsProvider);
    return scripts.data() ? *scripts.data() : ScriptList();
}

QCoro::Task<QString> readUtf8File(std::string path)
{
    auto reading = presentation::Picker::readPickedFileBytes(path);
    const QByteArray bytes = co_await std::move(reading);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw core::DocumentFormatError("The file " + path + " is not UTF-8 text");
    co_return text;
}

class ScriptsViewState final : public ui::ScreenState<ScriptsView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);

        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.script());
        frame.isLoading = watch(providers::loadingProvider(models::LoadingTag::Scripts));
        frame.sortable = m_scripts.size() > 1;
        frame.actionViews.push_back(addMenu(words));
        frame.body = m_scripts.empty() ? emptyStatus(words) : list(context);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    // The rows, their menus and a reorder read the scripts and the updates kept here.
    void initState() override
    {
        listen(
            providers::scriptsProvider,
            [this](const auto* previous, const auto& scripts) {
                const auto keep = [this, &scripts] {
                    m_scripts = scripts.data() ? *scripts.data() : ScriptList();
                };
                if (previous)
                    setState(keep);
                else
                    keep();
            },
            reactive::Fire::Immediately);
        listen(
            providers::updatingKeysProvider,
            [this](const auto* previous, const std::set<std::string>& updating) {
                if (previous)
                    setState([this, &updating] { m_updating = updating; });
                else
                    m_updating = updating;
            },
            reactive::Fire::Immediately);
    }

private:
    [[nodiscard]] providers::ScriptsAction& action() const
    {
        return providers::scriptsActionOf(component().container());
    }
    [[nodiscard]] presentation::Dialogs& dialogs() const
    {
        return providers::dialogsOf(component().container());
    }
    [[nodiscard]] ScriptList currentScripts() const { return scriptsOf(component().container()); }

    // A menu item runs once its menu has closed, when the page may be gone.
    [[nodiscard]] std::function<void()> whileShown(std::function<void()> action)
    {
        return [alive = this->alive(), action = std::move(action)] {
            if (alive.isAlive())
                action();
        };
    }

    ComponentPtr addMenu(const Words& words)
    {
        auto item = [this](const std::string& label, std::function<void()> onTap) {
            return std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                .label = QString::fromStdString(label), .onTap = whileShown(std::move(onTap))});
        };
        lumiq::PopupMenuItems items{
            item(words.startFromScratch(), [this] { openEditor(std::nullopt); }),
            item(words.importUrl(), [this] { run(importFromUrl(), "import script from url"); }),
            item(words.importFile(), [this] { run(importFromFile(), "import script from file"); })};
        return std::make_shared<lumiq::PopupAnchor>(
            [tooltip = QString::fromStdString(words.add())](std::function<void()> open) {
                return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                    .onPressed = std::move(open),
                    .icon = std::make_shared<lumiq::GlyphIcon>(features::form::addEntryGlyph()),
                    .tooltip = tooltip});
            },
            [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<lumiq::PopupMenu>(items);
            },
            lumiq::PopupPlacement::OverAnchorEnd);
    }

    static ComponentPtr emptyStatus(const Words& words)
    {
        return std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Scripts),
            lumiq::NullStatusOptions{.label =
                                         QString::fromStdString(words.nullTip(words.script()))});
    }

    ComponentPtr list(toolkit::BuildContext& context)
    {
        toolkit::ReorderableListOptions items;
        items.itemCount = static_cast<int>(m_scripts.size());
        items.itemBuilder = [this](toolkit::BuildContext& at, int index) { return row(at, index); };
        items.onReorder = [this](int from, int to) {
            action().orderScripts(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        };
        lumiq::LumiqReorderableListOptions look;
        look.padding = {kScriptsInset, lumiq::headerExtentOf(context), kScriptsInset,
                        lumiq::bottomClearanceOf(context) + kScriptsInset};
        return std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
    }

    ComponentPtr row(toolkit::BuildContext& context, int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_scripts.size())
            return nullptr;
        const Words& words = Words::of(context);
        const models::Script script = m_scripts[static_cast<std::size_t>(index)];
        const bool updating = m_updating.contains(script.resourceKey());
        toolkit::TextOptions twoLines;
        twoLines.maxLines = 2;
        twoLines.overflow = toolkit::TextOverflow::Ellipsis;
        ui::ListItemOptions item;
        item.subtitle = std::make_shared<toolkit::Text>(
            QString::fromStdString(script.url ? words.remote() : words.local()));
        item.trailing = std::make_shared<ScriptTrailing>(updating, script.lastUpdateTime);
        item.onTap = [this, script] { openEditor(script); };
        ComponentPtr shown = std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, static_cast<int>(m_scripts.size())),
            std::make_shared<ui::ListItem>(
                std::make_shared<toolkit::Text>(QString::fromStdString(script.label),
                                                toolkit::TextStyle{}, twoLines),
                std::move(item)));
        shown = std::make_shared<lumiq::ContextMenuRegion>(
            updating ? lumiq::PopupMenuItems() : menuOf(words, script), std::move(shown));
        return std::make_shared<lumiq::SortableItem>(index, std::move(shown),
                                                     toolkit::Key::value(script.id));
    }

    lumiq::PopupMenuItems menuOf(const Words& words, const models::Script& script)
    {
        auto item = [this](const std::string& label, std::function<void()> onTap,
                           bool destructive = false) {
            return std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                     .onTap = whileShown(std::move(onTap)),
                                     .destructive = destructive});
        };
        lumiq::PopupMenuItems items{item(words.edit(), [this, script] { openEditor(script); })};
        if (script.url) {
            items.push_back(
                item(words.url(), [this, script] { run(editUrl(script), "edit script url"); }));
            items.push_back(
                item(words.sync(), [this, script] { run(sync(script), "sync script"); }));
        }
        items.push_back(item(
            words.delete_(), [this, script] { run(remove(script), "delete script"); }, true));
        return items;
    }

    static void run(QCoro::Task<void> task, const char* label)
    {
        reactive::spawn(std::move(task), label);
    }

    void openEditor(std::optional<models::Script> script)
    {
        const auto alive = this->alive();
        features::form::QuickEditorRequest request;
        request.title = script ? QString::fromStdString(script->label) : QString();
        request.text = QString::fromLatin1(ScriptsView::kTemplate);
        if (script)
            request.path = action().scriptFile(script->id);
        request.language = features::form::QuickEditLanguage::JavaScript;
        request.titleEditing = features::form::TitleEditing::Editable;
        request.leave = features::form::LeavePrompt::OfferSave;
        request.save = [this, alive, script](QString title, std::string text) -> QCoro::Task<bool> {
            if (!alive.isAlive())
                return closeAtOnce();
            return save(script, std::move(title), std::move(text));
        };
        ComponentPtr page = component().editor()(std::move(request));
        run(pushing(std::move(page)), "script editor");
    }

    static QCoro::Task<bool> closeAtOnce() { co_return true; }

    QCoro::Task<void> pushing(ComponentPtr page)
    {
        QCoro::Task<toolkit::RouteResult> pushed = lumiq::BaseNavigator::push(context(), page);
        co_await std::move(pushed);
    }

    // True closes the editor: the script is stored and the page is still open.
    QCoro::Task<bool> save(std::optional<models::Script> edited, QString title, std::string text)
    {
        const auto alive = this->alive();
        const Words& words = dialogs().words();
        const std::optional<std::int64_t> ownId = edited ? std::optional(edited->id) : std::nullopt;
        std::string name = title.trimmed().toStdString();
        if (name.empty()) {
            auto dialog =
                std::make_shared<lumiq::InputDialog>(nameDialog(words, currentScripts(), ownId));
            QCoro::Task<toolkit::RouteResult> asking = lumiq::showAlert(context(), dialog);
            const toolkit::RouteResult result = co_await std::move(asking);
            const QString* typed = result ? std::any_cast<QString>(&*result) : nullptr;
            if (!typed || !alive.isAlive())
                co_return false;
            name = typed->trimmed().toStdString();
            if (name.empty())
                co_return false;
        }
        if (isLabelOfAnother(currentScripts(), name, ownId)) {
            auto telling = dialogs().show(words.existsTip(words.name()));
            co_await std::move(telling);
            co_return false;
        }
        models::Script script = edited.value_or(
            models::Script::create(common::snowflake().id(), std::string(), std::nullopt));
        script.label = name;
        auto saving = presentation::guardedRun(
            action().saveScript(std::move(script), QString::fromStdString(text)), dialogs());
        const bool saved = (co_await std::move(saving)).has_value();
        co_return saved&& alive.isAlive();
    }

    QCoro::Task<void> importFromFile()
    {
        const auto alive = this->alive();
        presentation::Dialogs& shown = dialogs();
        auto picking = presentation::guardedRun(
            providers::pickerOf(component().container()).pickerFile(), shown);
        const std::optional<std::optional<std::string>> picked = co_await std::move(picking);
        if (!picked || !*picked || !alive.isAlive())
            co_return;
        const std::string path = **picked;
        auto reading = presentation::guardedRun(readUtf8File(path), shown);
        const std::optional<QString> text = co_await std::move(reading);
        if (!text || !alive.isAlive())
            co_return;
        const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
        auto adding = importing(*text, name, std::nullopt);
        co_await std::move(adding);
    }

    QCoro::Task<void> importFromUrl()
    {
        const auto alive = this->alive();
        const QString title = QString::fromStdString(dialogs().words().importUrl());
        auto asking = ui::showUrlInput(context(), title);
        const std::optional<QString> url = co_await std::move(asking);
        if (!url || !alive.isAlive())
            co_return;
        providers::GlobalState& global =
            *component().container().read(providers::globalStateProvider);
        auto fetching =
            global.runWithLoading(action().fetchText(url->toStdString()),
                                  models::LoadingTag::Scripts, true, title.toStdString());
        const std::optional<QString> text = co_await std::move(fetching);
        if (!text || !alive.isAlive())
            co_return;
        auto adding =
            importing(*text, common::lastPathSegment(url->toStdString()), url->toStdString());
        co_await std::move(adding);
    }

    QCoro::Task<void> importing(QString text, std::string name, std::optional<std::string> url)
    {
        auto importing = presentation::guardedRun(
            action().importScript(std::move(text), std::move(name), std::move(url)), dialogs());
        co_await std::move(importing);
    }

    QCoro::Task<void> editUrl(models::Script script)
    {
        const auto alive = this->alive();
        auto asking = ui::showUrlInput(context(), QString::fromStdString(dialogs().words().url()),
                                       QString::fromStdString(script.url.value_or("")));
        const std::optional<QString> url = co_await std::move(asking);
        if (!url || url->toStdString() == script.url || !alive.isAlive())
            co_return;
        script.url = url->toStdString();
        auto syncing = sync(std::move(script));
        co_await std::move(syncing);
    }

    QCoro::Task<void> sync(models::Script script)
    {
        presentation::GuardOptions options;
        options.title = script.label;
        auto updating = presentation::guardedRun(action().updateScript(std::move(script)),
                                                 dialogs(), std::move(options));
        co_await std::move(updating);
    }

    QCoro::Task<void> remove(models::Script script)
    {
        const auto alive = this->alive();
        presentation::Dialogs& asked = dialogs();
        const Words& words = asked.words();
        presentation::Confirmation question;
        question.message = words.deleteTip(words.script());
        question.confirmText = words.delete_();
        question.destructive = true;
        auto asking = asked.confirm(std::move(question));
        const std::optional<bool> confirmed = co_await std::move(asking);
        if (confirmed.value_or(false) && alive.isAlive())
            action().removeScript(script.id);
    }

    // What the last build showed, for the rows the list builds after it.
    ScriptList m_scripts;
    std::set<std::string> m_updating;
};

} // namespace

std::unique_ptr<toolkit::State> ScriptsView::createState() const
{
    return std::make_unique<ScriptsViewState>();
}

} // namespace views::config
