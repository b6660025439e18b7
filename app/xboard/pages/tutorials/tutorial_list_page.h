#pragma once

#include "app/xboard/models/xb_content_models.h"

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

// The page's full-size answer when there is no catalogue to list: a badge, a title, a message
// and, when given, a button; in red for failures.
struct TutorialListStatusLook {
    lumiq::GlyphPtr icon;
    QString title;
    QString message;
    std::optional<QString> actionLabel = {};
    bool isError = false;

    bool operator==(const TutorialListStatusLook&) const = default;
};

// What the page says for a catalogue that failed to load: an expired login asks to sign in
// again (no button), a time-out says so, anything else that it could not load.
[[nodiscard]] TutorialListStatusLook tutorialListStatusOf(const std::exception_ptr& error);
// What the page says for an empty catalogue.
[[nodiscard]] TutorialListStatusLook emptyTutorialListStatus();

class TutorialListStatus final : public toolkit::StatelessComponent {
public:
    TutorialListStatus(TutorialListStatusLook look, std::function<void()> onAction)
        : m_look(std::move(look)), m_onAction(std::move(onAction))
    {}

    [[nodiscard]] const TutorialListStatusLook& look() const { return m_look; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TutorialListStatusLook m_look;
    std::function<void()> m_onAction;
};

// The panel's user guides, in the order the panel gives them, each opening its guide. A pull,
// or the status block's button, loads the catalogue again unless a load is running.
class TutorialListPage final : public toolkit::StatefulComponent {
public:
    static constexpr double kMaxWidth = 560;

    explicit TutorialListPage(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// One guide of the catalogue: its tile, its title over the day it was updated, and a chevron.
class TutorialRow final : public toolkit::StatelessComponent {
public:
    TutorialRow(XbTutorial tutorial, std::function<void()> onTap)
        : m_tutorial(std::move(tutorial)), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] const XbTutorial& tutorial() const { return m_tutorial; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbTutorial m_tutorial;
    std::function<void()> m_onTap;
};

} // namespace xbpanel
