#include "app/models/profile/profile.h"

#include "app/models/common/required_field.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/record/json_reader.h"
#include "app/models/record/record_hash.h"
#include "app/models/record/text_form.h"

#include <QUrl>

#include <algorithm>
#include <cctype>
#include <limits>

namespace models {
namespace {

using records::Json;

constexpr std::int64_t kNanosPerMicro = 1000;
constexpr std::int64_t kMicrosPerDay = 86'400'000'000;
// The years a DateTime (64-bit nanoseconds since 1970) holds whole.
constexpr int kFirstYear = 1678;
constexpr int kLastYear = 2261;

bool hasZone(const std::string& text)
{
    // The zone follows the time, which starts after "yyyy-MM-dd" and a separator.
    return text.size() > 11 && text.find_first_of("Zz+-", 11) != std::string::npos;
}

// The instant whose local wall-clock time is wall; across a clock change the offset of the
// instant itself is taken.
DateTime fromLocalWallClock(const DateTime& wall)
{
    const auto offsetAt = [](std::int64_t nanos) {
        return DateTime::fromMillisecondsSinceEpoch(nanos / 1'000'000).offsetMinutes;
    };
    const std::int64_t perMinute = 60'000'000'000;
    int offset = offsetAt(wall.nanoseconds);
    std::int64_t instant = wall.nanoseconds - offset * perMinute;
    offset = offsetAt(instant);
    instant = wall.nanoseconds - offset * perMinute;
    return DateTime{instant, offset};
}

DateTime readDate(const Json& json)
{
    if (!json.is_string())
        throw records::wrongKind("a text", json).underKey("lastUpdateDate");
    const auto& text = json.get_ref<const std::string&>();
    const bool hasYear =
        text.size() >= 4 && std::all_of(text.begin(), text.begin() + 4,
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
    // The year is judged apart, so that a well-formed text outside the range is told from a
    // malformed one without computing an instant that overflows.
    if (hasYear) {
        const int year = std::stoi(text.substr(0, 4));
        if ((year < kFirstYear || year > kLastYear) && DateTime::parse("2000" + text.substr(4)))
            throw records::ArgumentError("Time out of range");
    }
    const auto parsed = DateTime::parse(text);
    if (!parsed)
        throw records::ArgumentError("Invalid date format");
    return hasZone(text) ? *parsed : fromLocalWallClock(*parsed);
}

// "yyyy-MM-ddTHH:mm:ss.mmm" in local time, then the microseconds when not zero.
std::string localDateText(const DateTime& date)
{
    const DateTime local{date.nanoseconds + std::int64_t(date.offsetMinutes) * 60'000'000'000, 0};
    std::string text = local.iso8601();
    text.pop_back(); // the "Z" of a zero offset
    const std::size_t dot = text.find('.');
    std::string fraction = dot == std::string::npos ? "000000000" : text.substr(dot + 1);
    text.resize(std::min(text.size(), dot));
    const bool hasMicros = fraction.substr(3, 3) != "000";
    return text + "." + fraction.substr(0, hasMicros ? 6 : 3);
}

template <typename T>
T readOr(const records::JsonReader& in, std::string_view key, T fallback)
{
    in.read(key, fallback);
    return fallback;
}

} // namespace

Profile Profile::create(std::int64_t id, std::optional<std::string> label,
                        std::optional<std::string> url)
{
    Profile profile;
    profile.id = id;
    profile.type = url && !url->empty() ? ProfileType::Url : ProfileType::File;
    profile.label = label.value_or("");
    profile.url = url.value_or("");
    return profile;
}

Profile Profile::fromJson(const Json& json)
{
    const records::JsonReader in(json);
    Profile profile;
    profile.id = readRequired<std::int64_t>(in, "id");
    in.read("type", profile.type);
    in.read("label", profile.label);
    in.read("currentGroupName", profile.currentGroupName);
    in.read("url", profile.url);
    in.read("ageSecretKey", profile.ageSecretKey);
    if (const Json* date = in.find("lastUpdateDate"))
        profile.lastUpdateDate = readDate(*date);
    profile.autoUpdateDuration =
        std::chrono::microseconds(readRequired<std::int64_t>(in, "autoUpdateDuration"));
    in.read("subscriptionInfo", profile.subscriptionInfo);
    in.read("autoUpdate", profile.autoUpdate);
    in.read("selectedMap", profile.selectedMap);
    in.read("unfoldSet", profile.unfoldSet);
    in.read("extendType", profile.extendType);
    in.read("scriptId", profile.scriptId);
    in.read("matchTarget", profile.matchTarget);
    in.read("order", profile.order);
    if (const Json* overrides = in.find("overrides"))
        profile.overrides =
            records::JsonReader::decodeAt<ProfileOverrides>("overrides", *overrides);
    return profile;
}

Json Profile::toJson() const
{
    records::JsonWriter out;
    out.add("id", id).add("type", type).add("label", label);
    out.add("currentGroupName", currentGroupName).add("url", url).add("ageSecretKey", ageSecretKey);
    out.addJson("lastUpdateDate", lastUpdateDate ? Json(localDateText(*lastUpdateDate)) : Json());
    out.add("autoUpdateDuration", std::int64_t(autoUpdateDuration.count()));
    out.add("subscriptionInfo", subscriptionInfo).add("autoUpdate", autoUpdate);
    out.add("selectedMap", selectedMap).add("unfoldSet", unfoldSet).add("extendType", extendType);
    out.add("scriptId", scriptId).add("matchTarget", matchTarget).add("order", order);
    out.add("overrides", overrides);
    return out.take();
}

std::string Profile::toString() const
{
    records::RecordText text("Profile");
    text.add("id", id).add("type", type).add("label", label);
    text.add("currentGroupName", currentGroupName).add("url", url);
    text.addText("ageSecretKey", ageSecretKey.empty() ? "unset" : "set");
    text.add("lastUpdateDate", lastUpdateDate);
    text.addText("autoUpdateDuration", std::to_string(autoUpdateDuration.count()) + "us");
    text.add("subscriptionInfo", subscriptionInfo).add("autoUpdate", autoUpdate);
    text.add("selectedMap", selectedMap).add("unfoldSet", unfoldSet).add("extendType", extendType);
    text.add("scriptId", scriptId).add("matchTarget", matchTarget).add("order", order);
    text.add("overrides", overrides);
    return text.str();
}

std::size_t Profile::hash() const
{
    using records::hashCombine;
    using records::hashValue;
    std::size_t seed = hashValue(id);
    for (const std::size_t part :
         {hashValue(type), hashValue(label), hashValue(currentGroupName), hashValue(url),
          hashValue(ageSecretKey), hashValue(lastUpdateDate),
          hashValue(std::int64_t(autoUpdateDuration.count())), hashValue(subscriptionInfo),
          hashValue(autoUpdate), hashValue(selectedMap), hashValue(unfoldSet),
          hashValue(extendType), hashValue(scriptId), hashValue(matchTarget), hashValue(order),
          hashValue(overrides)})
        seed = hashCombine(seed, part);
    return seed;
}

std::string Profile::urlHostOrId() const
{
    const QUrl parsed(QString::fromStdString(url));
    const QString scheme = parsed.scheme().toLower();
    const bool remote = parsed.isValid() && !parsed.host().isEmpty() &&
                        (scheme == "http" || scheme == "https" || scheme == "ftp");
    return remote ? parsed.host().toStdString() : std::to_string(id);
}

std::string Profile::displayLabel() const
{
    if (std::string text = trimmed(label); !text.empty())
        return text;
    return trimmed(urlHostOrId());
}

std::string Profile::updatingKey() const
{
    return "profile_" + std::to_string(id);
}

std::optional<DateTime> expireDate(const Profile* profile)
{
    const std::int64_t expire =
        profile && profile->subscriptionInfo ? profile->subscriptionInfo->expire : 0;
    // Seconds beyond this overflow the nanoseconds a DateTime counts in.
    constexpr std::int64_t kLastSecond = std::numeric_limits<std::int64_t>::max() / 1'000'000'000;
    if (expire < 1 || expire > kLastSecond)
        return std::nullopt;
    return DateTime::fromMillisecondsSinceEpoch(expire * 1000);
}

std::optional<ProfileUsage> usage(const Profile* profile)
{
    if (!profile || !profile->subscriptionInfo || profile->subscriptionInfo->total <= 0)
        return std::nullopt;
    const SubscriptionInfo& info = *profile->subscriptionInfo;
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t used = 0;
    if (info.download > 0 && info.upload > Limits::max() - info.download)
        used = Limits::max();
    else if (info.download < 0 && info.upload < Limits::min() - info.download)
        used = Limits::min();
    else
        used = info.upload + info.download;
    const double progress = std::clamp(double(used) / double(info.total), 0.0, 1.0);
    return ProfileUsage{progress, info.total, used};
}

std::int64_t daysUntil(const DateTime& time, const DateTime& now)
{
    const std::int64_t micros =
        time.nanoseconds / kNanosPerMicro - now.nanoseconds / kNanosPerMicro;
    return std::max<std::int64_t>(0, micros / kMicrosPerDay);
}

ProfileOverrides renameProxyProviders(const ProfileOverrides& overrides, const RenameMap& names)
{
    ProfileOverrides result = overrides;
    result.proxyProviders = {};
    for (const auto& [name, options] : overrides.proxyProviders)
        result.proxyProviders.set(renamed(names, name), options);
    return result;
}

} // namespace models
