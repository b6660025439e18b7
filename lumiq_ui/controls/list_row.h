#pragma once

#include "lumiq_ui/theme/visual_density.h"

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/render_container_box.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumiq {

// Where a row's leading and trailing parts sit vertically.
enum class ListRowAlignment { Center, Top };

struct ListRowOptions {
    toolkit::ComponentPtr leading = {};
    toolkit::ComponentPtr subtitle = {};
    toolkit::ComponentPtr trailing = {};
    toolkit::EdgeInsets padding = toolkit::EdgeInsets::symmetric(16, 0);
    // Between leading and title and between title and trailing; none: 16.
    std::optional<double> gap = {};
    // Above the title and below the subtitle when the lines stack; the inset of leading and
    // trailing under top alignment.
    double minVerticalPadding = 10;
    // The content height when title and subtitle fit on their fixed baselines, else its floor.
    double minHeight = 56;
    ListRowAlignment alignment = ListRowAlignment::Center;
    // Given a bounded height, the row takes all of it, its parts placed as at its own height.
    bool fillsHeight = false;
};

// One row of a list: leading, title, subtitle and trailing in the kit's text styles. It lays
// them out and does not react to taps; rows sit on a pressable surface of their own.
class ListRow final : public toolkit::StatelessComponent {
public:
    ListRow(toolkit::ComponentPtr title, ListRowOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)),
          m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_title;
    ListRowOptions m_options;
};

enum class ListRowSlot { Leading, Title, Subtitle, Trailing };

// The slots a row fills. Its children come in slot order, one for each filled slot, so the set
// alone says which child is which; a row keeps it in a byte rather than a list of its own.
class ListRowSlots {
public:
    void add(ListRowSlot slot) { m_bits = static_cast<std::uint8_t>(m_bits | bit(slot)); }
    [[nodiscard]] bool has(ListRowSlot slot) const { return (m_bits & bit(slot)) != 0; }
    // The place of a filled slot among the row's children.
    [[nodiscard]] std::size_t indexOf(ListRowSlot slot) const
    {
        return static_cast<std::size_t>(
            std::popcount(static_cast<unsigned>(m_bits & (bit(slot) - 1))));
    }

    bool operator==(const ListRowSlots&) const = default;

private:
    [[nodiscard]] static unsigned bit(ListRowSlot slot)
    {
        return 1U << static_cast<unsigned>(slot);
    }

    std::uint8_t m_bits = 0;
};

struct ListRowGeometry {
    toolkit::EdgeInsets padding;
    VisualDensity density;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
    // Before the density adjustment.
    double gap = 16;
    double minVerticalPadding = 10;
    double minHeight = 56;
    ListRowAlignment alignment = ListRowAlignment::Center;
    bool fillsHeight = false;

    bool operator==(const ListRowGeometry&) const = default;
};

// Measures and places a row's parts. The title starts after the leading part (at least 24
// wide) and a gap, and ends before the trailing part (at least 32 with its gap). Title and
// subtitle sit on fixed baselines (32 and 52) when the row is tall enough, else they stack.
// The row itself is hit only inside its padding; in the padding band only through a child.
class RenderListRow final : public toolkit::RenderContainerBox {
public:
    explicit RenderListRow(ListRowGeometry geometry) : m_geometry(geometry) {}

    void setGeometry(const ListRowGeometry& geometry);
    // The slots the children fill; the title is always among them.
    void setSlots(ListRowSlots filled);
    [[nodiscard]] QRectF contentRect() const { return m_contentRect; }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    std::optional<double> computeDistanceToBaseline() override;
    bool hitTestSelf(QPointF position) override;
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override;

private:
    enum class Mode { Dry, Place };
    struct Measured {
        QSizeF size;
        double titleTop;
    };

    [[nodiscard]] toolkit::RenderBox* child(ListRowSlot slot) const;
    [[nodiscard]] Measured measure(const toolkit::BoxConstraints& incoming, Mode mode);
    [[nodiscard]] double intrinsicWidth(double height, bool maximum);
    [[nodiscard]] double effectiveGap() const;

    ListRowGeometry m_geometry;
    ListRowSlots m_slots;
    QRectF m_contentRect;
};

} // namespace lumiq
