#pragma once

#include "app/models/record/damage_log.h"
#include "app/models/record/json_codec.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Reading stored records that may be damaged (written by another version, edited by hand):
// a damaged value is dropped and reported once, never the whole section.
namespace records {

// Whether the decoder accepts a candidate document; it must not throw.
using JsonAcceptance = std::function<bool(const Json&)>;

struct PrunedJson {
    Json kept;
    // Paths of the dropped values: keys joined with ".", list positions as "[i]" counted in
    // the stored list, e.g. dns.nameserver[2].
    std::vector<std::string> dropped;
};

// Rebuilds a JSON object that accepts refuses from the entries with which the document
// still decodes, in order. An entry is kept whole when the document of the entries kept
// before it plus this entry is accepted; otherwise an object or list is rebuilt the same way
// one level down and kept when the rebuilt value is not empty; otherwise it is dropped and
// its own path reported. The entries after the one under test never take part.
//
// The entries of objects of up to 64 keys (records) are tested one at a time. Lists and
// larger objects (maps) are tested a run at a time and split in halves only where a run
// fails, so a list of thousands with one bad element costs a few dozen decodes instead of
// one per element. That gives the same outcome as testing one at a time as long as the
// decoder judges the elements of lists and of large maps each on its own, which is what
// list and map fields do.
[[nodiscard]] PrunedJson pruneDamaged(const Json& object, const JsonAcceptance& accepts);

// "Discarded damaged <label> values <paths>: <error>".
[[nodiscard]] std::string damagedValuesMessage(std::string_view label,
                                               const std::vector<std::string>& dropped,
                                               std::string_view error);

// Decodes json with decode. When that fails, prunes the damaged values (quietly: nested
// tolerant decodes report nothing while candidates are probed), reports the dropped paths
// once with warnDamaged and the first failure, and decodes what is left; a failure of that
// last decode reaches the caller. decode is a pure reading function from a JSON object;
// it will be called many times.
template <typename Decode>
[[nodiscard]] auto decodeTolerant(Decode&& decode, const Json& json, std::string_view label)
    -> std::invoke_result_t<Decode&, const Json&>
{
    std::string firstError;
    try {
        return decode(json);
    } catch (const std::exception& error) {
        if (!json.is_object())
            throw;
        firstError = error.what();
    }
    const JsonAcceptance accepts = [&decode](const Json& candidate) {
        try {
            (void)decode(candidate);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const PrunedJson pruned = runQuietly([&] { return pruneDamaged(json, accepts); });
    warnDamaged(damagedValuesMessage(label, pruned.dropped, firstError));
    return runQuietly([&] { return decode(pruned.kept); });
}

// The same repair under the name the settings readers use.
template <typename Decode>
[[nodiscard]] auto decodeSkippingDamaged(Decode&& decode, const Json& json, std::string_view label)
    -> std::invoke_result_t<Decode&, const Json&>
{
    return decodeTolerant(std::forward<Decode>(decode), json, label);
}

// Decodes with decode(); when that fails, reports
// "Discarded damaged <label> and restored defaults: <error>" and returns makeDefault().
template <typename Decode, typename MakeDefault>
[[nodiscard]] auto decodeOrDefault(std::string_view label, Decode&& decode,
                                   MakeDefault&& makeDefault) -> std::invoke_result_t<Decode&>
{
    try {
        return decode();
    } catch (const std::exception& error) {
        warnDamaged("Discarded damaged " + std::string(label) +
                    " and restored defaults: " + error.what());
    }
    return makeDefault();
}

} // namespace records
