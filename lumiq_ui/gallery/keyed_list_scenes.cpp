/*
 * Provides scenes for lists whose entries come, go, move or fold, along with the taps that set
 * them going. The keyed list and the entries scene are wrapped in TapToChange, which calls its
 * builder with false until a tap and with true afterwards; the list widgets then receive the new
 * content and match it to the old by key. The collapsible scene has no such wrapper, since there
 * the tap is meant for a group header. changeKeyedScene() and openFirstGroup() send those taps
 * through a headless view.
 */
#include "lumiq_ui/gallery/keyed_list_scenes.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/lists/animated_entries.h"
#include "lumiq_ui/lists/animated_visibility.h"
#include "lumiq_ui/lists/collapsible_section.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/keyed_animated_list.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {

namespace {

using toolkit::ComponentPtr;

// The host doubles as the row's identity, because the keyed list takes its key from it; hosts
// within one list therefore have to differ.
struct ConnectionRow {
    QString host;
    QString detail;
};

using ConnectionRows = std::shared_ptr<const std::vector<ConnectionRow>>;

// Filled through a mutable pointer and returned as a pointer to const, so the rows cannot be
// changed through it once a list shares them.
ConnectionRows connections(std::initializer_list<const char*> hosts)
{
    auto rows = std::make_shared<std::vector<ConnectionRow>>();
    for (const char* host : hosts)
        rows->push_back({QString::fromUtf8(host), QStringLiteral("TCP · DIRECT")});
    return rows;
}

// Gives a row its place in a group from outside. Both callers pass StartAndEnd, so each row counts
// as a group of its own.
ComponentPtr kitRow(const QString& title, ItemPosition position)
{
    return std::make_shared<ItemPositionProvider>(
        position, std::make_shared<DecorationListItem>(std::make_shared<toolkit::Text>(title)));
}

// Shows `before` until tapped anywhere, then `after`.
class TapToChange final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<ComponentPtr(bool changed)>;

    explicit TapToChange(Builder builder) : m_builder(std::move(builder)) {}

    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Builder m_builder;
};

// Holds the single flag that tells the two looks apart. It goes from false to true and not back,
// so later taps leave the content as it is.
class TapToChangeState final : public toolkit::StateOf<TapToChange> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::GestureCallbacks gestures;
        // The flag is changed inside setState so that a rebuild follows and the builder runs again
        // with true.
        gestures.onTap = [this] { setState([this] { m_changed = true; }); };
        // The detector surrounds the whole content and is opaque, so a tap on an empty spot
        // between rows counts too. The builder is read from the current component on each build,
        // not kept in the state.
        return std::make_shared<toolkit::GestureDetector>(std::move(gestures),
                                                          component().builder()(m_changed),
                                                          toolkit::HitTestBehavior::Opaque);
    }

private:
    bool m_changed = false;
};

std::unique_ptr<toolkit::State> TapToChange::createState() const
{
    return std::make_unique<TapToChangeState>();
}

} // namespace

ComponentPtr keyedListScene()
{
    // Between the two lists time.example.com goes, push.example.dev comes and cdn.example.net
    // moves from index 1 to 3, with five rows in both. They are static so that each rebuild passes
    // the same shared rows instead of a fresh copy.
    static const ConnectionRows before =
        connections({"api.example.com", "cdn.example.net", "mail.example.org", "time.example.com",
                     "updates.example.io"});
    static const ConnectionRows after =
        connections({"api.example.com", "mail.example.org", "push.example.dev", "cdn.example.net",
                     "updates.example.io"});
    return std::make_shared<TapToChange>([](bool changed) -> ComponentPtr {
        KeyedAnimatedListOptions options;
        options.separator = toolkit::ConstrainedBox::sized(std::nullopt, 8);
        options.padding = toolkit::EdgeInsets::all(16);
        options.estimatedExtent = 56;
        // The key function is what lets a row be followed from one list to the other:
        // cdn.example.net has the same key in both, so it can be seen as moved and not as removed
        // and added.
        return std::make_shared<KeyedAnimatedList<ConnectionRow>>(
            changed ? after : before,
            [](const ConnectionRow& row) { return toolkit::Key::value(row.host.toStdString()); },
            [](toolkit::BuildContext&, const ConnectionRow& row) -> ComponentPtr {
                return kitRow(row.host + QStringLiteral("  ") + row.detail,
                              ItemPosition::StartAndEnd);
            },
            options);
    });
}

