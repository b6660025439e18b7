#pragma once

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

// The version the about page names.
inline constexpr char kXbAboutVersion[] = "v0.0.1-202611120010";
inline constexpr char kXbAboutCoreLine[] = "内核 Pelaxon 0.9.3";

struct XbAboutLook {
    QString displayName;
    // A manual check is out: the button spins and takes no taps.
    bool checking = false;
    // The panel offers an update.
    bool updateOffered = false;
};

struct XbAboutActions {
    std::function<void()> check;
    std::function<void()> disclaimer;
    std::function<void()> terms;
    std::function<void()> privacy;
};

// The about page's body: the logo mark, the name and versions, the manual check, the update
// badge and the rows to the legal pages, as a centred column at most 480 wide.
class XbAboutView final : public toolkit::StatelessComponent {
public:
    static constexpr double kMaxWidth = 480;

    XbAboutView(XbAboutLook look, XbAboutActions actions)
        : m_look(std::move(look)), m_actions(std::move(actions))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbAboutLook m_look;
    XbAboutActions m_actions;
};

// The panel's about page in its frame, titled "关于". "检查更新" asks the panel for a newer
// version once at a time: a found one is published and opens the update dialog, none clears
// the published one, a failure leaves it and says so; a result that comes after the page has
// closed is dropped.
class XbAboutPage final : public toolkit::StatefulComponent {
public:
    explicit XbAboutPage(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace xbpanel
