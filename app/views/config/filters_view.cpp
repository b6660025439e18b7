/*
 * Shows the filters of the application settings in a generic list editor and supplies the
 * callbacks that change them. Reorder, delete, add and edit all go through one helper that passes
 * the current list to a change function and stores the list it returns. Adding and editing share a
 * coroutine that opens the filter form, waits for its result and then writes it back. Labels serve
 * as keys throughout, which is why the form is told which labels are already taken.
 */
#include "app/views/config/filters_view.h"

#include "app/common/collection_utilities.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/proxy_filters/filter_pattern_check.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/config/filter_form_view.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/lists/list_selected.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace views::config {
namespace {

using Filters = std::vector<models::Filter>;
using Page = features::form::ListEditorPage<models::Filter, std::string>;
using Words = l10n::AppLocalizations;

// A narrowed view of the settings, read once when a form opens to collect the labels in use.
const auto kFilters = providers::appSettingProvider.select(
    [](const models::AppSettingProps& settings) { return settings.filters; });

// The change function gets the list as it is at the time of the update, not a copy from when a
// dialog opened, and must return the complete new list. It is captured by reference, so it must be
// called before update() returns.
void storeFilters(reactive::Container& container, std::function<Filters(Filters)> change)
{
    container.notifier(providers::appSettingProvider)
        ->update([&change](models::AppSettingProps settings) {
            settings.filters = change(std::move(settings.filters));
            return settings;
        });
}

// The expression is sent as a list of one, so an error for it sits under index 0. No error map at
// all and a map without that index both give none, and the form accepts the expression in either
// case.
QCoro::Task<std::optional<std::string>> checkRegex(core::CoreHandlerInterface* core,
                                                   std::string regex)
{
    auto checking = features::proxy_filters::validateFilterPatterns(core, {std::move(regex)});
    const std::optional<features::proxy_filters::FilterErrors> errors =
        co_await std::move(checking);
    if (!errors)
        co_return std::nullopt;
    const auto found = errors->find(0);
    if (found == errors->end())
        co_return std::nullopt;
    co_return found->second;
}

toolkit::ComponentPtr filterItem(const models::Filter& filter,
                                 const features::form::ListEditorRow<models::Filter>& row,
                                 std::function<void()> open)
{
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    auto title = toolkit::Flex::column(
        {std::make_shared<lumiq::TooltipText>(std::make_shared<toolkit::Text>(
             QString::fromStdString(filter.label), toolkit::TextStyle{}, twoLines)),
         std::make_shared<features::form::FilterRegexText>(QString::fromStdString(filter.regex))},
        column);
    lumiq::SelectedDecorationListItemOptions item;
    item.selected = row.selected;
    // While rows are being selected a tap toggles the row; otherwise it runs onTap, which opens
    // the filter's form.
    item.tapToggles = row.selecting;
    item.onToggle = row.toggle;
    item.onTap = std::move(open);
    return std::make_shared<lumiq::SelectedDecorationListItem>(std::move(title), std::move(item));
}

class FiltersViewState final : public ui::ScreenState<FiltersView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return m_page; }

protected:
    // The page is made again only when the words change: kept across this screen's
    // rebuilds, the list editor keeps its state.
    void didChangeDependencies() override
    {
        const Words& words = Words::of(context());
        const QString title = QString::fromStdString(words.filters());
        // The title stands in for the language. The page also has the empty text baked in, and
        // that is renewed together with the title.
        if (!m_page || m_title != title) {
            m_title = title;
            m_page = makePage(words);
        }
    }
    // makePage() hands this pointer to the list editor, so it has to be set before the first
    // didChangeDependencies().
    void initState() override { m_dialogs = &providers::dialogsOf(component().container()); }

