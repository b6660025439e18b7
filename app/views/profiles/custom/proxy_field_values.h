#pragma once

#include "app/common/input_entries.h"
#include "app/models/quelt_config/custom_proxy.h"

#include <string>
#include <vector>

// The list and map fields of a custom proxy as their pages edit them: texts in, the stored
// shapes out.
namespace views::profiles {

// A list gives its items as texts and a lone text counts as one item; anything else is empty.
[[nodiscard]] std::vector<std::string> proxyFieldValues(const models::CustomProxy& proxy,
                                                        models::KeyPath path);
// Writes the list at path; an empty list removes the key.
[[nodiscard]] models::CustomProxy withFieldValues(const models::CustomProxy& proxy,
                                                  models::KeyPath path,
                                                  const std::vector<std::string>& values);

// Writes the free entries of a map field, in order. The keys other rows edit stay as stored, an
// entry shown unchanged keeps its stored value (a list shown joined stays a list), and a new
// HTTP header is stored as a one-item list, as the core reads those headers.
[[nodiscard]] models::CustomProxy withMapEntries(const models::CustomProxy& proxy,
                                                 models::ProxyField field,
                                                 const std::vector<common::KeyValue>& entries);

} // namespace views::profiles
