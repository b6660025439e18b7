#pragma once

#include <optional>
#include <string_view>

namespace xbpanel {

// Why the Home tab refuses a connect.
enum class XbConnectBlock { NotLoggedIn, Preparing, NoNodes };

struct XbConnectGuardInputs {
    bool signedIn = false;
    bool hasNodeGroups = false;
    // Unset when the subscription service could not be read.
    std::optional<bool> syncInFlight;
};

// Checked in this order: signed in, nodes listed, a subscription sync still running. A service
// that cannot be read counts as having no nodes, so the user is sent to refresh them.
[[nodiscard]] std::optional<XbConnectBlock> connectBlockOf(const XbConnectGuardInputs& in);

// The toast that tells the user why.
[[nodiscard]] std::string_view connectBlockToast(XbConnectBlock block);

} // namespace xbpanel
