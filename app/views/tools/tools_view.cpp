/*
 * Lays out the tools page as one scrolling column of three sections: navigation entries left out
 * of the current layout, settings pages, and pages about the program. The outer state watches the
 * developer flag and the set of provided pages, while the first section watches its own provider
 * and so can rebuild by itself. Rows for provided pages go through one helper that drops a page
 * nobody supplied. The scroll controller belongs to the state and copies its offset into a memory
 * object shared with the creator of the view, which lets a later view start where this one was
 * left.
 */
#include "app/views/tools/tools_view.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/providers/navigation_state.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/navigation_item_parts.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/ui/section_pages.h"
#include "app/views/tools/locale_item.h"
#include "app/widgets/icons/tool_glyphs.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::tools {
namespace {

using toolkit::ComponentPtr;

ComponentPtr toolText(const std::string& text)
{
    return std::make_shared<toolkit::Text>(QString::fromStdString(text));
}

// The row opening `page`, when the program has handed that page in.
void addPageRow(std::vector<ComponentPtr>& rows, reactive::Container& container,
                const lumiq::GlyphPtr& glyph, const std::string& title, const ui::SectionPage& page)
{
    // The page is called while its row is built, on each rebuild of the section, and not when the
    // row is tapped.
    if (page)
        rows.push_back(ui::ListItem::open(toolText(title), page(container),
                                          {.leading = std::make_shared<lumiq::GlyphIcon>(glyph)}));
}

// The sections that have no place in the current layout's navigation.
class MoreToolsSection final : public toolkit::StatefulComponent {
public:
    explicit MoreToolsSection(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    // Held by reference, so the container must outlive the component.
    reactive::Container& m_container;
};

// Turns each navigation item the provider yields into a row that opens the item's section.
class MoreToolsSectionState final : public ui::ScreenState<MoreToolsSection> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<ComponentPtr> rows;
        for (const providers::NavigationItem& item :
             watch(providers::moreToolsSelectorStateProvider)) {
            // An item offered in the MoreFull mode has its page forced to open full; the others
            // leave that choice to the list row.
            const bool full = item.offeredIn(providers::NavigationItemMode::MoreFull);
            rows.push_back(ui::ListItem::open(
                toolText(l10n::pageLabelText(words, item.label)),
                ::navigation::buildSection(item, context),
                {.leading = std::make_shared<lumiq::GlyphIcon>(::navigation::glyphOf(item)),
                 .forceFull = full}));
        }
        // With no items left over, the section collapses to zero height, so the settings section
        // moves up to the top of the page.
        if (rows.empty())
            return toolkit::ConstrainedBox::sized(std::nullopt, 0);
        // No title is passed, unlike the two sections below it.
        return ui::buildListSection(std::move(rows));
    }
};

std::unique_ptr<toolkit::State> MoreToolsSection::createState() const
{
    return std::make_unique<MoreToolsSectionState>();
}

// Owns the scroll controller for as long as the view is mounted; build only lends it to the scroll
// view.
class ToolsViewState final : public ui::ScreenState<ToolsView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // One box holding the three sections: a lazy list of entries of unknown extents would
        // place a remembered offset by estimates and open elsewhere than it was left.
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        // Inside a vertical scroll view the height is unbounded, so the column must take the
        // height of its children rather than try to fill what it is given. Stretching across gives
        // each section the full width.
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // Selecting the single flag keeps other settings changes from rebuilding the whole page.
        const bool developerMode = watch(providers::appSettingProvider.select(
            [](const models::AppSettingProps& settings) { return settings.developerMode; }));
        // The provider must hold a value by the time this view builds, because it is dereferenced
        // at once.
        const ui::SectionPages& pages = *watch(ui::sectionPagesProvider);
        ComponentPtr sections = std::make_shared<toolkit::Flex>(
            column, std::vector<ComponentPtr>{
                        std::make_shared<MoreToolsSection>(component().container()),
                        settingsSection(words, pages), otherSection(words, pages, developerMode)});
        toolkit::ScrollViewOptions scrolling;
        // A borrowed pointer: the state keeps ownership and has to outlive the scroll view's use
        // of it.
        scrolling.scrollable.controller = m_scroll.get();
        // The page can be dragged even when its rows fit the window.
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        // The order is left, top, right, bottom. With a header of 56 and a bottom clearance of 34,
        // the rows start 56 down and leave 54 free after the last one. The padding sits inside the
        // scroll view, so it scrolls away with the rows.
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 20};
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<toolkit::CustomScrollView>(
                scrolling,
                std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                    padding, std::make_shared<toolkit::SliverToBoxAdapter>(std::move(sections)))}),
            .title = QString::fromStdString(words.tools())});
    }

