#pragma once

#include "reactive/timer_service.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace lumiq {

enum class BannerLevel { Info, Success, Warning, Error };

class BannerHostState;

// Transient notices at the top of the window, over every page and dialog: up to three stacked
// on a wide window (newest on top), one at a time on the mobile layout. It queues what waits,
// lets an error go first, and lets a banner that has stood a while give way to a waiting one.
class BannerHost final : public toolkit::StatefulComponent {
public:
    BannerHost(bool stacked, double topOffset, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_stacked(stacked), m_topOffset(topOffset),
          m_child(std::move(child))
    {}

    [[nodiscard]] bool stacked() const { return m_stacked; }
    [[nodiscard]] double topOffset() const { return m_topOffset; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The nearest host above the context, or none.
    [[nodiscard]] static BannerHostState* maybeOf(toolkit::BuildContext& context);

    // How long a banner of the level stays; one with a tap action stays at least 6 s.
    [[nodiscard]] static std::chrono::milliseconds durationOf(BannerLevel level, bool tappable);
    // A banner's width in a host area of the given width.
    [[nodiscard]] static double bannerWidth(double available);

    // How long a shown banner stands before a waiting message may displace it.
    static constexpr std::chrono::milliseconds kSettle{3150};
    // Flung up faster than this (pixels per second), a banner goes.
    static constexpr double kFlingVelocity = 700;

private:
    bool m_stacked;
    double m_topOffset;
    toolkit::ComponentPtr m_child;
};

class BannerHostState final : public toolkit::StateOf<BannerHost> {
public:
    struct Message {
        int id = 0;
        QString text;
        BannerLevel level = BannerLevel::Info;
        std::function<void()> onTap;
    };
    struct Entry {
        Message message;
        // False while it leaves.
        bool visible = true;
    };

    // Shows a message, or queues it. An empty one is ignored; the same text and level as a
    // shown banner restarts that banner's time instead.
    void show(const QString& message, BannerLevel level = BannerLevel::Info,
              std::function<void()> onTap = {});

    // Newest first, leaving ones included.
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    [[nodiscard]] std::size_t waiting() const { return m_queue.size(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // What the banners tell their host; each names its message.
    void removed(int id);
    void hold(int id, bool held);
    void userDismiss(int id);

protected:
    void dispose() override;

private:
    void pump();
    void startTimers(int id);
    void cancelTimers(int id);
    void dismiss(int id);
    void restartAll();
    void publish(std::vector<Entry> entries);

    std::vector<Entry> m_entries;
    std::deque<Message> m_queue;
    std::map<int, reactive::TimerHandle> m_dismissTimers;
    std::map<int, reactive::TimerHandle> m_settleTimers;
    std::set<int> m_displaceable;
    int m_nextId = 0;
    std::optional<int> m_heldId;
};

// One banner's card: its level's tint on glass, or on a solid surface without glass, and the
// message in up to six lines. What the host shows for every message; the gallery shows it alone.
class BannerSurface final : public toolkit::StatelessComponent {
public:
    BannerSurface(QString message, BannerLevel level)
        : m_message(std::move(message)), m_level(level)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_message;
    BannerLevel m_level;
};

} // namespace lumiq
