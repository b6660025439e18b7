#pragma once

#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/press/remote_focus_adapter.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <memory>

namespace lumiq::testing {

inline constexpr toolkit::Color kPage{0xFFFFFFFF};

[[nodiscard]] inline std::shared_ptr<const ThemeData>
kitTheme(Brightness brightness = Brightness::Light,
         TargetPlatform platform = TargetPlatform::Windows)
{
    return ThemeData::create(
        {.colorScheme = ColorScheme::fromSeed(brightness, 0xFF6750A4), .platform = platform});
}

// The child with its top-left at `at` on a white page, under a kit theme.
[[nodiscard]] inline toolkit::ComponentPtr
onPage(QPointF at, toolkit::ComponentPtr child, std::shared_ptr<const ThemeData> theme = kitTheme())
{
    toolkit::Positioned::Edges edges;
    edges.left = at.x();
    edges.top = at.y();
    return std::make_shared<Theme>(
        std::move(theme),
        toolkit::DecoratedBox::colored(
            kPage, std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                       std::make_shared<toolkit::Positioned>(edges, std::move(child))})));
}

// `child` under one of two themes side by side. The first comes first, so that moving a keyed
// child there takes it from a parent that is not yet updated, still in place under the second.
[[nodiscard]] inline toolkit::ComponentPtr underOneOf(std::shared_ptr<const ThemeData> first,
                                                      std::shared_ptr<const ThemeData> second,
                                                      const toolkit::ComponentPtr& child,
                                                      bool underFirst)
{
    return std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
        std::make_shared<Theme>(std::move(first),
                                std::make_shared<toolkit::Align>(underFirst ? child : nullptr)),
        std::make_shared<Theme>(std::move(second),
                                std::make_shared<toolkit::Align>(underFirst ? nullptr : child)),
    });
}

[[nodiscard]] inline std::shared_ptr<const toolkit::ShapeBorder>
square(toolkit::BorderSide side = toolkit::BorderSide::none())
{
    return std::make_shared<toolkit::RoundedSuperellipseBorder>(toolkit::BorderRadius{}, side);
}

// A 10 × 10 leaf that hands out the card surface it sits in, once built.
class SurfaceFinder final {
public:
    [[nodiscard]] toolkit::ComponentPtr leaf()
    {
        return pelaxon::testing::probe(
            [this](toolkit::BuildContext& context) { m_context = &context; });
    }
    [[nodiscard]] RenderCardSurface* surface() const
    {
        for (toolkit::RenderObject* at = m_context ? m_context->findRenderObject() : nullptr; at;
             at = at->parent()) {
            if (auto* surface = dynamic_cast<RenderCardSurface*>(at))
                return surface;
        }
        return nullptr;
    }

private:
    toolkit::BuildContext* m_context = nullptr;
};

// The first render node of type T in the tree below `node`, in paint order.
template <typename T>
[[nodiscard]] T* findRender(toolkit::RenderObject& node)
{
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    T* result = nullptr;
    node.visitChildren([&result](toolkit::RenderObject& child) {
        if (!result)
            result = findRender<T>(child);
    });
    return result;
}

// Shows the content at (20, 20) on the page at a text scale and navigation mode, with the
// remote focus off, and lets any colour fade from an earlier scene end.
inline void showOnPage(toolkit::HeadlessView& view, toolkit::ComponentPtr content,
                       double textScale = 1.0,
                       toolkit::NavigationMode mode = toolkit::NavigationMode::Traditional)
{
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.textScale = textScale;
    facts.navigationMode = mode;
    view.setMediaFacts(facts);
    view.setContent(std::make_shared<RemoteFocusAdapter>(RemoteFocus::Off,
                                                         onPage({20, 20}, std::move(content))));
    view.pump();
    view.advance(std::chrono::milliseconds(300));
}

[[nodiscard]] inline bool near(QRgb actual, QRgb expected, int tolerance = 2)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
           std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

} // namespace lumiq::testing
