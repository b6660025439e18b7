#pragma once

#include "lumiq_ui/navigation/card_route.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/drag_back.h"
#include "lumiq_ui/sheet/navigator_resizable.h"

#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace toolkit {
class ScrollController;
}

namespace lumiq {

// A page inside a sheet's own stack of pages: a card pushed on a spring, dragged back to close,
// whose content's size the sheet's box follows.
class PagedSheetRoute final : public CardRoute,
                              public DragBackRoute,
                              public DeferredPushRoute,
                              public ResizableNavigatorRoute {
public:
    explicit PagedSheetRoute(toolkit::PageBuilder builder);
    ~PagedSheetRoute() override;

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;

    // Inside a bottom sheet the sheet's corners, inside a form sheet the form's, else square.
    [[nodiscard]] toolkit::BorderRadius cardRadius(toolkit::BuildContext& context) const override;
    // A sheet's pages keep their bar items where they are while pages move over them.
    BarItems updateBarItems() override;

    DragBack& dragBack() override { return m_dragBack; }
    DeferredPush& deferredPush() override { return m_deferredPush; }
    [[nodiscard]] DragBack* dragBackOf() override { return &m_dragBack; }
    [[nodiscard]] DeferredPush* deferredPushOf() override { return &m_deferredPush; }

protected:
    void install() override;
    void didAdd() override;
    void didPush() override;
    void didChangeNext(toolkit::Route* next) override;
    void didPopNext(toolkit::Route* next) override;
    void dispose() override;

private:
    toolkit::PageBuilder m_builder;
    std::unique_ptr<toolkit::ScrollController> m_scrollController;
    DragBack m_dragBack{*this};
    DeferredPush m_deferredPush;
};

// A sheet's content that holds its own stack of pages, starting with the one `builder` makes.
// Going back pops a page, or on the first page calls `onClose` (closing the sheet without
// one); a dismissal of the sheet (its barrier) asks `onDismiss`, told whether a page could be
// popped, or closes the sheet.
class NestedPagedSheet final : public toolkit::StatefulComponent {
public:
    using OnDismiss = std::function<QCoro::Task<void>(bool canPopPage)>;

    NestedPagedSheet(toolkit::PageBuilder builder, std::function<void()> onClose = {},
                     OnDismiss onDismiss = {})
        : m_builder(std::move(builder)), m_onClose(std::move(onClose)),
          m_onDismiss(std::move(onDismiss))
    {}

    [[nodiscard]] const toolkit::PageBuilder& builder() const { return m_builder; }
    [[nodiscard]] const std::function<void()>& onClose() const { return m_onClose; }
    [[nodiscard]] const OnDismiss& onDismiss() const { return m_onDismiss; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::PageBuilder m_builder;
    std::function<void()> m_onClose;
    OnDismiss m_onDismiss;
};

// Opens a sheet holding a stack of pages: a bottom sheet on the mobile layout, a side sheet on
// a wide window. When the window crosses between the two while it is open, the sheet closes and
// opens again in the other form; the result is the one the sheet is finally closed with.
using PagedSheetBuilder = std::function<std::shared_ptr<NestedPagedSheet>(
    toolkit::BuildContext& context, toolkit::ScrollController* scrollController)>;
QCoro::Task<toolkit::RouteResult> showPagedSheet(toolkit::BuildContext& context,
                                                 PagedSheetBuilder builder,
                                                 double initialScrollOffset = 0.0);

} // namespace lumiq
