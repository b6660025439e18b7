/*
 * Turns a record view's filter controller into popup menu items. recordFilterMenuItems reads the
 * controller's options, facets, groupers and current state once, so the check marks are a snapshot
 * of the moment it is called. Taps go the other way: their handlers call toggle or setGrouping on
 * the controller, which they hold by reference. The two label helpers map enum values to localized
 * text.
 */
#pragma once

#include "app/l10n/app_localizations.h"
#include "app/widgets/records/record_filter_controller.h"
#include "app/widgets/records/record_filter_glyphs.h"

#include "lumiq_ui/popup/popup_menu_item.h"

#include <optional>
#include <string>

namespace widgets {

// The title of a facet's section in the filter menu; none for facets shown untitled.
[[nodiscard]] inline std::optional<std::string>
facetSectionTitle(const l10n::AppLocalizations& messages, models::RecordFacetKind kind)
{
    switch (kind) {
    case models::RecordFacetKind::Network:
        return messages.protocol();
    case models::RecordFacetKind::Rule:
        return messages.rule();
    case models::RecordFacetKind::Level:
        return messages.logLevel();
    default:
        // Kinds without a title of their own end up here, so a new kind compiles and shows
        // untitled until it gets a case.
        return std::nullopt;
    }
}

[[nodiscard]] inline std::string groupingLabel(const l10n::AppLocalizations& messages,
                                               models::RecordGrouping grouping)
{
    switch (grouping) {
    case models::RecordGrouping::App:
        return messages.app();
    case models::RecordGrouping::Host:
        return messages.host();
    case models::RecordGrouping::Rule:
        return messages.rule();
    case models::RecordGrouping::Exit:
        return messages.outboundExit();
    }
    // Reached only by a value outside the cases above, which then gets an empty label. Leaving out
    // a default lets compilers that check enum switches point at a grouping added later.
    return {};
}

// A record view's overflow entries: "Filter" with every option as a check item, in sections
// by facet, where the page does not show the option chips (narrow layouts); and "Group by"
// with "None" and the view's groupings, when it has any. The controller outlives the items.
template <typename Item>
[[nodiscard]] lumiq::PopupMenuItems recordFilterMenuItems(RecordFilterController<Item>& controller,
                                                          const l10n::AppLocalizations& messages,
                                                          bool wide)
{
    auto item = [](lumiq::PopupMenuItem value) {
        return std::make_shared<const lumiq::PopupMenuItem>(std::move(value));
    };
    lumiq::PopupMenuItems items;
    const auto& options = controller.options().value();
    // Without options there is no "Filter" entry at all, rather than one that opens an empty
    // submenu.
    if (!wide && !options.empty()) {
        const auto& active = controller.state().value().filters;
        lumiq::PopupMenuItems choices;
        // Sections follow the order of facets(), not that of the options map; a facet with no
        // entry in the map is skipped.
        for (const auto& facet : controller.facets()) {
            const auto found = options.find(facet.kind);
            if (found == options.end())
                continue;
            bool first = true;
            for (const std::string& value : found->second) {
                models::RecordFilter filter{facet.kind, value};
                std::optional<lumiq::PopupMenuSection> section;
                // Only the first value of a facet carries a section. With values A, B and C, A
                // opens the section and B and C have none. For an untitled facet A still carries a
                // section, just one without a title, which is not the same as having no section.
                if (first) {
                    const std::optional<std::string> title =
                        facetSectionTitle(messages, facet.kind);
                    section = lumiq::PopupMenuSection{
                        title ? std::optional<QString>(QString::fromStdString(*title))
                              : std::nullopt};
                }
                first = false;
                // The handler copies the filter, because the local one is gone by the time of a
                // tap, while the controller is captured by reference and has to stay alive as long
                // as the item.
                choices.push_back(item({
                    .label = QString::fromStdString(controller.labelOf(filter)),
                    .onTap = [&controller, filter] { controller.toggle(filter); },
                    .checked = std::find(active.begin(), active.end(), filter) != active.end(),
                    .section = section,
                }));
            }
        }
        items.push_back(item({.label = QString::fromStdString(messages.filter()),
                              .icon = filterGlyph(),
                              .children = std::move(choices)}));
    }
    if (!controller.groupers().empty()) {
        // An empty optional means no grouping. It checks "None" and compares unequal to every
        // grouper's value, so "None" is never checked together with a grouping.
        const auto current = controller.state().value().grouping;
        lumiq::PopupMenuItems groupings{
            item({.label = QString::fromStdString(messages.none()),
                  .onTap = [&controller] { controller.setGrouping(std::nullopt); },
                  .checked = !current})};
        for (const auto& grouper : controller.groupers()) {
            const models::RecordGrouping grouping = grouper.grouping;
            groupings.push_back(
                item({.label = QString::fromStdString(groupingLabel(messages, grouping)),
                      .onTap = [&controller, grouping] { controller.setGrouping(grouping); },
                      .checked = current == grouping}));
        }
        items.push_back(item({.label = QString::fromStdString(messages.groupBy()),
                              .icon = groupByGlyph(),
                              .children = std::move(groupings)}));
    }
    return items;
}

} // namespace widgets
