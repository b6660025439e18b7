#pragma once

#include <string>
#include <variant>

namespace xbpanel {

struct CheckoutPaid {
    bool operator==(const CheckoutPaid&) const = default;
};
// Open the payment page at url.
struct CheckoutRedirect {
    std::string url;
    bool operator==(const CheckoutRedirect&) const = default;
};
// Show content as a QR code to scan with the payment app.
struct CheckoutQrCode {
    std::string content;
    bool operator==(const CheckoutQrCode&) const = default;
};
struct CheckoutFailed {
    std::string message;
    bool operator==(const CheckoutFailed&) const = default;
};

// What the user does next after a checkout. The panel service never answers CheckoutFailed
// as a success: it checks the order instead.
using CheckoutOutcomeUi =
    std::variant<CheckoutPaid, CheckoutRedirect, CheckoutQrCode, CheckoutFailed>;

} // namespace xbpanel
