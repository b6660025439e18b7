/*
 * Builds the request address for each IP-information service and turns its JSON reply into one
 * common report. readIpQualityReply() parses the body, fills in address and source, and passes
 * both to the reader for that service's format. The readers go through small accessors that treat
 * a missing or wrongly typed field as absent, so an odd reply loses details instead of breaking
 * the parse. All of them end in answer(), which demands a type and marks whether it was stated or
 * merely inferred. Anything unusable leaves as IpQualitySourceFailure with a status the lookup can
 * record.
 */
#include "app/common/network/ip_quality_replies.h"

#include "app/models/record/json_parse.h"

#include <cctype>
#include <optional>

namespace network {

namespace {

using models::IpQuality;
using models::IpQualitySource;
using models::IpType;
using records::Json;

// One lasting object, because objectAt() returns a reference and a temporary would be gone by the
// time it is read.
const Json& emptyObject()
{
    static const Json empty = Json::object();
    return empty;
}

// A missing key, a null or a non-object all give the empty object, so readers can chain lookups
// without checks. A found object is a reference into json and is valid only as long as json is.
const Json& objectAt(const Json& json, const std::string& key)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_object() ? *found : emptyObject();
}

// Null means the key is absent. A JSON null still gives a pointer, and the callers' type checks
// then reject it.
const Json* valueAt(const Json& json, const std::string& key)
{
    const auto found = json.find(key);
    return found != json.end() ? &*found : nullptr;
}

// Only a JSON true counts: the text "true", the number 1 and a missing key all read as false.
bool flag(const Json& json, const std::string& key)
{
    const Json* value = valueAt(json, key);
    return value && value->is_boolean() && value->get<bool>();
}

// An empty text counts as absent, which lets firstText() move on to its second choice.
std::optional<std::string> textAt(const Json& json, const std::string& key)
{
    const Json* value = valueAt(json, key);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty())
        return std::nullopt;
    return value->get<std::string>();
}

// Maps the type words shared by several services, compared in lower case exactly as written. An
// unknown word gives no type, leaving the decision to a second word or a flag.
std::optional<IpType> typeWord(const Json& json, const std::string& key)
{
    const std::optional<std::string> word = textAt(json, key);
    if (!word)
        return std::nullopt;
    if (*word == "isp")
        return IpType::Residential;
    if (*word == "business" || *word == "education" || *word == "government" || *word == "banking")
        return IpType::Business;
    if (*word == "hosting")
        return IpType::Hosting;
    return std::nullopt;
}

// An integer as it is, else the first run of digits of a text ("AS13335 ..." gives 13335).
std::optional<std::int64_t> asnAt(const Json& json, const std::string& key)
{
    const Json* value = valueAt(json, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (!value->is_string())
        return std::nullopt;
    const std::string& text = value->get_ref<const std::string&>();
    std::size_t start = 0;
    // The cast matters because std::isdigit is undefined for negative char values, which bytes of
    // non-ASCII names can be.
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t end = start;
    // Eighteen digits always fit in 64 bits, whose maximum has nineteen, so std::stoll cannot
    // overflow. Further digits are cut off.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) &&
           end - start < 18)
        ++end;
    // No digit was found, as in "AS" or an empty text.
    if (start == end)
        return std::nullopt;
    return std::stoll(text.substr(start, end - start));
}

std::optional<std::string> firstText(const Json& a, const std::string& aKey, const Json& b,
                                     const std::string& bKey)
{
    std::optional<std::string> text = textAt(a, aKey);
    return text ? text : textAt(b, bKey);
}

// Leaves the reader at once; the lookup catches the exception and lists its status for this
// source.
[[noreturn]] void fail(network::IpQualitySourceStatus status)
{
    throw IpQualitySourceFailure(status);
}

// The common end of the readers. Without a type the report is rejected as NoType, however much
// else was read. With inferred left at false the answer is definite, and the lookup stops at it.
IpQualityAnswer answer(IpQuality quality, std::optional<IpType> type, bool inferred = false)
{
    if (!type)
        fail(IpQualitySourceStatus::NoType);
    quality.type = *type;
    return {inferred, std::move(quality)};
}

// This service is not told the address and describes the one the request came from. If the
// connection leaves through another address, the reply is about that one and must not be used. The
// comparison is textual, and a missing "ip" is a mismatch too.
IpQualityAnswer readSelfEcho(const Json& reply, IpQuality quality)
{
    if (textAt(reply, "ip") != quality.ip)
        fail(IpQualitySourceStatus::IpMismatch);
    quality.organization = textAt(reply, "aso");
    quality.asn = asnAt(reply, "asn");
    return answer(std::move(quality), typeWord(reply, "type"));
}

