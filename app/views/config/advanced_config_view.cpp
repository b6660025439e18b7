/*
 * Builds the advanced configuration page as two lists of rows, each opening a further page. Most
 * target pages are constructed here directly; the network and custom proxies pages come from the
 * section pages provider and their rows appear only if it supplies them. The container is passed
 * on to the target pages, and some also get the quick editor.
 */
#include "app/views/config/advanced_config_view.h"

#include "app/features/config_pages/added_rules_view.h"
#include "app/features/config_pages/advanced_config_glyphs.h"
#include "app/features/config_pages/dns_view.h"
#include "app/features/settings_rows/settings_list_page.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/section_pages.h"
#include "app/views/config/filters_view.h"
#include "app/views/config/icon_sets_view.h"
#include "app/views/config/quelt_providers_view.h"
#include "app/views/config/scripts_view.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "reactive/container.h"
#include "toolkit/widgets/text_components.h"

namespace views::config {
namespace {

using toolkit::ComponentPtr;

// Not a message: the name of the protocol in every language.
const QString kDnsTitle = QStringLiteral("DNS");

// Takes a finished page component, so the target is constructed together with its row and not when
// the row is tapped.
ComponentPtr pageRow(const lumiq::GlyphPtr& glyph, const QString& title, ComponentPtr page)
{
    return ui::ListItem::open(std::make_shared<toolkit::Text>(title), std::move(page),
                              {.leading = std::make_shared<lumiq::GlyphIcon>(glyph)});
}

// The row opening another section's page, when the program has handed that page in.
void addSectionRow(std::vector<ComponentPtr>& rows, reactive::Container& container,
                   const lumiq::GlyphPtr& glyph, const QString& title, const ui::SectionPage& page)
{
    // The test comes before the call, so a page that was not handed in adds no row and leaves no
    // gap in the list.
    if (page)
        rows.push_back(pageRow(glyph, title, page(container)));
}

} // namespace

ComponentPtr AdvancedConfigView::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    // The pointer is used directly below, so the provider has to yield an object even when the
    // pages in it are unset.
    const ui::SectionPagesPtr pages = m_container.read(ui::sectionPagesProvider);
    std::vector<ComponentPtr> core;
    // Rows appear in the order they are added. Without a network page, DNS becomes the first row.
    addSectionRow(core, m_container, features::config_pages::networkGlyph(),
                  QString::fromStdString(words.network()), pages->network);
    core.push_back(
        pageRow(features::config_pages::dnsGlyph(), kDnsTitle,
                std::make_shared<features::config_pages::DnsView>(m_container, m_quickEditor)));
    core.push_back(pageRow(features::config_pages::addedRulesGlyph(),
                           QString::fromStdString(words.addedRules()),
                           std::make_shared<features::config_pages::AddedRulesView>(m_container)));
    core.push_back(pageRow(features::config_pages::scriptGlyph(),
                           QString::fromStdString(words.script()),
                           std::make_shared<ScriptsView>(m_container, m_quickEditor)));
    // Kept apart from the core rows because this list gets its own heading. It has four rows with
    // the custom proxies page and three without it.
    std::vector<ComponentPtr> resources;
    addSectionRow(resources, m_container, features::config_pages::customProxiesGlyph(),
                  QString::fromStdString(words.proxies()), pages->customProxies);
    resources.push_back(pageRow(features::config_pages::ruleProvidersGlyph(),
                                QString::fromStdString(words.ruleProviders()),
                                std::make_shared<QueltProvidersView>(m_container, m_quickEditor)));
    resources.push_back(pageRow(features::config_pages::filtersGlyph(),
                                QString::fromStdString(words.filters()),
                                std::make_shared<FiltersView>(m_container)));
    resources.push_back(pageRow(features::config_pages::iconSetsGlyph(),
                                QString::fromStdString(words.iconSets()),
                                std::make_shared<IconSetsView>(m_container)));
    // Both lists always hold at least three rows, since only the first row of each is conditional,
    // so neither section can come out empty.
    return features::settings_rows::settingsListPage(
        context, QString::fromStdString(words.advancedConfig()),
        {ui::buildListSection(std::move(core)),
         ui::buildListSection(std::move(resources),
                              QString::fromStdString(words.customResources()))});
}

} // namespace views::config
