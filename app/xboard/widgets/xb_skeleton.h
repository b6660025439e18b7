#pragma once

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>

namespace xbpanel {

// The placeholder layouts of pages still loading.
enum class XbSkeletonKind { List, Detail, Invite };

// A placeholder bar `widthFactor` (clamped to 0-1) of the available width, start-aligned, with
// a light band that sweeps once from left to right every 1400 ms. The sweep follows the ticker
// mode, so bars stop in hidden subtrees; under reduced motion the band stands still.
class XbSkeletonBar final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kPeriod{1400};

    XbSkeletonBar(double widthFactor, double height, double radius, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_widthFactor(widthFactor), m_height(height),
          m_radius(radius)
    {}

    [[nodiscard]] double widthFactor() const { return m_widthFactor; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] double radius() const { return m_radius; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_widthFactor;
    double m_height;
    double m_radius;
};

// A `width` wide full bar of `height` with radius 8.
class XbSkeletonBox final : public toolkit::StatelessComponent {
public:
    XbSkeletonBox(double width, double height) : m_width(width), m_height(height) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_width;
    double m_height;
};

// A scrollable list of placeholder cards shaped like the page that is loading.
class XbSkeletonView final : public toolkit::StatelessComponent {
public:
    static constexpr int kRows = 5;

    explicit XbSkeletonView(XbSkeletonKind kind, int count = kRows) : m_kind(kind), m_count(count)
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbSkeletonKind m_kind;
    int m_count;
};

} // namespace xbpanel
