/*
 * Converts a profile to its database row and back. toRow flattens the structured fields to JSON
 * text and the times to whole numbers, and fromRow undoes each step. Reading is the tolerant
 * direction: every JSON column is parsed inside a decoder with a fallback, so one bad column does
 * not cost the profile. The two functions share their conventions for NULL, units and JSON shape,
 * so a change to one side needs the matching change on the other.
 */
#include "app/models/profile/profile_row.h"

#include "app/models/record/tolerant_decoding.h"

#include <algorithm>
#include <limits>

namespace models {
namespace {

using records::Json;

std::string compact(const Json& json)
{
    return json.dump();
}

// Valid JSON of the wrong shape, such as "null" or "[]" where a map is stored, is thrown as an
// error just like malformed text. Callers run this inside a decodeOrDefault lambda, so both
// failures end in the same fallback.
Json parseObjectOrArray(const std::string& text, bool object)
{
    Json json = Json::parse(text);
    if (object ? !json.is_object() : !json.is_array())
        throw records::wrongKind(object ? "an object" : "a list", json);
    return json;
}

std::optional<DateTime> dateOfSeconds(std::int64_t seconds)
{
    // Seconds the millisecond count of a DateTime cannot hold read as no date.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1'000'000'000;
    if (seconds > kLimit || seconds < -kLimit)
        return std::nullopt;
    return DateTime::fromMillisecondsSinceEpoch(seconds * 1000);
}

// Division truncates toward zero: 1999 ms gives 1 and -1500 ms gives -1. A profile read back can
// therefore differ from the one written by less than a second.
std::int64_t secondsOf(const DateTime& date)
{
    const std::int64_t milliseconds = date.millisecondsSinceEpoch();
    return milliseconds / 1000;
}

std::optional<SubscriptionInfo> readSubscriptionInfo(const std::optional<std::string>& text)
{
    // NULL is the normal form of a profile without figures, so it returns before the decoder and
    // counts as no damage.
    if (!text)
        return std::nullopt;
    return records::decodeOrDefault(
        "subscription info",
        [&]() -> std::optional<SubscriptionInfo> {
            return SubscriptionInfo::fromJson(parseObjectOrArray(*text, true));
        },
        [] { return std::optional<SubscriptionInfo>(); });
}

// Two layers of tolerance: the inner decoder drops single damaged values, and the outer one steps
// in when the text is not a JSON object or the rest still cannot be read.
ProfileOverrides readOverrides(const std::optional<std::string>& text)
{
    if (!text)
        return {};
    constexpr std::string_view kLabel = "profile overrides";
    return records::decodeOrDefault(
        kLabel,
        [&] {
            return records::decodeSkippingDamaged(
                [](const Json& json) { return ProfileOverrides::fromJson(json); },
                parseObjectOrArray(*text, true), kLabel);
        },
        [] { return ProfileOverrides(); });
}

} // namespace

ProfileRow toRow(const Profile& profile, std::optional<std::int64_t> order)
{
    ProfileRow row;
    row.id = profile.id;
    row.type = std::string(records::toWire(profile.type));
    row.label = profile.label;
    row.currentGroupName = profile.currentGroupName;
    row.url = profile.url;
    // An empty key is stored as NULL; fromRow turns NULL back into the empty string.
    if (!profile.ageSecretKey.empty())
        row.ageSecretKey = profile.ageSecretKey;
    if (profile.lastUpdateDate)
        row.lastUpdateDate = secondsOf(*profile.lastUpdateDate);
    row.extendType = std::string(records::toWire(profile.extendType));
    row.scriptId = profile.scriptId;
    row.matchTarget = profile.matchTarget;
    // The count is in microseconds: 24 hours is 86,400,000,000, stored as 86,400,000. A remainder
    // below one millisecond is lost.
    row.autoUpdateDurationMillis = profile.autoUpdateDuration.count() / 1000;
    if (profile.subscriptionInfo)
        row.subscriptionInfo = compact(profile.subscriptionInfo->toJson());
    row.autoUpdate = profile.autoUpdate;
    row.selectedMap = compact(records::encodeJson(profile.selectedMap));
    row.unfoldSet = compact(records::encodeJson(profile.unfoldSet));
    // Tests for presence, not value, so a given order of 0 still replaces the profile's own.
    row.order = order ? order : profile.order;
    if (profile.overrides != ProfileOverrides())
        row.overrides = compact(profile.overrides.toJson());
    return row;
}

Profile fromRow(const ProfileRow& row)
{
    Profile profile;
    profile.id = row.id;
    profile.type = records::fromWire<ProfileType>(row.type);
    profile.label = row.label;
    profile.currentGroupName = row.currentGroupName;
    profile.url = row.url;
    profile.ageSecretKey = row.ageSecretKey.value_or("");
    if (row.lastUpdateDate)
        profile.lastUpdateDate = dateOfSeconds(*row.lastUpdateDate);
    profile.extendType = records::fromWire<ExtendType>(row.extendType);
    profile.scriptId = row.scriptId;
    profile.matchTarget = row.matchTarget;
    // Microseconds hold a thousandth of the millisecond range; beyond it the duration is
    // clamped rather than wrapped.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
    // The clamp has to come before the assignment, because converting to microseconds multiplies
    // by 1000.
    profile.autoUpdateDuration =
        std::chrono::milliseconds(std::clamp(row.autoUpdateDurationMillis, -kLimit, kLimit));
    profile.subscriptionInfo = readSubscriptionInfo(row.subscriptionInfo);
    profile.autoUpdate = row.autoUpdate;
    profile.selectedMap = records::decodeOrDefault(
        "string map",
        [&] {
            return records::decodeJson<records::OrderedMap<std::string, std::string>>(
                parseObjectOrArray(row.selectedMap, true));
        },
        [] { return records::OrderedMap<std::string, std::string>(); });
    profile.unfoldSet = records::decodeOrDefault(
        "string set",
        [&] {
            return records::decodeJson<records::OrderedSet<std::string>>(
                parseObjectOrArray(row.unfoldSet, false));
        },
        [] { return records::OrderedSet<std::string>(); });
    profile.order = row.order;
    profile.overrides = readOverrides(row.overrides);
    return profile;
}

} // namespace models