private:
    // Builds the editor with callbacks that capture either the container or this state. The ones
    // that store a change need just the container; the ones that open a form need the state for
    // its context and its alive check.
    toolkit::ComponentPtr makePage(const Words& words)
    {
        reactive::Container& container = component().container();
        features::form::ListEditorPageOptions<models::Filter, std::string> options{
            .title = m_title,
            .items =
                providers::appSettingProvider.select([](const models::AppSettingProps& settings) {
                    // The editor takes an optional list; the settings are at hand at once, so it
                    // is always filled here.
                    return std::optional<Filters>(settings.filters);
                }),
            .itemBuilder =
                [this](toolkit::BuildContext&, reactive::Container&,
                       const features::form::ListEditorRow<models::Filter>& row) {
                    // The filter is copied into the tap callback, because the row reference is
                    // good for the duration of this builder call while the tap comes later.
                    return filterItem(row.item, row, [this, filter = row.item] { open(filter); });
                },
            .onReorder =
                [&container](int from, int to) {
                    storeFilters(container, [from, to](Filters filters) {
                        return common::reorderList(filters, static_cast<std::size_t>(from),
                                                   static_cast<std::size_t>(to));
                    });
                },
            .onAdd = [this] { open(std::nullopt); },
            .emptyText = QString::fromStdString(words.nullTip(words.filters())),
            .keyOf = [](const models::Filter& filter) { return filter.label; },
            .onDelete =
                [&container](const std::set<std::string>& labels) {
                    // Rows are removed by label rather than by position, so a selection still hits
                    // the right filters if the order has changed. Labels not in the list are
                    // simply not matched.
                    storeFilters(container, [&labels](Filters filters) {
                        std::erase_if(filters, [&labels](const models::Filter& filter) {
                            return labels.contains(filter.label);
                        });
                        return filters;
                    });
                },
            .searchTexts =
                [](const models::Filter& filter) -> std::vector<std::optional<std::string>> {
                // A search looks at both texts, so a filter can be found by part of its expression
                // as well as by its label.
                return {filter.label, filter.regex};
            },
            .dialogs = m_dialogs};
        return std::make_shared<Page>(container, std::move(options));
    }

    // Bridges the plain callbacks of the list editor to the coroutine; none means a new filter.
    void open(std::optional<models::Filter> filter)
    {
        auto task = editing(std::move(filter));
        reactive::spawn(std::move(task), "filters page");
    }

    // Adds when `edited` is none, otherwise replaces the filter that carries the edited label. The
    // parameter is taken by value and stays valid in the coroutine while the form is open.
    QCoro::Task<void> editing(std::optional<models::Filter> edited)
    {
        const auto alive = this->alive();
        reactive::Container& container = component().container();
        FilterFormOptions options;
        options.editing = edited;
        // The edited filter's own label is left out, or saving it under an unchanged name would
        // count as a duplicate. With HK and JP stored, editing HK passes just JP, while adding
        // passes both.
        for (const models::Filter& filter : container.read(kFilters))
            if (!edited || filter.label != edited->label)
                options.labelsInUse.push_back(filter.label);
        // The core pointer is read when the form opens and is used for each check made from that
        // form.
        options.check = [core = container.read(providers::coreHandlerProvider)](std::string regex) {
            return checkRegex(core, std::move(regex));
        };
        auto asking = showFilterForm(context(), std::move(options));
        const std::optional<models::Filter> result = co_await std::move(asking);
        // Covers a form closed without a filter and a page that went away while the form was open;
        // nothing is written in either case.
        if (!result || !alive.isAlive())
            co_return;
        // The place is looked up in the list as it is now, by the old label. Renaming HK to Hong
        // Kong finds the entry HK and overwrites it where it stands, so its position is kept.
        storeFilters(container, [&edited, &result](Filters filters) {
            const auto place = edited
                                   ? std::ranges::find_if(filters,
                                                          [&](const models::Filter& filter) {
                                                              return filter.label == edited->label;
                                                          })
                                   : filters.end();
            // The end is reached when adding, and also when the edited filter was removed in the
            // meantime; the result is then appended instead of being lost.
            if (place == filters.end())
                filters.push_back(*result);
            else
                *place = *result;
            return filters;
        });
    }

    QString m_title;
    toolkit::ComponentPtr m_page;
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> FiltersView::createState() const
{
    return std::make_unique<FiltersViewState>();
}

} // namespace views::config
