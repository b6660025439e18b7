/*
 * Shows the user agents as a reorderable list under a Default row and marks the chosen one. The
 * texts live in the application settings and the choice in the patch config, so the chosen text
 * can be absent from the stored list; effectiveUserAgents merges the two. The state keeps the
 * merged result, and follow refreshes it when either holder changes. Taps, reorders and dialogs
 * write to the holders only, and the page catches up through its listeners.
 */
#include "app/views/general/user_agents_view.h"

#include "app/common/collection_utilities.h"
#include "app/features/form/collection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/general/general_glyphs.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace views::general {
namespace {

using toolkit::ComponentPtr;
using Texts = std::vector<std::string>;
using Words = l10n::AppLocalizations;

constexpr int kUserAgentMaxLength = 512;
constexpr double kUserAgentsInset = 16;

const auto kStoredUserAgents = providers::appSettingProvider.select(
    [](const models::AppSettingProps& props) { return props.userAgents; });
const auto kChosenUserAgent = providers::patchQueltConfigProvider.select(
    [](const models::PatchQueltConfig& config) { return config.globalUa; });

// The stored texts at their first place, then the chosen one when they lack it.
Texts effectiveUserAgents(const Texts& stored, const std::optional<std::string>& chosen)
{
    // Stored A, B, A with C chosen gives A, B, C. Rows are keyed, edited and removed by their
    // text, so a text may appear only once.
    Texts shown;
    for (const std::string& text : stored)
        if (std::find(shown.begin(), shown.end(), text) == shown.end())
            shown.push_back(text);
    if (chosen && std::find(shown.begin(), shown.end(), *chosen) == shown.end())
        shown.push_back(*chosen);
    return shown;
}

// Reads both holders at the moment of the call, so a change confirmed in a dialog applies to the
// current list and not to the one shown when the dialog opened.
Texts effectiveUserAgentsOf(reactive::Container& container)
{
    return effectiveUserAgents(container.read(kStoredUserAgents), container.read(kChosenUserAgent));
}

// Replaces the whole list. Callers pass the merged texts, so a chosen text known only to the
// config becomes a stored one with the next addition, edit or reorder.
void storeUserAgents(reactive::Container& container, Texts texts)
{
    container.notifier(providers::appSettingProvider)
        ->update([texts = std::move(texts)](models::AppSettingProps props) {
            props.userAgents = texts;
            return props;
        });
}

void choose(reactive::Container& container, std::optional<std::string> text)
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([text = std::move(text)](models::PatchQueltConfig config) {
            config.globalUa = text;
            return config;
        });
}

lumiq::InputDialogOptions userAgentDialog(const Words& words, const Texts& shown,
                                          const std::optional<std::string>& edited)
{
    lumiq::InputDialogOptions options;
    options.title = QString::fromStdString(edited ? words.edit() : words.add());
    options.value = QString::fromStdString(edited.value_or(""));
    options.label = QString::fromStdString(words.userAgent());
    options.maxLength = kUserAgentMaxLength;
    // Plain text, on one line: Enter submits.
    options.keyboardType = Qt::ImhNoPredictiveText;
    // Owns copies of the messages and the list, so it needs nothing from the page while the dialog
    // is open.
    options.validator = [empty = QString::fromStdString(words.emptyTip(words.userAgent())),
                         exists = QString::fromStdString(words.existsTip(words.userAgent())), shown,
                         edited](const QString& typed) -> std::optional<QString> {
        // Trimmed in the same way as in editing, so the text checked here is the text stored
        // there.
        const std::string text = typed.trimmed().toStdString();
        if (text.empty())
            return empty;
        // When adding, edited is unset and differs from any text, so the whole list is searched.
        // When editing, the entry's own old text passes, and editing then treats it as no change.
        if (text != edited && std::find(shown.begin(), shown.end(), text) != shown.end())
            return exists;
        return std::nullopt;
    };
    return options;
}

