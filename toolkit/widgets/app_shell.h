#pragma once

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace toolkit {

struct AppShellOptions {
    // Makes the pages pushed by name, the first one included.
    RouteFactory routeFactory;
    QString initialRoute = QStringLiteral("/");
    // Wraps the root navigator: where the application places the scopes every route sees
    // (localisations, theme). The navigator is the same component on every call, so a change
    // of a scope here rebuilds only that scope's dependants, not the routes.
    std::function<ComponentPtr(BuildContext& context, ComponentPtr navigator)> builder;
    // Names the root navigator's state for code outside the tree.
    GlobalKey navigatorKey;
};

// The root of an application's screens: a navigator whose routes come from a factory, under the
// scopes the builder places above it.
class AppShell final : public StatefulComponent {
public:
    explicit AppShell(AppShellOptions options, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const AppShellOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    AppShellOptions m_options;
};

} // namespace toolkit
