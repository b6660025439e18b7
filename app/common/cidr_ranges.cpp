/*
 * Works out which addresses remain when one list of CIDR blocks is taken from another, and writes
 * them as CIDR blocks again. excludeCidrs treats IPv4 and IPv6 apart: text becomes inclusive
 * ranges, each list is sorted and merged, the excluded ranges are cut out, and what remains is
 * split into aligned blocks. Both families share one 128-bit integer type, and a width of 32 or
 * 128 tells how a value is read. isValidCidr is a separate, stricter check that this path does not
 * call.
 */
#include "app/common/cidr_ranges.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <bit>

namespace common {

namespace {

// The highest value of width bits: 8 gives 255 and 0 gives 0. 128 stands apart because shifting by
// the full width of the type is undefined.
AddressValue maxValue(int width)
{
    return width == 128 ? ~AddressValue(0) : (AddressValue(1) << width) - 1;
}

bool isCanonicalDecimal(const QString& text)
{
    // Uses \z because $ would also accept a newline after the digits. At most three digits keep
    // toInt in range, and a leading zero as in "08" is refused.
    static const QRegularExpression pattern(QStringLiteral("^(0|[1-9][0-9]{0,2})\\z"));
    return pattern.match(text).hasMatch();
}

// Needs a non-zero value: zero would give 128 even for IPv4, so rangeToCidrs handles it itself.
int trailingZeros(AddressValue value)
{
    const auto low = static_cast<std::uint64_t>(value);
    if (low != 0)
        return std::countr_zero(low);
    return 64 + std::countr_zero(static_cast<std::uint64_t>(value >> 64));
}

// The largest k with 2^k <= count, for count >= 1.
int floorLog2(AddressValue count)
{
    const auto high = static_cast<std::uint64_t>(count >> 64);
    if (high != 0)
        return 127 - std::countl_zero(high);
    return 63 - std::countl_zero(static_cast<std::uint64_t>(count));
}

std::string addressText(int width, AddressValue value)
{
    if (width == 32)
        return QHostAddress(static_cast<quint32>(value)).toString().toStdString();
    Q_IPV6ADDR bytes;
    // Filled from the last byte back, since the address holds its most significant byte first.
    for (int i = 15; i >= 0; --i) {
        bytes[i] = static_cast<quint8>(value & 0xff);
        value >>= 8;
    }
    return QHostAddress(bytes).toString().toStdString();
}

} // namespace

bool isValidCidr(std::string_view text)
{
    const QString cidr = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype slash = cidr.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    const QString address = cidr.left(slash);
    const QString prefixText = cidr.mid(slash + 1);
    // Refuses an IPv6 zone such as %eth0, which QHostAddress would accept.
    if (!isCanonicalDecimal(prefixText) || address.contains(u'%'))
        return false;
    int width = 0;
    // IPv4 is checked by hand for exactly four decimal parts, since QHostAddress also takes
    // shorter forms.
    if (!address.contains(u':')) {
        const QStringList parts = address.split(u'.');
        if (parts.size() != 4)
            return false;
        for (const QString& part : parts) {
            if (!isCanonicalDecimal(part) || part.toInt() > 255)
                return false;
        }
        width = 32;
    } else {
        QHostAddress parsed;
        if (address.trimmed() != address || !parsed.setAddress(address) ||
            parsed.protocol() != QAbstractSocket::IPv6Protocol)
            return false;
        width = 128;
    }
    return prefixText.toInt() <= width;
}

std::optional<ParsedCidr> parseCidr(std::string_view text)
{
    const QString cidr = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype slash = cidr.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    QHostAddress address;
    if (!address.setAddress(cidr.left(slash).trimmed()))
        return std::nullopt;
    bool isNumber = false;
    const int prefix = cidr.mid(slash + 1).trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;

    AddressValue value = 0;
    int width = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        value = address.toIPv4Address();
        width = 32;
    } else {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        for (int i = 0; i < 16; ++i)
            value = (value << 8) | bytes[i];
        width = 128;
    }
    if (prefix < 0 || prefix > width)
        return std::nullopt;
    // Built from the host mask so that a /0 of IPv6 never shifts by the full 128 bits.
    const AddressValue hostMask = prefix == 0 ? maxValue(width) : maxValue(width - prefix);
    const AddressValue start = value & ~hostMask & maxValue(width);
    return ParsedCidr{width, {start, start | hostMask}};
}

