/*
 * Implements the stored items: creating scripts, naming provider files, picking out a module's
 * local resources, and reading icon set documents. parseIconSet is lenient with single entries,
 * which it skips, but throws when the document has the wrong shape or no usable icon remains.
 */
#include "app/models/common/stored_item.h"

#include "app/models/common/icon_set_document.h"
#include "app/models/common/required_field.h"
#include "app/models/record/json_parse.h"

#include <QCryptographicHash>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <unordered_set>

namespace models {
namespace {

std::string trimmedBlanks(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

// Skipping empty parts makes a trailing slash harmless: the path "/a/b/" gives "b". A path without
// any part gives "".
std::string lastPathSegment(const QUrl& url)
{
    const QStringList segments = url.path().split(u'/', Qt::SkipEmptyParts);
    return segments.isEmpty() ? std::string() : segments.last().toStdString();
}

bool startsWithIgnoringCase(const std::string& text, std::string_view prefix)
{
    // The length test must come first, because std::equal reads as many characters of text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

Script Script::create(std::int64_t id, std::string label, std::optional<std::string> url)
{
    return {id, std::move(label), DateTime::now(), std::move(url), std::nullopt};
}

// The label plays no part in the hash, so renaming a provider keeps its data file.
std::string QueltProvider::fileName() const
{
    const std::string key = std::to_string(id) + "@" + url;
    return QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

IconSetIcon IconSetIcon::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    return {readRequired<std::string>(in, "name"), readRequired<std::string>(in, "url")};
}

std::string IconSetIcon::label() const
{
    std::string stem = name;
    // Requiring dot > 0 keeps a name such as ".png" whole instead of emptying it. Only the last
    // extension goes: "a.b.png" gives "a.b".
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    std::replace(stem.begin(), stem.end(), '_', ' ');
    return stem;
}

std::vector<std::pair<std::string, std::string>> MitmModule::localResources() const
{
    std::vector<std::pair<std::string, std::string>> local;
    if (url)
        return local;
    for (const auto& [resourceName, value] : resources) {
        if (!startsWithIgnoringCase(resourceName, "http://") &&
            !startsWithIgnoringCase(resourceName, "https://"))
            local.emplace_back(resourceName, value);
    }
    return local;
}

IconSetDocument parseIconSet(std::string_view text)
{
    const records::Json json = records::parseJson(text);
    const auto icons = json.is_object() ? json.find("icons") : json.end();
    // The object test is repeated first so that a document of another kind is refused before the
    // iterator is looked at.
    if (!json.is_object() || icons == json.end() || !icons->is_array())
        throw IconSetFormatError("Not an icon set");
    IconSetDocument document;
    std::unordered_set<std::string> taken;
    for (const auto& item : *icons) {
        if (!item.is_object() || !item.contains("url") || !item["url"].is_string())
            continue;
        const std::string address = item["url"].get<std::string>();
        const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // The insert stands last, so only addresses that passed the other tests are recorded.
        // Duplicates are compared as exact text, and the first entry keeps its place and name.
        if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty() ||
            !taken.insert(address).second)
            continue;
        std::string iconName;
        if (item.contains("name") && item["name"].is_string())
            iconName = trimmedBlanks(item["name"].get<std::string>());
        // Covers a name that is absent, not a string or only blanks: an address ending in
        // "/icons/Japan.png" is then named "Japan.png".
        if (iconName.empty())
            iconName = lastPathSegment(url);
        document.icons.push_back({std::move(iconName), address});
    }
    // Also reached when the array had entries but every one was skipped.
    if (document.icons.empty())
        throw IconSetFormatError("An icon set without icons");
    if (const auto name = json.find("name"); name != json.end() && name->is_string())
        document.name = trimmedBlanks(name->get<std::string>());
    return document;
}

// Keeps ASCII letters and digits only, in lower case, so that spelling variants meet: "Hong_Kong"
// and "hong kong" both give "hongkong". A name without such characters gives an empty key.
std::string iconMatchKey(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9'))
            key += lower;
    }
    return key;
}

} // namespace models
