#pragma once

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/press/interaction_states.h"
#include "lumiq_ui/sliver_list/list_controller.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lumiq {

struct DecorationListItemOptions {
    toolkit::ComponentPtr subtitle = {};
    toolkit::ComponentPtr leading = {};
    toolkit::ComponentPtr trailing = {};
    // Announced as the card's selected state; its selected colours stay off.
    bool selected = false;
    std::optional<double> gap = {};
    // None: horizontal 16.
    std::optional<toolkit::EdgeInsets> padding = {};
    std::function<void()> onTap = {};
    std::optional<double> minVerticalPadding = {};
    // Error colours; the row counts as highlighted.
    bool error = false;
};

// A row of a grouped list: a card whose corners round at the outer edges of its group and a
// hairline under it, both from the ItemPositionProvider above it. Lifted as a reorder proxy it
// takes no taps, drops its hairline and rounds its corners with the lift.
class DecorationListItem final : public toolkit::StatefulComponent {
public:
    DecorationListItem(toolkit::ComponentPtr title, DecorationListItemOptions options = {},
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_title(std::move(title)),
          m_options(std::move(options))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& title() const { return m_title; }
    [[nodiscard]] const DecorationListItemOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_title;
    DecorationListItemOptions m_options;
};

// The title line above a group, with an optional trailing text and its actions: the first two
// as one grouped pair, any further one on its own.
class ListHeader final : public toolkit::StatelessComponent {
public:
    ListHeader(QString title, std::vector<IconButtonData> actions = {},
               toolkit::ComponentPtr trailing = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)),
          m_actions(std::move(actions)), m_trailing(std::move(trailing))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    std::vector<IconButtonData> m_actions;
    toolkit::ComponentPtr m_trailing;
};

// A note under a group.
class ListFooter final : public toolkit::StatelessComponent {
public:
    explicit ListFooter(QString text, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
};

// The space a header would take above a group without title.
class ListSectionGap final : public toolkit::StatelessComponent {
public:
    explicit ListSectionGap(toolkit::Key key = {}) : StatelessComponent(std::move(key)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace lumiq
