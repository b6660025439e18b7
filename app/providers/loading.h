#pragma once

#include "app/enum/app_state_enums.h"
#include "app/providers/runtime_value.h"

#include "reactive/timer_service.h"

#include <optional>

namespace providers {

// The busy flag of one loading tag. A flag once raised stays up for at least a second, so
// that a quick operation still shows its indicator instead of a flicker.
class Loading final : public RuntimeValue<bool> {
public:
    static constexpr reactive::Milliseconds kMinimumBusy{1000};

    explicit Loading(models::LoadingTag) {}

    void start();
    // Lowers the flag now, or once the minimum busy time since the last start has passed; a
    // start in between keeps it up.
    void stop();

private:
    std::optional<reactive::Milliseconds> m_startedAt;
    reactive::TimerHandle m_stopTimer;
};

inline const reactive::NotifierFamily<Loading, models::LoadingTag> loadingProvider{
    reactive::Lifetime::Kept};

} // namespace providers
