#pragma once

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <string>
#include <vector>

namespace toolkit::testing {

// A leaf that runs a callback every time it builds; the callback reads scopes and counts.
class BuildProbe final : public StatelessComponent {
public:
    explicit BuildProbe(std::function<void(BuildContext&)> onBuild, Key key = {})
        : StatelessComponent(std::move(key)), m_onBuild(std::move(onBuild))
    {}

    ComponentPtr build(BuildContext& context) const override
    {
        m_onBuild(context);
        return ConstrainedBox::sized(10, 10);
    }

private:
    std::function<void(BuildContext&)> m_onBuild;
};

// A stateful leaf that records its life in a shared log and keeps a per-state serial number.
class LifeProbe final : public StatefulComponent {
public:
    LifeProbe(std::string name, std::vector<std::string>& log, Key key = {})
        : StatefulComponent(std::move(key)), m_name(std::move(name)), m_log(&log)
    {}

    [[nodiscard]] std::unique_ptr<State> createState() const override;
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] std::vector<std::string>& log() const { return *m_log; }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class LifeProbeState final : public StateOf<LifeProbe> {
public:
    ComponentPtr build(BuildContext&) override
    {
        component().log().push_back("build " + component().name());
        return ConstrainedBox::sized(10, 10);
    }
    [[nodiscard]] int serial() const { return m_serial; }

protected:
    void initState() override
    {
        static int next = 0;
        m_serial = ++next;
        component().log().push_back("init " + component().name());
    }
    void dispose() override { component().log().push_back("dispose " + component().name()); }

private:
    int m_serial = 0;
};

inline std::unique_ptr<State> LifeProbe::createState() const
{
    return std::make_unique<LifeProbeState>();
}

} // namespace toolkit::testing