protected:
    // The remembered offset has to be given to the controller at construction, before the first
    // layout, so that the page opens there without a visible jump. Without a memory it starts at
    // 0.
    void initState() override
    {
        const std::shared_ptr<ui::ScrollMemory>& memory = component().scrollMemory();
        m_scroll = std::make_unique<toolkit::ScrollController>(memory ? memory->offset : 0.0);
        m_scrollListener = m_scroll->addListener([this] {
            // The memory is read from the component on each call, so a rebuilt view with another
            // memory is followed. The offset is read only while a scroll view is attached to the
            // controller.
            if (const auto& memory = component().scrollMemory(); memory && m_scroll->hasClients())
                memory->offset = m_scroll->offset();
        });
    }
    // The listener captures this state, so it is taken off before the controller is destroyed with
    // the members.
    void dispose() override { m_scroll->removeListener(m_scrollListener); }

private:
    ComponentPtr settingsSection(const l10n::AppLocalizations& words,
                                 const ui::SectionPages& pages) const
    {
        reactive::Container& container = component().container();
        // The language row needs no provided page, so this section has at least one row.
        std::vector<ComponentPtr> rows{std::make_shared<LocaleItem>(container)};
        addPageRow(rows, container, ::tools::paintbrushGlyph(), words.theme(), pages.theme);
        addPageRow(rows, container, ::tools::keyboardGlyph(), words.hotkeyManagement(),
                   pages.hotKeys);
        addPageRow(rows, container, ::tools::cloudSyncGlyph(), words.backupAndRestore(),
                   pages.backupAndRestore);
        addPageRow(rows, container, ::tools::wrenchGlyph(), words.advancedConfig(),
                   pages.advancedConfig);
        addPageRow(rows, container, ::tools::gearGlyph(), words.general(), pages.general);
        return ui::buildListSection(std::move(rows), QString::fromStdString(words.settings()));
    }

    ComponentPtr otherSection(const l10n::AppLocalizations& words, const ui::SectionPages& pages,
                              bool developerMode) const
    {
        reactive::Container& container = component().container();
        std::vector<ComponentPtr> rows;
        addPageRow(rows, container, ::tools::gavelGlyph(), words.disclaimer(), pages.disclaimer);
        // The developer row needs both the setting and a provided page, and it sits between the
        // disclaimer and the program information.
        if (developerMode)
            addPageRow(rows, container, ::tools::microchipGlyph(), words.developerMode(),
                       pages.developer);
        addPageRow(rows, container, ::tools::informationGlyph(), words.about(), pages.about);
        return ui::buildListSection(std::move(rows), QString::fromStdString(words.other()));
    }

    std::unique_ptr<toolkit::ScrollController> m_scroll;
    // Returned by addListener and needed again in dispose.
    toolkit::ListenerId m_scrollListener = 0;
};

} // namespace

// The memory is shared with the caller and may be null, in which case the offset is not kept.
ToolsView::ToolsView(reactive::Container& container, std::shared_ptr<ui::ScrollMemory> scrollMemory)
    : m_container(container), m_scrollMemory(std::move(scrollMemory))
{}

std::unique_ptr<toolkit::State> ToolsView::createState() const
{
    return std::make_unique<ToolsViewState>();
}

} // namespace views::tools
