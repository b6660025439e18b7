#pragma once

#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/proxy_provider_options.h"
#include "app/models/quelt_config/rule.h"

#include "reactive/notifier.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The value an editor screen edits. The screen overrides the holder in its own scope with the
// value to edit; its controls write through setState()/update(), which keep an equal value and
// notify no one. Nothing else may read it: without the override there is no value to edit.
namespace providers {

class EditorHolderNotOverridden final : public std::logic_error {
public:
    explicit EditorHolderNotOverridden(std::string_view holder)
        : std::logic_error(std::string(holder) + " must be overridden before it is read")
    {}
};

template <typename T>
class Edited : public reactive::Notifier<T> {
protected:
    T build(reactive::Ref&) override { throw EditorHolderNotOverridden(holderName()); }
    [[nodiscard]] virtual std::string_view holderName() const = 0;
};

class EditedCustomProxy final : public Edited<models::CustomProxy> {
    std::string_view holderName() const override { return "customProxyProvider"; }
};
class EditedProxyGroup final : public Edited<models::ProxyGroup> {
    std::string_view holderName() const override { return "proxyGroupProvider"; }
};
class EditedProxyProviderOptions final : public Edited<models::ProxyProviderOptions> {
    std::string_view holderName() const override { return "proxyProviderOptionsProvider"; }
};
class EditedRule final : public Edited<models::Rule> {
    std::string_view holderName() const override { return "ruleProvider"; }
};

// Released with the editor that watches them.
inline const reactive::NotifierProvider<EditedCustomProxy> customProxyProvider;
inline const reactive::NotifierProvider<EditedProxyGroup> proxyGroupProvider;
inline const reactive::NotifierProvider<EditedProxyProviderOptions> proxyProviderOptionsProvider;
inline const reactive::NotifierProvider<EditedRule> ruleProvider;

} // namespace providers
