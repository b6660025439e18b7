#pragma once

#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_refresh_indicator.h"

#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace xbpanel {

// The failure a state holder's load ended with, kept for the error view: a panel error as
// itself, so that its user message shows, and any other as its text.
[[nodiscard]] std::shared_ptr<const std::exception> heldFailureOf(const std::exception_ptr& error);

// A panel page drawn from state holders: the brand frame titled `title` around the asynchronous
// body `body`, which a pull refreshes by `reload`.
[[nodiscard]] toolkit::ComponentPtr holderPage(QString title, XbRefreshIndicator::OnRefresh reload,
                                               XbAsyncViewOptions body,
                                               std::optional<double> maxWidth = std::nullopt);

} // namespace xbpanel
