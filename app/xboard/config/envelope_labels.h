#pragma once

// The additional authenticated data of sealed panel documents. The sealing side (the build's
// fallback asset, the test panel, the sealing tool) includes this same header, so both ends
// always agree. Plain constants: nothing here may depend on Qt or on the application.
namespace xbpanel {

// 19 ASCII bytes.
inline constexpr char kBootstrapEnvelopeLabel[] = "pelaxon-bootstrap-1";
// 23 ASCII bytes.
inline constexpr char kSubscriptionEnvelopeLabel[] = "pelaxon-subscription-v1";

static_assert(sizeof(kBootstrapEnvelopeLabel) - 1 == 19);
static_assert(sizeof(kSubscriptionEnvelopeLabel) - 1 == 23);

} // namespace xbpanel