class UserAgentsViewState final : public ui::ScreenState<UserAgentsView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.userAgent());
        frame.actions = {{.glyph = features::form::addEntryGlyph(),
                          .onPressed = lumiq::sharedCallback([this] { edit(std::nullopt); }),
                          .tooltip = QString::fromStdString(words.add())}};

        toolkit::ReorderableListOptions items;
        items.itemCount = static_cast<int>(m_shown.size());
        items.itemBuilder = [this](toolkit::BuildContext& at, int index) { return row(at, index); };
        items.onReorder = [this](int oldIndex, int newIndex) {
            storeUserAgents(component().container(),
                            common::reorderList(m_shown, static_cast<std::size_t>(oldIndex),
                                                static_cast<std::size_t>(newIndex)));
        };
        lumiq::LumiqReorderableListOptions look;
        // The Default row is the header and not an item, so the item indices match m_shown
        // directly. The positions do count it: with three texts the header is 0 of 4 and the rows
        // are 1 to 3 of 4.
        look.header = std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(0, static_cast<int>(m_shown.size()) + 1),
            entry(
                context, QString::fromStdString(words.defaultText()), !m_chosen,
                [this] { choose(component().container(), std::nullopt); }, nullptr));
        look.padding = {kUserAgentsInset, lumiq::headerExtentOf(context) + kUserAgentsInset,
                        kUserAgentsInset, lumiq::bottomClearanceOf(context) + kUserAgentsInset};
        frame.body = std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        // Fills the members for the first build. The listeners ignore the values passed to them
        // and read both holders again, because the merged list depends on both.
        follow();
        listen(kStoredUserAgents,
               [this](const auto*, const auto&) { setState([this] { follow(); }); });
        listen(kChosenUserAgent,
               [this](const auto*, const auto&) { setState([this] { follow(); }); });
    }

