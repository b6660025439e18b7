#pragma once

#include "app/features/form/config_item.h"
#include "app/features/form/sniffer_override_spec.h"
#include "app/features/settings_rows/collection_editors.h"

#include <vector>

namespace features::settings_rows {

// The rows of a sniffed protocol's page, over its ports and its override choice.
struct SniffRows {
    form::ConfigItemParts<std::vector<std::string>> ports;
    form::ConfigItemParts<form::SniffDestination> destination;
    CollectionEditors editors;
};

// A sniffed protocol's entry: its name, how many ports it sniffs ("Default" for none), and a
// tap into its page. The subtitle follows the stored value.
class SniffItem final : public form::ConfigItem<models::SnifferConfig> {
public:
    SniffItem(reactive::Container& container, form::ConfigItemParts<models::SnifferConfig> parts,
              SniffRows rows, toolkit::Key key = {})
        : ConfigItem(container, std::move(parts), std::move(key)), m_rows(std::move(rows))
    {}

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const models::SnifferConfig& value) const override;

private:
    SniffRows m_rows;
};

// One sniffed protocol's page: its ports and whether its host replaces the destination. Every
// change is stored at once.
class SniffView final : public toolkit::StatelessComponent {
public:
    SniffView(reactive::Container& container, QString title, SniffRows rows)
        : m_container(container), m_title(std::move(title)), m_rows(std::move(rows))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    QString m_title;
    SniffRows m_rows;
};

} // namespace features::settings_rows