std::vector<AddressRange> mergeRanges(std::vector<AddressRange> ranges)
{
    // Once sorted by start, a range can only join the last merged one. Adjacent ranges join too:
    // 0-9, 5-20 and 21-30 become 0-30.
    std::sort(ranges.begin(), ranges.end(),
              [](const AddressRange& a, const AddressRange& b) { return a.start < b.start; });
    std::vector<AddressRange> merged;
    for (const AddressRange& range : ranges) {
        // start - 1 <= end avoids the overflow of end + 1 at the top of the family.
        if (!merged.empty() && (range.start == 0 || range.start - 1 <= merged.back().end))
            merged.back().end = std::max(merged.back().end, range.end);
        else
            merged.push_back(range);
    }
    return merged;
}

// Both lists must be sorted and free of overlaps, as mergeRanges leaves them. Taking 64-127 from
// 0-255 pushes 0-63, moves the cursor to 128 and ends by pushing 128-255.
std::vector<AddressRange> subtractRanges(const std::vector<AddressRange>& included,
                                         const std::vector<AddressRange>& excluded)
{
    std::vector<AddressRange> result;
    std::size_t next = 0;
    for (const AddressRange& range : included) {
        // An exclusion that ends before this range also ends before the later ones, so next never
        // goes back. One that reaches past this range is kept, as it may cut the following range
        // too.
        while (next < excluded.size() && excluded[next].end < range.start)
            ++next;
        AddressValue cursor = range.start;
        bool covered = false; // the cursor has passed the range's end
        for (std::size_t i = next; i < excluded.size() && excluded[i].start <= range.end; ++i) {
            if (excluded[i].start > cursor)
                result.push_back({cursor, excluded[i].start - 1});
            // Stopping here also keeps end + 1 below from wrapping at the top address.
            if (excluded[i].end >= range.end) {
                covered = true;
                break;
            }
            cursor = excluded[i].end + 1;
        }
        if (!covered)
            result.push_back({cursor, range.end});
    }
    return result;
}

// Needs start <= end. Each step takes the largest block that is aligned at the cursor and fits in
// what is left: in IPv4 the values 1 to 6 give 1/32, 2/31, 4/31 and 6/32.
std::vector<std::string> rangeToCidrs(int width, const AddressRange& range)
{
    std::vector<std::string> cidrs;
    AddressValue cursor = range.start;
    while (true) {
        const int alignment = cursor == 0 ? width : trailingZeros(cursor);
        const AddressValue remaining = range.end - cursor; // one less than the count
        // The whole IPv6 space has 2^128 addresses, so remaining + 1 would wrap to 0 there.
        const int span = remaining == maxValue(128) ? 128 : floorLog2(remaining + 1);
        const int size = std::min(alignment, span);
        cidrs.push_back(addressText(width, cursor) + "/" + std::to_string(width - size));
        const AddressValue last =
            size == 128 ? maxValue(128) : cursor + ((AddressValue(1) << size) - 1);
        // Tested before the cursor moves, as last + 1 would wrap at the top of IPv6.
        if (last >= range.end)
            break;
        cursor = last + 1;
    }
    return cidrs;
}

std::vector<std::string> excludeCidrs(const std::vector<std::string>& included,
                                      const std::vector<std::string>& excluded)
{
    const auto rangesOf = [](const std::vector<std::string>& texts, int width) {
        std::vector<AddressRange> ranges;
        for (const std::string& text : texts) {
            const auto parsed = parseCidr(text);
            // Entries that do not parse, or that belong to the other family, are skipped.
            if (parsed && parsed->width == width)
                ranges.push_back(parsed->range);
        }
        return ranges;
    };
    std::vector<std::string> result;
    for (const int width : {32, 128}) {
        std::vector<AddressRange> includedRanges = rangesOf(included, width);
        if (includedRanges.empty())
            includedRanges.push_back({0, maxValue(width)});
        const auto remaining = subtractRanges(mergeRanges(std::move(includedRanges)),
                                              mergeRanges(rangesOf(excluded, width)));
        for (const AddressRange& range : remaining) {
            auto cidrs = rangeToCidrs(width, range);
            result.insert(result.end(), cidrs.begin(), cidrs.end());
        }
    }
    return result;
}

} // namespace common
