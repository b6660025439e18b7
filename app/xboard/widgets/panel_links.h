#pragma once

#include "app/presentation/manual_download.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace xbpanel {

// Where a link found in panel content may lead: an http(s) address, a mail or telephone link
// as written, or a relative reference resolved against an http(s) base. In-page anchors,
// scripts, blank pages, other schemes and relative links without a usable base give none.
[[nodiscard]] std::optional<QUrl> resolvePanelLink(const std::optional<QString>& link,
                                                   const std::optional<QString>& base);

// Opens a link tapped in panel content in the system's application for it; a link that does
// not resolve opens nothing, and a failing opener is not reported.
void openPanelLink(const QString& link, const std::optional<QString>& base,
                   const presentation::LinkOpener& open = presentation::openInBrowser);

} // namespace xbpanel
