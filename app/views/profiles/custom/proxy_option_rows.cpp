#include "app/views/profiles/custom/proxy_option_rows.h"

#include "app/models/quelt_config/proxy_field_rules.h"

#include <algorithm>
#include <array>

namespace views::profiles {

using models::CustomProxy;
using models::ProxyField;

bool hasFieldValue(const CustomProxy& proxy, ProxyField field)
{
    const records::Json* value = proxy.fieldValue(field);
    return value && !value->is_null();
}

ProxyFieldSet fieldsToShow(const CustomProxy& proxy)
{
    ProxyFieldSet shown;
    for (const ProxyField field : models::optionalFields(proxy))
        if (hasFieldValue(proxy, field) || proxy.emptyOptions.contains(field))
            shown.insert(field);
    return shown;
}

std::vector<ProxyOptionGroup> proxyOptionGroups(const std::vector<ProxyField>& addable,
                                                const l10n::AppLocalizations& messages)
{
    constexpr std::array kOrder{ProxyOptionSection::Authentication, ProxyOptionSection::Transport,
                                ProxyOptionSection::Tls, ProxyOptionSection::Other,
                                ProxyOptionSection::Connection};
    std::vector<ProxyOptionGroup> groups;
    for (const ProxyOptionSection section : kOrder) {
        ProxyOptionGroup group{optionSectionTitle(section, messages), {}};
        for (const ProxyField field : addable)
            if (optionSectionOf(field) == section)
                group.fields.push_back(field);
        if (!group.fields.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

ProxyOptionRows::ProxyOptionRows(const CustomProxy& opened)
{
    reset(opened);
}

void ProxyOptionRows::reset(const CustomProxy& proxy)
{
    m_shown = fieldsToShow(proxy);
    m_untouched.clear();
    for (const ProxyField field : proxy.emptyOptions)
        if (!hasFieldValue(proxy, field))
            m_untouched.insert(field);
}

std::vector<ProxyField> ProxyOptionRows::rows(const CustomProxy& proxy) const
{
    std::vector<ProxyField> fields = models::optionalFields(proxy);
    std::erase_if(fields, [this](ProxyField field) { return !m_shown.contains(field); });
    return fields;
}

std::vector<ProxyField> ProxyOptionRows::addable(const CustomProxy& proxy) const
{
    std::vector<ProxyField> fields = models::optionalFields(proxy);
    std::erase_if(fields, [this](ProxyField field) { return m_shown.contains(field); });
    return fields;
}

CustomProxy ProxyOptionRows::setValue(const CustomProxy& proxy, ProxyField field,
                                      const records::Json& value)
{
    const std::vector<ProxyField> before = models::optionalFields(proxy);
    CustomProxy updated = models::withFieldValue(proxy, field, value);
    ProxyFieldSet unlocked;
    for (const ProxyField now : models::optionalFields(updated))
        if (std::ranges::find(before, now) == before.end())
            unlocked.insert(now);
    return apply(updated, unlocked);
}

CustomProxy ProxyOptionRows::add(const CustomProxy& proxy, ProxyField field)
{
    records::Json initial;
    if (models::kindOf(field) == models::ProxyFieldKind::Toggle) {
        initial = true;
    } else if (models::kindOf(field) == models::ProxyFieldKind::Choice) {
        const std::vector<std::string_view> choices = models::choicesOf(proxy, field);
        if (!choices.empty())
            initial = std::string(choices.front());
    }
    const records::Json* current = proxy.fieldValue(field);
    const records::Json value = current && !current->is_null() ? *current : initial;
    m_shown.insert(field);
    if (value.is_null())
        m_untouched.insert(field);
    return setValue(proxy, field, value);
}

CustomProxy ProxyOptionRows::remove(const CustomProxy& proxy, ProxyField field)
{
    m_shown.erase(field);
    m_untouched.erase(field);
    return setValue(proxy, field, nullptr);
}

CustomProxy ProxyOptionRows::reshown(const CustomProxy& proxy)
{
    return apply(proxy, {});
}

CustomProxy ProxyOptionRows::apply(const CustomProxy& proxy, const ProxyFieldSet& unlocked)
{
    ProxyFieldSet shown;
    for (const ProxyField field : models::optionalFields(proxy)) {
        const bool filled = hasFieldValue(proxy, field);
        if (m_shown.contains(field) || unlocked.contains(field) || filled)
            shown.insert(field);
        if (unlocked.contains(field) && !filled)
            m_untouched.insert(field);
    }
    m_shown = std::move(shown);
    return withEmptyOptions(proxy);
}

CustomProxy ProxyOptionRows::withEmptyOptions(const CustomProxy& proxy) const
{
    CustomProxy recorded = proxy;
    recorded.emptyOptions = {};
    for (const ProxyField field : models::optionalFields(proxy))
        if (m_shown.contains(field) && m_untouched.contains(field) && !hasFieldValue(proxy, field))
            recorded.emptyOptions.insert(field);
    return recorded;
}

void ProxyOptionRows::noteValues(const CustomProxy& proxy)
{
    std::erase_if(m_untouched, [&](ProxyField field) { return hasFieldValue(proxy, field); });
}

} // namespace views::profiles
