#include "app/settings/preference_cache.h"

#include "app/common/common_print.h"

#include <QCoroFuture>

#include <set>

namespace settings {
namespace {

constexpr std::size_t kPrefixLength = AtomicFilePreferencesStore::kPrefix.size();

PreferenceTypeError wrongType(const std::string& key, const char* expected)
{
    return PreferenceTypeError("Preference " + key + " is not " + expected);
}

} // namespace

PreferenceCache::PreferenceCache(AtomicFilePreferencesStore& store,
                                 const records::Result<PreferenceValues>& initial)
    : m_store(store)
{
    if (initial)
        m_values = withoutPrefix(initial.value());
    else
        m_damage = initial.error().message;
}

const PreferenceValues* PreferenceCache::find(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

std::optional<std::string> PreferenceCache::getString(const std::string& key) const
{
    const PreferenceValues* value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw wrongType(key, "a text");
    return value->get<std::string>();
}

std::optional<bool> PreferenceCache::getBool(const std::string& key) const
{
    const PreferenceValues* value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        throw wrongType(key, "a boolean");
    return value->get<bool>();
}

std::optional<std::int64_t> PreferenceCache::getInt(const std::string& key) const
{
    const PreferenceValues* value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_number_integer())
        throw wrongType(key, "an integer");
    return value->get<std::int64_t>();
}

bool PreferenceCache::containsKey(const std::string& key) const
{
    return m_values.contains(key);
}

QFuture<bool> PreferenceCache::setString(const std::string& key, const std::string& value)
{
    return set(key, value);
}

QFuture<bool> PreferenceCache::setBool(const std::string& key, bool value)
{
    return set(key, value);
}

QFuture<bool> PreferenceCache::setInt(const std::string& key, std::int64_t value)
{
    return set(key, value);
}

QFuture<bool> PreferenceCache::set(const std::string& key, const PreferenceValues& value)
{
    m_keyGenerations[key] = ++m_writeGeneration;
    m_values[key] = value;
    if (!isAvailable())
        return keptInMemory();
    return m_store.setValue(prefixed(key), value);
}

QFuture<bool> PreferenceCache::remove(const std::string& key)
{
    m_keyGenerations[key] = ++m_writeGeneration;
    m_values.erase(key);
    if (!isAvailable())
        return keptInMemory();
    return m_store.remove(prefixed(key));
}

QFuture<bool> PreferenceCache::clear()
{
    m_clearGeneration = ++m_writeGeneration;
    m_keyGenerations.clear();
    m_values.clear();
    if (!isAvailable())
        return keptInMemory();
    return m_store.clear();
}

QFuture<bool> PreferenceCache::keptInMemory()
{
    if (!m_damageReported) {
        m_damageReported = true;
        common::commonPrint().log("Preferences file unreadable, changes are kept in memory only: " +
                                      *m_damage,
                                  models::LogLevel::Warning);
    }
    return QtFuture::makeReadyFuture(false);
}

QCoro::Task<bool> PreferenceCache::reload()
{
    const std::int64_t startGeneration = m_writeGeneration;
    const std::int64_t reloadGeneration = ++m_reloadGeneration;
    const records::Result<PreferenceValues> read = co_await m_store.getAll();
    if (!read)
        co_return false;
    if (startGeneration < m_clearGeneration || m_reloadGeneration != reloadGeneration)
        co_return true;
    std::map<std::string, PreferenceValues> fresh = withoutPrefix(read.value());
    std::set<std::string> keys;
    for (const auto& [key, value] : m_values)
        keys.insert(key);
    for (const auto& [key, value] : fresh)
        keys.insert(key);
    for (const std::string& key : keys) {
        const auto generation = m_keyGenerations.find(key);
        if (generation != m_keyGenerations.end() && generation->second > startGeneration)
            continue;
        if (const auto found = fresh.find(key); found != fresh.end())
            m_values[key] = std::move(found->second);
        else
            m_values.erase(key);
    }
    std::erase_if(m_keyGenerations,
                  [&](const auto& entry) { return entry.second <= startGeneration; });
    co_return true;
}

QCoro::Task<bool> PreferenceCache::recover()
{
    if (isAvailable())
        co_return true;
    const std::optional<QString> moved = co_await moveFileAside();
    co_return moved.has_value();
}

QCoro::Task<std::optional<QString>> PreferenceCache::moveFileAside()
{
    const records::Result<QString> moved = co_await m_store.moveAside();
    if (!moved) {
        common::commonPrint().log("Moving the damaged preferences file aside failed: " +
                                      moved.error().message,
                                  models::LogLevel::Warning);
        co_return std::nullopt;
    }
    const QString movedTo = moved.value();
    common::commonPrint().log("Damaged preferences file moved to " + movedTo.toStdString());
    PreferenceValues kept = PreferenceValues::object();
    for (const auto& [key, value] : m_values)
        kept[prefixed(key)] = value;
    if (!co_await m_store.setValues(std::move(kept)))
        co_return std::nullopt;
    m_damage.reset();
    m_damageReported = false;
    co_return movedTo;
}

std::string PreferenceCache::prefixed(const std::string& key)
{
    return std::string(AtomicFilePreferencesStore::kPrefix) + key;
}

std::map<std::string, PreferenceValues>
PreferenceCache::withoutPrefix(const PreferenceValues& values)
{
    std::map<std::string, PreferenceValues> stripped;
    for (const auto& [key, value] : values.items())
        stripped.emplace(key.substr(kPrefixLength), value);
    return stripped;
}

} // namespace settings
