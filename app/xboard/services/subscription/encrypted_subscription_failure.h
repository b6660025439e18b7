#pragma once

#include "app/models/record/wire_enum.h"

#include <string>

namespace xbpanel {

// Why the encrypted subscription gave no configuration. The definitive kinds come first: when
// no candidate succeeds, the first collected kind in this order is the one reported, so a
// panel's clear refusal wins over a flaky mirror.
enum class EncryptedSubscriptionFailure {
    Unauthorized,
    SubscriptionExpired,
    NoActivePlan,
    TrafficExhausted,
    ServerNotConfigured,
    NoSubscribeUrl,
    Network,
    DecryptFailed,
    Unknown,
};

constexpr auto wireTable(EncryptedSubscriptionFailure)
{
    using enum EncryptedSubscriptionFailure;
    return records::wires<EncryptedSubscriptionFailure>(
        {{Unauthorized, "unauthorized"},
         {SubscriptionExpired, "subscriptionExpired"},
         {NoActivePlan, "noActivePlan"},
         {TrafficExhausted, "trafficExhausted"},
         {ServerNotConfigured, "serverNotConfigured"},
         {NoSubscribeUrl, "noSubscribeUrl"},
         {Network, "network"},
         {DecryptFailed, "decryptFailed"},
         {Unknown, "unknown"}});
}

// A refusal that another candidate would repeat: the account, not the mirror, is the cause.
[[nodiscard]] constexpr bool isDefinitive(EncryptedSubscriptionFailure failure)
{
    return failure < EncryptedSubscriptionFailure::Network;
}

// "EncryptedSubscriptionFailure." and the kind's name.
[[nodiscard]] inline std::string toString(EncryptedSubscriptionFailure failure)
{
    return "EncryptedSubscriptionFailure." + std::string(records::toWire(failure));
}

} // namespace xbpanel
