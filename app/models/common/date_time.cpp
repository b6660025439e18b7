#include "app/models/common/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

namespace models {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

class Cursor final {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_position == m_text.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : m_text[m_position]; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_position;
        return true;
    }
    // Exactly count ASCII digits.
    bool digits(int count, int& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = peek();
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
            ++m_position;
        }
        return true;
    }
    // One to nine digits as nanoseconds; more digits are read and dropped.
    bool fraction(std::int64_t& nanos)
    {
        nanos = 0;
        int count = 0;
        while (peek() >= '0' && peek() <= '9') {
            if (count < 9)
                nanos = nanos * 10 + (peek() - '0');
            ++count;
            ++m_position;
        }
        for (int i = count; i < 9; ++i)
            nanos *= 10;
        return count > 0;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

std::optional<int> readOffset(Cursor& in)
{
    if (in.atEnd())
        return 0;
    if (in.take('Z') || in.take('z'))
        return 0;
    const char sign = in.peek();
    if (!in.take('+') && !in.take('-'))
        return std::nullopt;
    int hours = 0;
    int minutes = 0;
    if (!in.digits(2, hours))
        return std::nullopt;
    in.take(':');
    if (!in.digits(2, minutes) || hours > 23 || minutes > 59)
        return std::nullopt;
    const int offset = hours * 60 + minutes;
    return sign == '-' ? -offset : offset;
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int localOffsetMinutes(std::time_t at)
{
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &at);
#else
    localtime_r(&at, &local);
#endif
#ifdef _WIN32
    long bias = 0;
    _get_timezone(&bias);
    return static_cast<int>(-bias / 60 + (local.tm_isdst > 0 ? 60 : 0));
#else
    return static_cast<int>(local.tm_gmtoff / 60);
#endif
}

} // namespace

std::optional<DateTime> DateTime::parse(std::string_view text)
{
    using namespace std::chrono;
    Cursor in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.digits(4, year) || !in.take('-') || !in.digits(2, month) || !in.take('-') ||
        !in.digits(2, day))
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    if (!date.ok())
        return std::nullopt;
    std::int64_t nanos = 0;
    int offset = 0;
    if (!in.atEnd()) {
        if (!in.take('T') && !in.take('t') && !in.take(' '))
            return std::nullopt;
        if (!in.digits(2, hour) || !in.take(':') || !in.digits(2, minute) || !in.take(':') ||
            !in.digits(2, second) || hour > 23 || minute > 59 || second > 60)
            return std::nullopt;
        if (in.take('.') && !in.fraction(nanos))
            return std::nullopt;
        const auto parsedOffset = readOffset(in);
        if (!parsedOffset || !in.atEnd())
            return std::nullopt;
        offset = *parsedOffset;
    }
    const std::int64_t days = sys_days(date).time_since_epoch().count();
    const std::int64_t seconds =
        days * 86400 + hour * 3600 + minute * 60 + second - std::int64_t(offset) * 60;
    return DateTime{seconds * kNanosPerSecond + nanos, offset};
}

DateTime DateTime::fromMillisecondsSinceEpoch(std::int64_t milliseconds)
{
    const auto seconds = static_cast<std::time_t>(floorDivide(milliseconds, 1000));
    return {milliseconds * 1'000'000, localOffsetMinutes(seconds)};
}

DateTime DateTime::now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    return {nanos,
            localOffsetMinutes(static_cast<std::time_t>(floorDivide(nanos, kNanosPerSecond)))};
}

std::int64_t DateTime::millisecondsSinceEpoch() const
{
    return floorDivide(nanoseconds, 1'000'000);
}

std::string DateTime::iso8601() const
{
    using namespace std::chrono;
    const std::int64_t localNanos =
        nanoseconds + std::int64_t(offsetMinutes) * 60 * kNanosPerSecond;
    const std::int64_t seconds = floorDivide(localNanos, kNanosPerSecond);
    const std::int64_t fraction = localNanos - seconds * kNanosPerSecond;
    const std::int64_t days = floorDivide(seconds, 86400);
    const std::int64_t secondOfDay = seconds - days * 86400;
    const year_month_day date{sys_days(std::chrono::days(days))};
    char buffer[64];
    int length =
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), int(secondOfDay / 3600),
                      int(secondOfDay / 60 % 60), int(secondOfDay % 60));
    std::string text(buffer, static_cast<std::size_t>(length));
    if (fraction != 0) {
        length = std::snprintf(buffer, sizeof buffer, ".%09lld", static_cast<long long>(fraction));
        text.append(buffer, static_cast<std::size_t>(length));
    }
    if (offsetMinutes == 0)
        return text + "Z";
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                           magnitude / 60, magnitude % 60);
    return text.append(buffer, static_cast<std::size_t>(length));
}

std::size_t DateTime::hash() const
{
    return std::hash<std::int64_t>{}(nanoseconds) ^ (std::size_t(offsetMinutes) << 1);
}

} // namespace models

namespace records {

models::DateTime JsonCodec<models::DateTime>::decode(const Json& json)
{
    if (!json.is_string())
        throw wrongKind("a date-time text", json);
    const auto& text = json.get_ref<const std::string&>();
    if (const auto value = models::DateTime::parse(text))
        return *value;
    throw JsonTypeError("", "expected an ISO 8601 date-time but got \"" + text + "\"");
}

} // namespace records
