#pragma once

#include "reactive/element.h"

#include <functional>
#include <memory>
#include <queue>
#include <thread>
#include <vector>

namespace reactive::detail {

// The propagation engine shared by a container and its scoped children. Every entry point runs
// inside an Operation; when the outermost one ends the wave settles: changed holders recompute
// in height order (each at most once, after everything it watches), then listeners are told,
// then unused auto-dispose holders are released, then posted completions run. All of it on the
// thread that created the graph.
class Graph final {
public:
    explicit Graph(TimerService& timers);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    class Operation final {
    public:
        explicit Operation(Graph& graph) : m_graph(graph) { m_graph.begin(); }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        ~Operation() { m_graph.end(); }

    private:
        Graph& m_graph;
    };

    [[nodiscard]] TimerService& timers() const { return m_timers; }

    void markChanged(ElementBase& element);
    // Rebuilds now when the holder is in use, else marks it stale for its next read.
    void schedule(ElementBase& element, BuildReason reason);
    // Builds a holder that is unbuilt, queued or stale; throws on a dependency cycle.
    void ensureFresh(ElementBase& element);
    void considerDisposal(ElementBase& element);
    void raiseHeight(ElementBase& element, unsigned height);
    // Runs after the wave settled (completions of async holders resume their awaiters here).
    void post(std::function<void()> action) { m_posted.push_back(std::move(action)); }
    // Disposes without asking whether anything still uses the holder (container teardown).
    void forceDispose(ElementBase& element);

private:
    struct Queued {
        unsigned height;
        std::uint64_t sequence;
        std::shared_ptr<ElementToken> token;
        bool operator>(const Queued& other) const
        {
            return height != other.height ? height > other.height : sequence > other.sequence;
        }
    };

    void begin();
    void end();
    void flush();
    bool disposeUnused();
    void dispose(ElementBase& element);

    TimerService& m_timers;
    std::thread::id m_thread;
    int m_depth = 0;
    std::uint64_t m_sequence = 0;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> m_queue;
    std::vector<std::shared_ptr<ElementToken>> m_changed;
    std::vector<std::shared_ptr<ElementToken>> m_disposeCandidates;
    std::vector<std::function<void()>> m_posted;
};

} // namespace reactive::detail
