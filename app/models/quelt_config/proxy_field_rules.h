#pragma once

#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/record/ordered_map.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the custom proxy editor may edit for each proxy type: the fields a type requires and
// offers, the choices of a field, the keys it marks as required, and which fields fall away
// when the type or a choice changes. Type texts are compared exactly.
namespace models {

[[nodiscard]] std::vector<ProxyField> requiredFields(const CustomProxy& proxy);
// The catalogue fields that are not required and apply, in catalogue order.
[[nodiscard]] std::vector<ProxyField> optionalFields(const CustomProxy& proxy);
// The required fields among username, password, uuid, psk, key, privateKey and authStr.
[[nodiscard]] std::vector<ProxyField> credentialFields(const CustomProxy& proxy);
// Whether field is offered as an optional field of the proxy's type and current choices.
[[nodiscard]] bool fieldApplies(const CustomProxy& proxy, ProxyField field);
// The allowed values of field for the proxy's type; empty for a free value.
[[nodiscard]] std::vector<std::string_view> choicesOf(const CustomProxy& proxy, ProxyField field);
// The definition keys the editor marks as required.
[[nodiscard]] std::set<std::string_view> requiredKeys(const CustomProxy& proxy);

// Sets field to value and clears every field that stopped applying because of it.
[[nodiscard]] CustomProxy withFieldValue(const CustomProxy& proxy, ProxyField field,
                                         const records::Json& value);
// Changes the type, clearing fields the new type neither requires nor offers and choices it
// does not allow, then fills the new type's defaults.
[[nodiscard]] CustomProxy withType(const CustomProxy& proxy, const std::string& type);

// The lower-cased keys of a map field (headers) that other fields edit on their own rows.
[[nodiscard]] std::vector<std::string> reservedMapKeys(ProxyField field);
// The entries of a map field (headers) that have no field of their own, as texts: lists joined
// with ", ".
[[nodiscard]] records::OrderedMap<std::string, std::string> mapFieldValue(const CustomProxy& proxy,
                                                                          ProxyField field);

// How imports recognise a node they already hold: [name, type, server, port, credentials...],
// absent without a server or for a type without credential fields. Absent parts are null.
[[nodiscard]] std::optional<std::vector<records::Json>>
proxyIdentityKey(const records::Json& definition);

} // namespace models
