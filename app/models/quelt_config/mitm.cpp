#include "app/models/quelt_config/mitm.h"

namespace models {
namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

records::Json limits(std::optional<std::int64_t> captureEntries)
{
    return records::Json::object({
        {"max-body-size", 4 * kMiB},
        {"body-buffer", 32 * kMiB},
        {"certificate-cache", 1024},
        {"script-concurrency", 4},
        {"script-memory", 256 * kMiB},
        {"capture-entries", captureEntries.value_or(2000)},
        {"capture-bytes", 64 * kMiB},
    });
}

} // namespace

records::Json Mitm::toCoreMap(const MitmRules& rules) const
{
    records::Json json = records::Json::object();
    json["enable"] = enable;
    json["skip-server-cert-verify"] = skipServerCertVerify;
    json["auto-quic-block"] = autoQuicBlock;
    json["h2"] = h2;
    const records::Json lists = rules.toJson();
    for (const auto& [key, list] : lists.items())
        json[key] = list;
    json["decrypt-tls"] = decryptUntrusted || trustedFingerprint.has_value();
    json["ca-fingerprint"] = decryptUntrusted ? std::string() : trustedFingerprint.value_or("");
    json["limits"] = limits(captureEntries);
    return json;
}

} // namespace models
