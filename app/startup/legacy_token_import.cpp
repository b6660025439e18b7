#include "app/startup/legacy_token_import.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace startup {
namespace legacy_import {

// The earlier edition's text under the key, with or without the store's prefix; any other
// answer (unreadable, not a map, two different texts) gives none.
std::optional<std::string> storedRecordText(const QString& path, const std::string& key)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLegacyPreferencesMaxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kLegacyPreferencesMaxBytes + 1);
    if (bytes.size() > kLegacyPreferencesMaxBytes)
        return std::nullopt;
    const auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    std::set<std::string> texts;
    const std::string prefixed = std::string(settings::AtomicFilePreferencesStore::kPrefix) + key;
    for (const std::string& name : {key, prefixed}) {
        const auto found = document.find(name);
        if (found != document.end() && found->is_string())
            texts.insert(found->get<std::string>());
    }
    if (texts.size() != 1)
        return std::nullopt;
    return *texts.begin();
}

bool isAcceptableRecord(const std::string& text)
{
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object() || record.contains("key"))
        return false;
    const auto version = record.find("version");
    const auto backend = record.find("backend");
    const auto value = record.find("value");
    return version != record.end() && version->is_number_integer() && *version == 2 &&
           backend != record.end() && backend->is_string() && *backend == "fallback" &&
           (value == record.end() || value->is_string());
}

} // namespace legacy_import

QStringList legacyPreferenceFiles(const std::optional<QString>& roamingFolder)
{
    if (!roamingFolder || roamingFolder->isEmpty())
        return {};
    return {QDir(*roamingFolder).filePath(QStringLiteral("Ombrel/Ombrel/shared_preferences.json"))};
}

QCoro::Task<void> importLegacyTokenRecord(settings::PreferenceCache& preferences,
                                          std::string recordKey, QStringList candidates)
{
    if (preferences.containsKey(recordKey))
        co_return;
    std::set<std::string> contributed;
    for (const QString& candidate : candidates) {
        const auto text = legacy_import::storedRecordText(candidate, recordKey);
        if (text && legacy_import::isAcceptableRecord(*text))
            contributed.insert(*text);
    }
    if (contributed.size() != 1)
        co_return;
    const std::string record = *contributed.begin();
    if (!co_await preferences.setString(recordKey, record))
        throw records::CodedFailure(common::codes::kPreferencesNotSaved,
                                    "Brand preference migration could not be saved");
    co_await preferences.reload();
    if (preferences.getString(recordKey) != record)
        throw records::CodedFailure(common::codes::kPreferencesNotVerified,
                                    "Brand preference migration could not be verified");
}

} // namespace startup
