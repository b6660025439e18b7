#pragma once

#include "app/presentation/manual_download.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbNoticePillForm {
    // In the wide layout's content header beside its title.
    Large,
    // In the narrow layout's top row beside the display name.
    Compact,
};

// "有新公告" while the signed-in account has a notice that is new or edited since it last
// opened them, else nothing. A tap marks every current notice read under the account, hides the
// pill and shows the notices in the announcement sheet; taps during that are ignored.
class XbNoticePill final : public toolkit::StatefulComponent {
public:
    XbNoticePill(reactive::Container& container, XbNoticePillForm form,
                 presentation::LinkOpener openLink = presentation::openInBrowser)
        : m_container(container), m_form(form), m_openLink(std::move(openLink))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbNoticePillForm form() const { return m_form; }
    [[nodiscard]] const presentation::LinkOpener& openLink() const { return m_openLink; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbNoticePillForm m_form;
    presentation::LinkOpener m_openLink;
};

// The pill's look alone, for its host and the gallery.
class XbNoticePillFace final : public toolkit::StatelessComponent {
public:
    XbNoticePillFace(XbNoticePillForm form, std::function<void()> onTap)
        : m_form(form), m_onTap(std::move(onTap))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbNoticePillForm m_form;
    std::function<void()> m_onTap;
};

} // namespace xbpanel