// A hosting flag wins over a mobile one. With neither set, residential is merely the remaining
// possibility, so it is marked inferred and the lookup keeps looking for a definite answer.
IpQualityAnswer readFieldQuery(const Json& reply, IpQuality quality)
{
    if (textAt(reply, "status") != "success")
        fail(IpQualitySourceStatus::Failed);
    quality.organization = firstText(reply, "org", reply, "isp");
    quality.asn = asnAt(reply, "as");
    quality.isProxy = flag(reply, "proxy");
    if (flag(reply, "hosting"))
        return answer(std::move(quality), IpType::Hosting);
    if (flag(reply, "mobile"))
        return answer(std::move(quality), IpType::Mobile);
    return answer(std::move(quality), IpType::Residential, true);
}

// "isp" is both the name of the object and of a text inside it; the text serves when "org" is
// absent. The type follows the same rule as in readFieldQuery(), with the data centre flag in the
// place of hosting.
IpQualityAnswer readRiskQuery(const Json& reply, IpQuality quality)
{
    const Json& risk = objectAt(reply, "risk");
    const Json& isp = objectAt(reply, "isp");
    quality.organization = firstText(isp, "org", isp, "isp");
    quality.asn = asnAt(isp, "asn");
    quality.isProxy = flag(risk, "is_proxy");
    quality.isVpn = flag(risk, "is_vpn");
    quality.isTor = flag(risk, "is_tor");
    if (flag(risk, "is_datacenter"))
        return answer(std::move(quality), IpType::Hosting);
    if (flag(risk, "is_mobile"))
        return answer(std::move(quality), IpType::Mobile);
    return answer(std::move(quality), IpType::Residential, true);
}

// The company's type word comes first, then that of the network. A hosting flag overrides both: a
// company of type "isp" with is_hosting set ends as Hosting. With no known word and no flag the
// answer fails as NoType, since nothing is inferred here.
IpQualityAnswer readPrivacyLookup(const Json& reply, IpQuality quality)
{
    const Json& company = objectAt(reply, "company");
    const Json& asn = objectAt(reply, "asn");
    const Json& privacy = objectAt(reply, "privacy");
    quality.organization = firstText(company, "name", asn, "name");
    quality.asn = asnAt(asn, "asn");
    quality.isProxy = flag(privacy, "is_proxy");
    quality.isVpn = flag(privacy, "is_vpn");
    quality.isTor = flag(privacy, "is_tor");
    quality.isAbuser = flag(privacy, "is_abuser");
    std::optional<IpType> type = typeWord(company, "type");
    if (!type)
        type = typeWord(asn, "type");
    if (flag(privacy, "is_hosting"))
        type = IpType::Hosting;
    return answer(std::move(quality), type);
}

IpQualityAnswer readDetectionCheck(const Json& reply, IpQuality quality)
{
    const std::optional<std::string> status = textAt(reply, "status");
    // A denial is kept apart from other failures, so the lookup lists it as a rate limit. A
    // "warning" passes, because it may still carry data.
    if (status == "denied")
        fail(IpQualitySourceStatus::RateLimited);
    if (status != "ok" && status != "warning")
        fail(IpQualitySourceStatus::Failed);
    // The details sit under the address itself as key. If the service writes the address
    // differently, the objects below are empty and the reply ends as NoType.
    const Json& own = objectAt(reply, quality.ip);
    const Json& network = objectAt(own, "network");
    const Json& detections = objectAt(own, "detections");
    quality.organization = textAt(network, "organisation");
    quality.asn = asnAt(network, "asn");
    quality.isProxy = flag(detections, "proxy");
    quality.isVpn = flag(detections, "vpn");
    quality.isTor = flag(detections, "tor");
    const std::optional<std::string> kind = textAt(network, "type");
    std::optional<IpType> type;
    // This service has its own capitalised words, so typeWord() does not apply. The hosting flag
    // beats the word: "Residential" with the flag set gives Hosting.
    if (flag(detections, "hosting") || kind == "Hosting")
        type = IpType::Hosting;
    else if (kind == "Residential")
        type = IpType::Residential;
    else if (kind == "Business")
        type = IpType::Business;
    else if (kind == "Wireless")
        type = IpType::Mobile;
    return answer(std::move(quality), type);
}

