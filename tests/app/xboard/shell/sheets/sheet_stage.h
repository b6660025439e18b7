#pragma once

#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_messenger.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/build_probe.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace xbpanel::testing {

inline const toolkit::Color kSheetStageBrand = xbBrandColorFromArgb(0xFF1E88E5);

// A window of a size with one page under the root navigator and a messenger above it, in the kit
// theme of a brightness and the brand theme; `page` is the page's context, from which sheets are
// opened.
class SheetStage {
public:
    explicit SheetStage(QSizeF size, lumiq::Brightness brightness = lumiq::Brightness::Light)
        : view(std::make_unique<toolkit::HeadlessView>(size)), m_size(size)
    {
        const toolkit::ComponentPtr content = std::make_shared<XbBrandTheme>(
            kSheetStageBrand,
            pelaxon::testing::probe([this](toolkit::BuildContext& context) { page = &context; }));
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::make_shared<toolkit::PageRoute>(
            [content](toolkit::BuildContext&) { return content; });
        view->setContent(std::make_shared<lumiq::ViewScope>(
            size, false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(brightness),
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{},
                    std::make_shared<XbMessenger>(
                        std::make_shared<toolkit::Navigator>(std::move(options))),
                    m_root.key()))));
        view->pump();
    }

    // The components of type T in every route, in tree order, each with its element.
    template <typename T>
    [[nodiscard]] std::vector<std::pair<const T*, toolkit::Element*>> all()
    {
        std::vector<std::pair<const T*, toolkit::Element*>> found;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                if (const auto* component = dynamic_cast<const T*>(&element.component()))
                    found.emplace_back(component, &element);
            });
        return found;
    }

    [[nodiscard]] QRectF window() const { return QRectF(QPointF(), m_size); }
    [[nodiscard]] std::optional<test_support::ShownText> text(const QString& wanted)
    {
        return test_support::findShownText(*view, wanted, window());
    }
    [[nodiscard]] bool shows(const QString& wanted) { return text(wanted).has_value(); }
    // Taps the middle of a shown text; false when it is not shown.
    bool tapText(const QString& wanted)
    {
        const std::optional<test_support::ShownText> shown = text(wanted);
        if (!shown)
            return false;
        view->tap(shown->bounds.center());
        view->pump();
        return true;
    }

    std::unique_ptr<toolkit::HeadlessView> view;
    // Settles the sheets' opening and closing motions and what they hand to the event loop.
    test_support::PageTester tester{*view};
    toolkit::BuildContext* page = nullptr;

private:
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& onElement)
    {
        onElement(element);
        element.visitChildren([&onElement](toolkit::Element& child) { visit(child, onElement); });
    }

    toolkit::GlobalKey m_root;
    QSizeF m_size;
};

} // namespace xbpanel::testing
