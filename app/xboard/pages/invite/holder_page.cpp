/*
 * Turns a provider's stored failure into an exception object for the error view, and nests a
 * page's body as scaffold, then refresh indicator, then asynchronous view.
 */
#include "app/xboard/pages/invite/holder_page.h"

#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"

#include <stdexcept>

namespace xbpanel {

std::shared_ptr<const std::exception> heldFailureOf(const std::exception_ptr& error)
{
    // Rethrowing is how the type behind an exception_ptr is found, so `error` must not be null.
    // The XbDomainError handler has to stay first: that type is a std::exception too, and the
    // general handler would reduce it to its text.
    try {
        std::rethrow_exception(error);
    } catch (const XbDomainError& domain) {
        return std::make_shared<XbDomainError>(domain);
    } catch (const std::exception& other) {
        return std::make_shared<std::runtime_error>(other.what());
    } catch (...) {
        return std::make_shared<std::runtime_error>("unknown failure");
    }
}

toolkit::ComponentPtr holderPage(QString title, XbRefreshIndicator::OnRefresh reload,
                                 XbAsyncViewOptions body, std::optional<double> maxWidth)
{
    return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
        .title = std::move(title),
        .body = std::make_shared<XbRefreshIndicator>(
            std::move(reload), std::make_shared<XbAsyncView>(std::move(body))),
        .maxWidth = maxWidth});
}

} // namespace xbpanel
