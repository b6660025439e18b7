#include "toolkit/widgets/app_shell.h"

namespace toolkit {

namespace {

class AppShellState final : public StateOf<AppShell> {
public:
    ComponentPtr build(BuildContext& context) override
    {
        const auto& builder = component().options().builder;
        return builder ? builder(context, m_navigator) : m_navigator;
    }

protected:
    void initState() override
    {
        NavigatorOptions options;
        // The factory is read from the latest component, so that a rebuilt shell with a new
        // factory serves the next push without a new navigator.
        options.routeFactory = [this](const RouteSettings& settings) -> RoutePtr {
            const RouteFactory& factory = component().options().routeFactory;
            return factory ? factory(settings) : nullptr;
        };
        options.initialRoute = component().options().initialRoute;
        m_navigator = std::make_shared<Navigator>(std::move(options),
                                                  component().options().navigatorKey.key());
    }

private:
    ComponentPtr m_navigator;
};

} // namespace

std::unique_ptr<State> AppShell::createState() const
{
    return std::make_unique<AppShellState>();
}

} // namespace toolkit
