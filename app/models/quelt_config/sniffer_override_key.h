#pragma once

#include "app/models/quelt_config/override_key.h"

namespace models {

enum class SnifferOverrideKey {
    Enable,
    OverrideDest,
    ForceDnsMapping,
    ParsePureIp,
    ForceDomain,
    SkipDomain,
    SkipSrcAddress,
    SkipDstAddress,
    SniffHttp,
    SniffTls,
    SniffQuic,
};

constexpr auto wireTable(SnifferOverrideKey)
{
    using enum SnifferOverrideKey;
    return records::wires<SnifferOverrideKey>({{Enable, "enable"},
                                               {OverrideDest, "override-destination"},
                                               {ForceDnsMapping, "force-dns-mapping"},
                                               {ParsePureIp, "parse-pure-ip"},
                                               {ForceDomain, "force-domain"},
                                               {SkipDomain, "skip-domain"},
                                               {SkipSrcAddress, "skip-src-address"},
                                               {SkipDstAddress, "skip-dst-address"},
                                               {SniffHttp, "sniff.HTTP"},
                                               {SniffTls, "sniff.TLS"},
                                               {SniffQuic, "sniff.QUIC"}});
}

constexpr auto overrideKeyNames(SnifferOverrideKey)
{
    return OverrideKeyNames<SnifferOverrideKey, 11>{
        "SnifferOverrideKey",
        {"enable", "overrideDest", "forceDnsMapping", "parsePureIp", "forceDomain", "skipDomain",
         "skipSrcAddress", "skipDstAddress", "sniffHttp", "sniffTls", "sniffQuic"}};
}

} // namespace models
