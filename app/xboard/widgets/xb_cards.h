#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <vector>

namespace xbpanel {

// The base of the panel's cards: the card fill, a 1-pixel outline, radius 16 and the cards'
// shadow around the padded child.
class XbCard final : public toolkit::StatelessComponent {
public:
    XbCard(toolkit::ComponentPtr child, toolkit::EdgeInsets padding = toolkit::EdgeInsets::all(16))
        : m_child(std::move(child)), m_padding(padding)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
    toolkit::EdgeInsets m_padding;
};

// A card headed by its title.
class XbSectionCard final : public toolkit::StatelessComponent {
public:
    XbSectionCard(QString title, toolkit::ComponentPtr child)
        : m_title(std::move(title)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    toolkit::ComponentPtr m_child;
};

// The muted label over a group of cards.
class XbGroupLabel final : public toolkit::StatelessComponent {
public:
    explicit XbGroupLabel(QString label) : m_label(std::move(label)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
};

// A card of rows with a divider between neighbours.
class XbListCard final : public toolkit::StatelessComponent {
public:
    explicit XbListCard(std::vector<toolkit::ComponentPtr> children)
        : m_children(std::move(children))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<toolkit::ComponentPtr> m_children;
};

} // namespace xbpanel
