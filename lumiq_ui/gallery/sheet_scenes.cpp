#include "lumiq_ui/gallery/sheet_scenes.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/sheet/form_sheet.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_header.h"
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "lumiq_ui/sheet/snap_sheet.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <functional>
#include <vector>

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

ComponentPtr text(const QString& words)
{
    return std::make_shared<toolkit::Text>(words);
}

// A column of captioned lines, as a page or a sheet shows them.
ComponentPtr lines(const QString& title, int count)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 14;
    std::vector<ComponentPtr> rows;
    if (!title.isEmpty())
        rows.push_back(text(title));
    for (int i = 1; i <= count; ++i)
        rows.push_back(text(QString("Proxy group %1").arg(i)));
    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(20),
                                              toolkit::Flex::column(std::move(rows), column));
}

// The page under the sheets.
class PanelPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<Surface>(
            SurfaceOptions{.color =
                               toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context)))},
            lines("Profiles", 12));
    }
};

// What a panel opens over its page once it is shown, and does to the sheets afterwards.
struct PanelSteps {
    std::function<void(toolkit::NavigatorState&, toolkit::BuildContext&)> open;
    std::function<void(toolkit::NavigatorState&)> then;
};

// One window of a scene: a navigator on a page, a layout class and a keyboard, and the sheets
// it opens over the page after its first frame.
class SheetPanel final : public toolkit::StatefulComponent {
public:
    SheetPanel(QSizeF size, bool mobile, double keyboard, PanelSteps steps)
        : m_size(size), m_mobile(mobile), m_keyboard(keyboard), m_steps(std::move(steps))
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool mobile() const { return m_mobile; }
    [[nodiscard]] double keyboard() const { return m_keyboard; }
    [[nodiscard]] const PanelSteps& steps() const { return m_steps; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    bool m_mobile;
    double m_keyboard;
    PanelSteps m_steps;
};

class SheetPanelState final : public toolkit::StateOf<SheetPanel> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        toolkit::MediaFacts facts = toolkit::MediaScope::maybeOf(context)
                                        ? *toolkit::MediaScope::maybeOf(context)
                                        : toolkit::MediaFacts{};
        facts.size = component().size();
        facts.viewInsets.bottom = component().keyboard();
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::make_shared<toolkit::PageRoute>(
            [](toolkit::BuildContext&) { return std::make_shared<PanelPage>(); });
        return toolkit::ConstrainedBox::sized(
            component().size().width(), component().size().height(),
            std::make_shared<toolkit::MediaScope>(
                facts, std::make_shared<ViewScope>(
                           component().size(), component().mobile(), QSizeF(),
                           std::make_shared<toolkit::Navigator>(options, m_navigator.key()))));
    }

protected:
    void initState() override
    {
        scheduler().addPostFrameCallback([this](toolkit::FrameTime) {
            auto* navigator = m_navigator.currentState<toolkit::NavigatorState>();
            if (!navigator || !component().steps().open)
                return;
            component().steps().open(*navigator, navigator->context());
            scheduler().addPostFrameCallback([this](toolkit::FrameTime) {
                auto* shown = m_navigator.currentState<toolkit::NavigatorState>();
                if (shown && component().steps().then)
                    component().steps().then(*shown);
            });
            scheduler().scheduleFrame();
        });
    }

private:
    toolkit::GlobalKey m_navigator;
};

std::unique_ptr<toolkit::State> SheetPanel::createState() const
{
    return std::make_unique<SheetPanelState>();
}

std::shared_ptr<SnapSheetRoute> snapSheet(toolkit::BuildContext& context, const QString& title,
                                          int count)
{
    return std::make_shared<SnapSheetRoute>(
        [title, count](toolkit::BuildContext&, toolkit::ScrollController&) {
            return lines(title, count);
        },
        barrierColor(colorSchemeOf(context)), "Close");
}

// Expands every snap sheet of the navigator to its last detent.
void expandAll(toolkit::NavigatorState& navigator)
{
    for (const toolkit::RoutePtr& route : navigator.history())
        if (auto* sheet = dynamic_cast<SnapSheetRoute*>(route.get()); sheet && sheet->model())
            sheet->model()->stepBy(1);
}

ComponentPtr row(std::vector<ComponentPtr> panels)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    options.spacing = 16;
    return toolkit::Flex::row(std::move(panels), options);
}

constexpr QSizeF kPhone{300, 560};

} // namespace

ComponentPtr snapSheetScene()
{
    const auto openOne = [](toolkit::NavigatorState& navigator, toolkit::BuildContext& context) {
        (void)navigator.push(snapSheet(context, "Switch proxy", 14));
    };
    return row({
        std::make_shared<SheetPanel>(kPhone, true, 0, PanelSteps{openOne, {}}),
        std::make_shared<SheetPanel>(kPhone, true, 0, PanelSteps{openOne, expandAll}),
        std::make_shared<SheetPanel>(
            kPhone, true, 0,
            PanelSteps{[](toolkit::NavigatorState& navigator, toolkit::BuildContext& context) {
                           (void)navigator.push(snapSheet(context, "Proxy groups", 14));
                           (void)navigator.push(snapSheet(context, "Group details", 14));
                       },
                       expandAll}),
        std::make_shared<SheetPanel>(kPhone, true, 220, PanelSteps{openOne, {}}),
    });
}

ComponentPtr formSheetScene()
{
    return std::make_shared<SheetPanel>(
        QSizeF(820, 560), false, 0,
        PanelSteps{[](toolkit::NavigatorState& navigator, toolkit::BuildContext& context) {
                       (void)navigator.push(std::make_shared<FormSheetRoute>(
                           std::nullopt, barrierColor(colorSchemeOf(context)), "Close",
                           [](toolkit::BuildContext&) { return lines("New profile", 8); }));
                   },
                   {}});
}

ComponentPtr sideSheetScene()
{
    return std::make_shared<SheetPanel>(
        QSizeF(900, 560), false, 0,
        PanelSteps{[](toolkit::NavigatorState& navigator, toolkit::BuildContext& context) {
                       (void)navigator.push(std::make_shared<ModalSideSheetRoute>(
                           std::nullopt, "Close", "Close",
                           [](toolkit::BuildContext&) { return lines("Connection details", 10); },
                           barrierColor(colorSchemeOf(context))));
                   },
                   {}});
}

ComponentPtr pagedSheetScene()
{
    const auto page = [](const QString& title, int count) {
        return [title, count](toolkit::BuildContext&) -> ComponentPtr {
            toolkit::FlexOptions column;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            return toolkit::Flex::column(
                {std::make_shared<SheetToolBar>(std::make_shared<toolkit::Padding>(
                                                    toolkit::EdgeInsets{20, 0, 20, 0}, text(title)),
                                                true),
                 lines("", count)},
                column);
        };
    };
    const auto open = [page](toolkit::NavigatorState& navigator, toolkit::BuildContext& context) {
        (void)navigator.push(std::make_shared<SnapSheetRoute>(
            [page](toolkit::BuildContext&, toolkit::ScrollController&) {
                return std::make_shared<NestedPagedSheet>(page("Rules", 8));
            },
            barrierColor(colorSchemeOf(context)), "Close"));
    };
    return row({
        std::make_shared<SheetPanel>(kPhone, true, 0, PanelSteps{open, {}}),
    });
}

void settleSheets(toolkit::HeadlessView& view)
{
    view.pump();
    view.advance(std::chrono::milliseconds(1500));
}

} // namespace lumiq::gallery