ComponentPtr entriesScene()
{
    return std::make_shared<TapToChange>([](bool changed) -> ComponentPtr {
        // Both lists have four names and differ only at index 2, Seoul against Singapore.
        const std::vector<const char*> names =
            changed ? std::vector<const char*>{"Auto", "Hong Kong", "Singapore", "Tokyo"}
                    : std::vector<const char*>{"Auto", "Hong Kong", "Seoul", "Tokyo"};
        std::vector<ComponentPtr> entries;
        for (const char* name : names) {
            const QString title = QString::fromUtf8(name);
            // The key is made from the name; by position alone, Singapore would look like Seoul
            // with a new text.
            entries.push_back(std::make_shared<KeyedSubtree>(
                toolkit::Key::value(title.toStdString()),
                std::make_shared<DecorationListItem>(std::make_shared<toolkit::Text>(title))));
        }
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        row.spacing = 16;
        // One tap drives both effects: the entries change and the 72 wide side bar hides. The
        // entries are expanded, so they take up the width the bar gives back.
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(16),
            toolkit::Flex::row(
                {std::make_shared<AnimatedVisibility>(
                     !changed, VisibilityMotion::Sidebar,
                     toolkit::ConstrainedBox::sized(
                         72, 200, kitRow(QStringLiteral("Side"), ItemPosition::StartAndEnd))),
                 toolkit::Flexible::expanded(std::make_shared<AnimatedEntries>(
                     std::move(entries), AnimatedEntries::Positioned::Yes))},
                row));
    });
}

ComponentPtr collapsibleScene()
{
    std::vector<CollapsibleGroup> groups;
    const std::vector<std::pair<const char*, int>> apps{
        {"Browser", 3}, {"Mail", 2}, {"Terminal", 12}};
    // The index serves as the group's key, which holds as long as the order of apps is fixed. The
    // trailing texts grow with it: 12, 24 and 36 KB.
    for (std::size_t i = 0; i < apps.size(); ++i) {
        CollapsibleGroup group;
        group.id = toolkit::Key::value(static_cast<long long>(i));
        group.title = QString::fromUtf8(apps[i].first);
        group.itemCount = apps[i].second;
        group.trailing = std::make_shared<toolkit::Text>(QStringLiteral("%1 KB").arg(12 * (i + 1)));
        groups.push_back(std::move(group));
    }
    // Rows are made on demand from two indices, so no row data is stored and itemCount alone sets
    // how many there are. Labels count from 1: group 0, row 2 reads "Connection 1.3".
    auto sliver = std::make_shared<SliverCollapsibleGroups>(
        std::move(groups),
        [](toolkit::BuildContext&, int group, int row) -> ComponentPtr {
            return std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{8, 0, 8, 0},
                std::make_shared<DecorationListItem>(std::make_shared<toolkit::Text>(
                    QStringLiteral("Connection %1.%2").arg(group + 1).arg(row + 1))));
        },
        Collapsible::Yes, 56);
    return std::make_shared<toolkit::CustomScrollView>(toolkit::ScrollViewOptions{},
                                                       std::vector<ComponentPtr>{sliver});
}

// Pumps first, since the scene has to be laid out before a pointer can hit it. Pressing and
// releasing at one point makes a tap, and any point within the scene will do because the detector
// is opaque. No pump follows, so the caller runs the frames of the change.
void changeKeyedScene(toolkit::HeadlessView& view)
{
    view.pump();
    view.pointerDown({200, 40});
    view.pointerUp({200, 40});
}

// Here the point matters: (100, 30) has to fall on the first header, so it needs a list that is
// not scrolled and must be adjusted if the header's place or height changes.
void openFirstGroup(toolkit::HeadlessView& view)
{
    view.pump();
    view.pointerDown({100, 30});
    view.pointerUp({100, 30});
}

} // namespace lumiq::gallery
