/*
 * Orders release versions, finds an asset's digest in a checksum list and screens file names. A
 * version becomes four integers, the build number last, which are compared from the left. Both
 * versions are parsed before the comparison starts, so a malformed one throws even when the first
 * parts already differ.
 */
#include "app/common/network/release_versions.h"

#include "app/common/network/network_codes.h"
#include "app/models/record/coded_failure.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <charconv>
#include <stdexcept>

namespace network {

namespace {

// from_chars stops at the first character it cannot use, so the end check is what rejects trailing
// text: "3-beta" yields 3 but stops at "-" and throws. An empty part or a number too large for
// long long throws too.
long long integerPart(const std::string& part, const std::string& version)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw records::CodedFailure(codes::kReleaseVersionInvalid, "Invalid version \"" + version +
                                                                       "\": \"" + part +
                                                                       "\" is not a number");
    return value;
}

// Missing parts stay 0: "1.4+7" gives {1, 4, 0, 7}, and "1.4" compares equal to "1.4.0+0".
std::array<long long, 4> versionParts(const std::string& version)
{
    const std::size_t plus = version.find('+');
    const std::string core = version.substr(0, plus);
    std::array<long long, 4> parts{0, 0, 0, 0};
    std::size_t start = 0;
    for (int index = 0; index < 3; ++index) {
        const std::size_t dot = core.find('.', start);
        // Without a further dot the count stays huge, and substr cuts it to the rest of the text.
        parts[index] = integerPart(core.substr(start, dot - start), version);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (plus != std::string::npos)
        parts[3] = integerPart(version.substr(plus + 1), version);
    return parts;
}

} // namespace

int compareVersions(const std::string& a, const std::string& b)
{
    const auto left = versionParts(a);
    const auto right = versionParts(b);
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    return 0;
}

std::optional<std::string> checksumForAsset(const std::string& sums, const std::string& assetName)
{
    static const QRegularExpression line(R"(^([0-9a-fA-F]{64}) [ *](?:\./)?(.+)$)");
    static const QRegularExpression breaks(R"(\r\n|\r|\n)");
    for (const QString& raw : QString::fromStdString(sums).split(breaks)) {
        const auto match = line.match(raw.trimmed());
        // The name must match exactly, including case; only the digest is case-insensitive.
        if (match.hasMatch() && match.captured(2).toStdString() == assetName)
            return match.captured(1).toLower().toStdString();
    }
    return std::nullopt;
}

bool isPlainFileName(const std::string& name)
{
    // The colon is refused because a name such as "C:x" carries a drive on Windows.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

} // namespace network
