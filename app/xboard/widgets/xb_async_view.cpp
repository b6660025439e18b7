/*
 * Chooses one of four bodies for a page and hands it to a switcher that fades between them. The
 * options are first reduced to a single state, the matching child is built for it, and that child
 * is wrapped in a component keyed by the state. The page's own builder is not called here but
 * later, when the content component is built below the switcher. Nothing is kept between builds,
 * so the result follows from the options and the context alone.
 */
#include "app/xboard/widgets/xb_async_view.h"

#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/widgets/xb_error_retry.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_sync_banner.h"

#include "lumiq_ui/indicators/loading.h"

#include "toolkit/animation/curves.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"

namespace xbpanel {
namespace {

// Builds the page's data content below the switcher, so the content reads its own context.
class XbBodyContent final : public toolkit::StatelessComponent {
public:
    XbBodyContent(std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> builder,
                  toolkit::Key key)
        : StatelessComponent(std::move(key)), m_builder(std::move(builder))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // An empty builder gives a null component instead of throwing std::bad_function_call.
        return m_builder ? m_builder(context) : nullptr;
    }

private:
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> m_builder;
};

// Keys the shown child by its state, so that only a change of state switches.
class XbStateKeyed final : public toolkit::StatelessComponent {
public:
    // The key is the enum's number: Loading (1) to Data (2) changes it, while a rebuild that stays
    // in Data keeps 2 even though the child is a new object. Two states must therefore never share
    // a value.
    XbStateKeyed(XbBodyState state, toolkit::ComponentPtr child)
        : StatelessComponent(toolkit::Key::value(static_cast<long long>(state))),
          m_child(std::move(child))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return m_child;
    }

private:
    toolkit::ComponentPtr m_child;
};

} // namespace

XbBodyState XbAsyncView::stateOf(const XbAsyncViewOptions& options)
{
    // The order of these tests is the precedence: with retrying, loading and loadError all set,
    // the result is Retrying.
    if (options.retrying)
        return XbBodyState::Retrying;
    if (options.loading)
        return XbBodyState::Loading;
    return options.loadError ? XbBodyState::Error : XbBodyState::Data;
}

QString XbAsyncView::errorMessageOf(const std::exception* error, const QString& errorText)
{
    // The cast yields null for a null error as well as for one of another type, so both fall
    // through to errorText.
    if (const auto* domain = dynamic_cast<const XbDomainError*>(error))
        return QString::fromStdString(domain->userMessage(errorText.toStdString()));
    return errorText;
}

toolkit::ComponentPtr XbAsyncView::build(toolkit::BuildContext& context) const
{
    const XbBodyState state = stateOf(m_options);
    toolkit::ComponentPtr shown;
    switch (state) {
    case XbBodyState::Retrying:
        shown = std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, std::make_shared<XbSyncBanner>(m_options.retryingText),
            toolkit::EdgeInsets::all(16));
        break;
    case XbBodyState::Loading:
        shown =
            m_options.skeleton
                ? toolkit::ComponentPtr(std::make_shared<XbSkeletonView>(*m_options.skeleton))
                : std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>());
        break;
    case XbBodyState::Data:
        // The content gets an empty key because the state's key is set on the wrapper around it.
        shown = std::make_shared<XbBodyContent>(m_options.builder, toolkit::Key());
        break;
    case XbBodyState::Error:
        shown = std::make_shared<XbErrorRetry>(
            errorMessageOf(m_options.loadError.get(), m_options.errorText), m_options.onRetry);
        break;
    }
    toolkit::AnimatedSwitcherOptions fade;
    // A zero duration keeps the same switcher in the tree when animations are disabled, so both
    // cases share one path.
    fade.duration = xbAnimationsDisabled(context) ? std::chrono::milliseconds(0) : kCrossFade;
    fade.switchInCurve = &toolkit::curves::easeOut();
    fade.switchOutCurve = &toolkit::curves::easeIn();
    // The body fills the page, whichever state it shows.
    fade.layoutBuilder = [](toolkit::ComponentPtr current,
                            std::vector<toolkit::ComponentPtr> previous) -> toolkit::ComponentPtr {
        // The current child goes last in the stack, after the children that are still fading out.
        previous.push_back(std::move(current));
        return std::make_shared<toolkit::Stack>(std::move(previous), toolkit::Alignment::center,
                                                toolkit::StackFit::Expand);
    };
    return std::make_shared<toolkit::AnimatedSwitcher>(
        std::make_shared<XbStateKeyed>(state, std::move(shown)), std::move(fade));
}

} // namespace xbpanel
