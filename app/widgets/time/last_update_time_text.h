#pragma once

#include "app/models/common/date_time.h"
#include "app/widgets/records/relative_time_text.h"

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <optional>

namespace widgets {

// How long ago something was updated ("5 minutes ago"), kept true by a rebuild each minute
// while its page is in view. Without a time it is an empty text.
class LastUpdateTimeText final : public toolkit::StatelessComponent {
public:
    LastUpdateTimeText(std::optional<models::DateTime> time, toolkit::TextStyle style,
                       TimeTextForm form = TimeTextForm::Full, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_time(time), m_style(std::move(style)), m_form(form)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr std::chrono::milliseconds kTick = std::chrono::seconds(60);

private:
    std::optional<models::DateTime> m_time;
    toolkit::TextStyle m_style;
    TimeTextForm m_form;
};

} // namespace widgets
