#pragma once

#include "app/xboard/client/xboard_service_impl.h"
#include "app/xboard/models/time_text.h"
#include "app/xboard/util/html_text.h"

namespace xbpanel {

// The names the panel's pages use for the shared text passes; each is the one function it
// names, not a copy.
inline constexpr auto& formatXbDate = formatDate;
inline constexpr auto& formatXbDateTime = formatDateTime;
inline constexpr auto& normalizeResourceBase = client::normalizeBaseUrl;
inline constexpr auto& cleanNoticeHtml = sanitizeAnnouncementHtml;
inline constexpr auto& wrapEmoji = wrapEmojiInHtml;

} // namespace xbpanel