private:
    // The list and the mark shown, kept for the rows, the dialogs and a reorder.
    void follow()
    {
        m_chosen = container().read(kChosenUserAgent);
        m_shown = effectiveUserAgentsOf(container());
    }

    // Serves the Default row and the text rows alike. A null edit leaves the button out, as for
    // Default, which has no text to change.
    static ComponentPtr entry(toolkit::BuildContext& context, const QString& text, bool chosen,
                              std::function<void()> onTap, ComponentPtr edit)
    {
        toolkit::TextOptions twoLines;
        twoLines.maxLines = 2;
        twoLines.overflow = toolkit::TextOverflow::Ellipsis;
        std::vector<ComponentPtr> trailing;
        if (chosen)
            trailing.push_back(std::make_shared<lumiq::GlyphIcon>(
                lumiq::checkGlyph(),
                lumiq::GlyphIconOptions{
                    .color = toolkit::Color(lumiq::colorSchemeOf(context).primary)}));
        if (edit)
            trailing.push_back(std::move(edit));
        toolkit::FlexOptions end;
        end.mainAxisSize = toolkit::MainAxisSize::Min;
        end.spacing = 4;
        lumiq::DecorationListItemOptions look;
        look.trailing = toolkit::Flex::row(std::move(trailing), end);
        look.selected = chosen;
        look.onTap = std::move(onTap);
        return std::make_shared<lumiq::DecorationListItem>(
            std::make_shared<toolkit::Text>(text, toolkit::TextStyle{}, twoLines), look);
    }

    ComponentPtr row(toolkit::BuildContext& context, int index)
    {
        // An index outside the list gives no row instead of a read past the end of m_shown.
        if (index < 0 || static_cast<std::size_t>(index) >= m_shown.size())
            return nullptr;
        const Words& words = Words::of(context);
        // Copied because the callbacks below outlive this call, while follow may replace m_shown.
        // Holding the text and not the index keeps them on the same entry after a reorder.
        const std::string text = m_shown[static_cast<std::size_t>(index)];
        const QString editText = QString::fromStdString(words.edit());
        auto editButton = std::make_shared<lumiq::DetailButton>(editEntryGlyph(), editText,
                                                                [this, text] { edit(text); });
        ComponentPtr item = std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index + 1, static_cast<int>(m_shown.size()) + 1),
            entry(
                context, QString::fromStdString(text), text == m_chosen,
                [this, text] { choose(component().container(), text); }, std::move(editButton)));
        lumiq::PopupMenuItems menu{
            std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = editText, .onTap = [this, text] { edit(text); }}),
            std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(words.delete_()),
                                     .onTap = [this, text] { remove(text); },
                                     .destructive = true})};
        item = std::make_shared<lumiq::ContextMenuRegion>(std::move(menu), std::move(item));
        // The text is the key, so a row keeps its identity when it moves. This relies on the
        // merged list having no duplicates.
        return std::make_shared<lumiq::ReorderDragStartListener>(index, true, std::move(item),
                                                                 toolkit::Key::value(text));
    }

    // An unset text means adding a new entry; otherwise it names the entry to change.
    void edit(std::optional<std::string> edited)
    {
        auto task = editing(std::move(edited));
        reactive::spawn(std::move(task), "user agents page");
    }
    void remove(std::string text)
    {
        auto task = removing(std::move(text));
        reactive::spawn(std::move(task), "user agents page");
    }

    QCoro::Task<void> editing(std::optional<std::string> edited)
    {
        // Taken before the wait, as the page may be closed while the dialog is open. Without the
        // check that follows, component() would be called on a state that is gone.
        const auto alive = this->alive();
        const Words& words = Words::of(context());
        auto dialog = std::make_shared<lumiq::InputDialog>(userAgentDialog(words, m_shown, edited));
        QCoro::Task<toolkit::RouteResult> asking = lumiq::showAlert(context(), std::move(dialog));
        const toolkit::RouteResult result = co_await std::move(asking);
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // dialog closed without a text ends the same way as one with an unexpected result.
        const QString* typed = result ? std::any_cast<QString>(&*result) : nullptr;
        if (!typed || !alive.isAlive())
            co_return;
        const std::string text = typed->trimmed().toStdString();
        if (text == edited)
            co_return;
        reactive::Container& container = component().container();
        Texts shown = effectiveUserAgentsOf(container);
        if (!edited) {
            shown.push_back(text);
            storeUserAgents(container, std::move(shown));
            co_return;
        }
        // Replaced in place, so the entry keeps its position. If it has left the list in the
        // meantime, nothing is replaced.
        std::replace(shown.begin(), shown.end(), *edited, text);
        storeUserAgents(container, std::move(shown));
        // The choice is stored as text, not as a position, so it has to follow the rename.
        // Otherwise the config would still hold the old text, and the merge would add it again as
        // an extra last row.
        if (container.read(kChosenUserAgent) == edited)
            choose(container, text);
    }

    QCoro::Task<void> removing(std::string text)
    {
        const auto alive = this->alive();
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const Words& words = dialogs.words();
        presentation::Confirmation question;
        question.message = words.deleteTip(words.userAgent());
        question.confirmText = words.delete_();
        question.destructive = true;
        QCoro::Task<std::optional<bool>> asking = dialogs.confirm(std::move(question));
        const std::optional<bool> confirmed = co_await std::move(asking);
        // A question that ends without an answer counts as a refusal.
        if (!confirmed.value_or(false) || !alive.isAlive())
            co_return;
        Texts shown = effectiveUserAgentsOf(container);
        std::erase(shown, text);
        storeUserAgents(container, std::move(shown));
        // Removing the chosen entry falls back to Default. If the choice stayed, the merge would
        // bring the text back from the config and the row would reappear at the end of the list.
        if (container.read(kChosenUserAgent) == text)
            choose(container, std::nullopt);
    }

    Texts m_shown;
    // Unset puts the mark on the Default row. Otherwise exactly one text in m_shown equals it,
    // because the merge adds the chosen text when the stored list lacks it.
    std::optional<std::string> m_chosen;
};

} // namespace

std::unique_ptr<toolkit::State> UserAgentsView::createState() const
{
    return std::make_unique<UserAgentsViewState>();
}

} // namespace views::general
