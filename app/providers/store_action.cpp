#include "app/providers/store_action.h"

#include "app/common/debouncer.h"
#include "app/common/preferences.h"
#include "app/providers/config_provider.h"

#include "reactive/container.h"

namespace providers {

StoreAction::StoreAction(reactive::Container& container, common::Debouncer& debouncer,
                         common::Preferences& preferences, models::PasswordForm passwordForm)
    : m_container(container), m_debouncer(debouncer), m_preferences(preferences),
      m_passwordForm(std::move(passwordForm))
{}

StoreAction::~StoreAction()
{
    m_debouncer.cancel(common::FunctionTag::SavePreferences);
}

void StoreAction::savePreferences()
{
    m_debouncer.call(common::FunctionTag::SavePreferences, [this] { return saveConfig(); });
}

QCoro::Task<void> StoreAction::saveConfig()
{
    nlohmann::ordered_json document = m_container.read(configProvider).toJson(m_passwordForm);
    // A failed save is not retried: the holders keep their values and the next change saves
    // the whole document again. The preferences cache reports an unwritable file once.
    co_await m_preferences.saveConfig(std::move(document));
}

} // namespace providers