// Close to readPrivacyLookup(), but the flags lie at the top level and there are two overrides:
// data centre first, then mobile, then the type words. A company of type "business" with is_mobile
// set ends as Mobile.
IpQualityAnswer readCompanyLookup(const Json& reply, IpQuality quality)
{
    const Json& company = objectAt(reply, "company");
    const Json& asn = objectAt(reply, "asn");
    quality.organization = firstText(company, "name", asn, "org");
    quality.asn = asnAt(asn, "asn");
    quality.isProxy = flag(reply, "is_proxy");
    quality.isVpn = flag(reply, "is_vpn");
    quality.isTor = flag(reply, "is_tor");
    quality.isAbuser = flag(reply, "is_abuser");
    std::optional<IpType> type = typeWord(company, "type");
    if (!type)
        type = typeWord(asn, "type");
    if (flag(reply, "is_datacenter"))
        type = IpType::Hosting;
    else if (flag(reply, "is_mobile"))
        type = IpType::Mobile;
    return answer(std::move(quality), type);
}

} // namespace

IpQualityEndpoints IpQualityEndpoints::defaults()
{
    using enum IpQualitySource;
    // The source value alone ties an origin to its path in urlFor() and its reader in
    // readIpQualityReply(), whatever the value's name suggests, so the three must change together.
    // Origins have no trailing slash, as every path begins with one.
    return {{{IpApi, QStringLiteral("https://api.myip.com")},
             {IpQualityScore, QStringLiteral("http://ip-api.com")},
             {ProxyCheck, QStringLiteral("https://api.ipquery.io")},
             {IpData, QStringLiteral("https://api.ipdata.co")},
             {AbuseIpDb, QStringLiteral("https://proxycheck.io")},
             {IpRegistry, QStringLiteral("https://api.ipapi.is")}}};
}

QUrl IpQualityEndpoints::urlFor(IpQualitySource source, const std::string& address) const
{
    const QString origin = origins.at(source);
    const QString ip = QString::fromStdString(address);
    switch (source) {
    // Takes no address; readSelfEcho() compares the echoed one instead.
    case IpQualitySource::IpApi:
        return QUrl(origin + QStringLiteral("/json"));
    case IpQualitySource::IpQualityScore:
        // The reply holds just the fields named here, so a field newly read in readFieldQuery()
        // has to be added to this list.
        return QUrl(origin + QStringLiteral("/json/") + ip +
                    QStringLiteral("?fields=status,isp,org,as,mobile,proxy,hosting"));
    case IpQualitySource::ProxyCheck:
        return QUrl(origin + QStringLiteral("/") + ip + QStringLiteral("?format=json"));
    case IpQualitySource::IpData:
        return QUrl(origin + QStringLiteral("/api/lookup/") + ip);
    case IpQualitySource::AbuseIpDb:
        return QUrl(origin + QStringLiteral("/v3/") + ip);
    case IpQualitySource::IpRegistry:
        return QUrl(origin + QStringLiteral("/?q=") + ip);
    }
    // Reached only by a value outside the cases above.
    return {};
}

// Expects the body of a 200 answer, as fetch() has already turned away other statuses. Parse
// errors of any kind become the Failed status, so callers deal with a single exception type for
// bad replies.
IpQualityAnswer readIpQualityReply(IpQualitySource source, const std::string& address,
                                   const std::string& body)
{
    Json reply;
    try {
        reply = records::parseJson(body);
    } catch (const std::exception&) {
        fail(IpQualitySourceStatus::Failed);
    }
    // Valid JSON can also be a list or a bare value, while the readers look up keys at the top
    // level.
    if (!reply.is_object())
        fail(IpQualitySourceStatus::Failed);
    IpQuality quality;
    // Set before the readers run: readSelfEcho() compares this address and readDetectionCheck()
    // uses it as a key.
    quality.ip = address;
    quality.source = source;
    switch (source) {
    case IpQualitySource::IpApi:
        return readSelfEcho(reply, std::move(quality));
    case IpQualitySource::IpQualityScore:
        return readFieldQuery(reply, std::move(quality));
    case IpQualitySource::ProxyCheck:
        return readRiskQuery(reply, std::move(quality));
    case IpQualitySource::IpData:
        return readPrivacyLookup(reply, std::move(quality));
    case IpQualitySource::AbuseIpDb:
        return readDetectionCheck(reply, std::move(quality));
    case IpQualitySource::IpRegistry:
        return readCompanyLookup(reply, std::move(quality));
    }
    fail(IpQualitySourceStatus::Failed);
}

} // namespace network
