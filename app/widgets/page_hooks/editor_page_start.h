#pragma once

#include <functional>

namespace page_hooks {

// The one start of an editor page: the editor is heavy to lay out, so it is filled only once the
// routes around the page have stopped moving, and not at all when the page has gone meanwhile.
class EditorPageStart final {
public:
    // Runs the callback once the routes around the page are still (the kit's route-motion wait).
    using AfterRoutesSettle = std::function<void(std::function<void()>)>;

    EditorPageStart(AfterRoutesSettle afterRoutesSettle, std::function<bool()> isMounted)
        : m_afterRoutesSettle(std::move(afterRoutesSettle)), m_isMounted(std::move(isMounted))
    {}

    // The first call waits and then runs `onReady` (which loads the pending document, or only
    // rebuilds without one); later calls do nothing.
    void start(std::function<void()> onReady);

    [[nodiscard]] bool started() const { return m_started; }

private:
    AfterRoutesSettle m_afterRoutesSettle;
    std::function<bool()> m_isMounted;
    bool m_started = false;
};

} // namespace page_hooks
