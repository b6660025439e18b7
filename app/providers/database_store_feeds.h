#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/stores/icon_sets.h"
#include "app/database/stores/profiles.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/store_feed.h"

#include "reactive/container.h"

#include <vector>

namespace providers {

// A store feed over a database state: the state reads, watches the table and writes
// optimistically; the holder over the feed mirrors it.
template <typename T>
class OptimisticStateFeed final : public StoreFeed<T> {
public:
    explicit OptimisticStateFeed(database::OptimisticState<T>& state) : m_state(&state) {}

    [[nodiscard]] std::optional<T> current() const override { return m_state->current(); }
    [[nodiscard]] std::exception_ptr error() const override { return m_state->error(); }
    void subscribe(QObject* context, std::function<void()> changed) override
    {
        m_state->subscribe(context, std::move(changed));
    }

private:
    database::OptimisticState<T>* m_state;
};

// The database stores the state container's run-long holders follow, with their feeds. Made
// before the container and kept longer than it.
class DatabaseStoreFeeds final {
public:
    // `onWriteFailure` hears of every optimistic write the stores roll back.
    DatabaseStoreFeeds(database::Executor& executor, database::WriteFailureReporter onWriteFailure);

    // Installs the feeds in a container.
    [[nodiscard]] std::vector<reactive::Override> overrides();

    [[nodiscard]] database::IconSets& iconSets() { return m_iconSets; }
    [[nodiscard]] database::Profiles& profiles() { return m_profiles; }

private:
    database::IconSets m_iconSets;
    database::Profiles m_profiles;
    OptimisticStateFeed<IconSets> m_iconSetsFeed;
    OptimisticStateFeed<Profiles> m_profilesFeed;
};

} // namespace providers
