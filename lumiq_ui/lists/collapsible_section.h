#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/key.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace lumiq {

// One titled group of rows.
struct CollapsibleGroup {
    // Tells the group apart from the others of its list, by value.
    toolkit::Key id;
    QString title;
    int itemCount = 0;
    // Before the title (an application's icon, say) and after it.
    toolkit::ComponentPtr leading;
    toolkit::ComponentPtr trailing;
    // Open when the list first shows the group; the user may close it.
    bool startsOpen = false;
};

// Whether the user opens and closes the groups; without it every group shows all its rows.
enum class Collapsible { No, Yes };

// The header of a collapsible group: its title with the row count, and a chevron that points
// right when closed and down when open, following `expansion` (0 closed, 1 open). A tap anywhere
// on it or keyboard activation calls `onToggle`; without one the header is disabled: no tap, no
// focus and no button role.
class CollapsibleHeader final : public toolkit::StatefulComponent {
public:
    CollapsibleHeader(QString title, int count, toolkit::ComponentPtr leading,
                      toolkit::ComponentPtr trailing,
                      std::shared_ptr<toolkit::Animation<double>> expansion,
                      std::function<void()> onToggle, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_title(std::move(title)), m_count(count),
          m_leading(std::move(leading)), m_trailing(std::move(trailing)),
          m_expansion(std::move(expansion)), m_onToggle(std::move(onToggle))
    {}

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] const toolkit::ComponentPtr& leading() const { return m_leading; }
    [[nodiscard]] const toolkit::ComponentPtr& trailing() const { return m_trailing; }
    [[nodiscard]] const std::shared_ptr<toolkit::Animation<double>>& expansion() const
    {
        return m_expansion;
    }
    [[nodiscard]] const std::function<void()>& onToggle() const { return m_onToggle; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The chevron's turn at an expansion from 0 to 1: a quarter turn back when closed.
    [[nodiscard]] static double turnsAt(double expansion);

private:
    QString m_title;
    int m_count;
    toolkit::ComponentPtr m_leading;
    toolkit::ComponentPtr m_trailing;
    std::shared_ptr<toolkit::Animation<double>> m_expansion;
    std::function<void()> m_onToggle;
};

// A sliver of collapsible groups, each a header over its rows. Rows are built lazily as slots of
// the kit sliver list and know their place in their group. While a group opens or closes (240
// ms) its rows are one block that unfolds, built only as far as a window's height needs; the
// state owns which groups are open, so a group opened from the start survives a change of
// `collapsible`.
class SliverCollapsibleGroups final : public toolkit::StatefulComponent {
public:
    using ItemBuilder =
        std::function<toolkit::ComponentPtr(toolkit::BuildContext&, int group, int row)>;
    // Wraps what the groups show below their headers, each time it is built: a row of an open
    // group, or the whole block of an opening or closing one. It is handed the built part
    // only, not the motion's progress.
    using ContentBuilder =
        std::function<toolkit::ComponentPtr(toolkit::BuildContext&, toolkit::ComponentPtr child)>;

    SliverCollapsibleGroups(std::vector<CollapsibleGroup> groups, ItemBuilder itemBuilder,
                            Collapsible collapsible, double estimatedExtent,
                            ContentBuilder contentBuilder = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_groups(std::move(groups)),
          m_itemBuilder(std::move(itemBuilder)), m_collapsible(collapsible),
          m_estimatedExtent(estimatedExtent), m_contentBuilder(std::move(contentBuilder))
    {}

    [[nodiscard]] const std::vector<CollapsibleGroup>& groups() const { return m_groups; }
    [[nodiscard]] const ItemBuilder& itemBuilder() const { return m_itemBuilder; }
    [[nodiscard]] const ContentBuilder& contentBuilder() const { return m_contentBuilder; }
    [[nodiscard]] Collapsible collapsible() const { return m_collapsible; }
    [[nodiscard]] double estimatedExtent() const { return m_estimatedExtent; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<CollapsibleGroup> m_groups;
    ItemBuilder m_itemBuilder;
    Collapsible m_collapsible;
    double m_estimatedExtent;
    ContentBuilder m_contentBuilder;
};

// One collapsible group as a sliver of its own.
class SliverCollapsibleSection final : public toolkit::StatelessComponent {
public:
    using ItemBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, int row)>;
    using ContentBuilder = SliverCollapsibleGroups::ContentBuilder;

    SliverCollapsibleSection(QString title, int itemCount, ItemBuilder itemBuilder,
                             Collapsible collapsible, ContentBuilder contentBuilder = {},
                             toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)), m_itemCount(itemCount),
          m_itemBuilder(std::move(itemBuilder)), m_collapsible(collapsible),
          m_contentBuilder(std::move(contentBuilder))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    int m_itemCount;
    ItemBuilder m_itemBuilder;
    Collapsible m_collapsible;
    ContentBuilder m_contentBuilder;
};

} // namespace lumiq
