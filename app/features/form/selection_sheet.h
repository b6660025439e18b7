#pragma once

#include "app/common/search_query.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/lists/entry_transitions.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/sliver_list/list_controller.h"

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace features::form {

// One titled group of a selection sheet's values, in display order.
template <typename T>
struct SelectionSection {
    using SubtitleOf = std::function<std::optional<QString>(toolkit::BuildContext&, const T&)>;

    SelectionSection(std::optional<QString> title, std::vector<T> items,
                     SubtitleOf subtitleOf = nullptr)
        : title(std::move(title)), items(std::move(items)), subtitleOf(std::move(subtitleOf))
    {}

    // None: an untitled gap in place of the header.
    std::optional<QString> title;
    std::vector<T> items;
    // A value's second line, searched with its label.
    SubtitleOf subtitleOf;
};

// What a tap on a value does to the sheet beyond reporting it.
enum class AfterPick {
    // The sheet stays and shows the new current value; several picks may follow.
    Stay,
    // A single choice: the sheet closes once the value is reported.
    Close,
};

template <typename T>
struct SelectionSheetOptions {
    QString title;
    std::vector<SelectionSection<T>> sections;
    // A row's title and the text searched.
    std::function<QString(const T&)> labelOf;
    // Replaces a row's title view, given the default one.
    std::function<toolkit::ComponentPtr(const T&, toolkit::ComponentPtr)> titleViewOf = nullptr;
    // The chosen value, read on every build.
    std::function<std::optional<T>()> currentValueOf = nullptr;
    std::function<void(const T&)> onSelect;
    // The default empty state's text.
    std::optional<QString> emptyText = std::nullopt;
    // The caller's own empty state, in place of the default one.
    std::shared_ptr<const lumiq::NullStatus> emptyState = nullptr;
    // Each picked value leaves the list; picking the last one closes the sheet.
    bool consuming = false;
    AfterPick afterPick = AfterPick::Stay;
};

// How long a picked value takes to leave in the consuming mode.
inline constexpr std::chrono::milliseconds kSelectionLeaveDuration{300};
// The estimated height of a row not yet built.
inline constexpr double kSelectionRowEstimate = 64;
// More values than this offer a search.
inline constexpr std::size_t kSelectionSearchThreshold = 9;

namespace selection_detail {

// A row of the sheet, as the sheet's state describes it.
struct RowParts {
    QString label;
    std::optional<QString> subtitle;
    std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)> titleView;
    bool selected = false;
    lumiq::ItemPosition position = lumiq::ItemPosition::Middle;
    std::function<void()> onTap;
    // The current value's row carries it, for the first scroll.
    toolkit::Key key;
};
[[nodiscard]] toolkit::ComponentPtr buildRow(RowParts parts);

// What comes and goes in the consuming mode: driven by its animation (none: shown fully),
// taking no taps while it leaves.
[[nodiscard]] toolkit::ComponentPtr
entering(std::shared_ptr<toolkit::AnimationController> animation, bool leaving,
         toolkit::ComponentPtr child, toolkit::Key key = {});

// One visible section: its header and its lazily built rows.
struct SectionParts {
    std::optional<QString> title;
    std::function<toolkit::ComponentPtr(toolkit::ComponentPtr header)> wrapHeader;
    int rowCount = 0;
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&, int row)> rowBuilder;
    std::function<std::optional<int>(const toolkit::Key&)> findRow;
    lumiq::ListController* listController = nullptr;
};

struct BodyParts {
    std::vector<SectionParts> sections = {};
    toolkit::ScrollController* controller = nullptr;
    bool showEmpty = false;
    bool searching = false;
    std::shared_ptr<const lumiq::NullStatus> emptyState;
    std::optional<QString> emptyText;
};
// The empty-state switcher over the list, between the bar's and the bottom's clearances.
[[nodiscard]] toolkit::ComponentPtr buildBody(toolkit::BuildContext& context, BodyParts parts);

// The frame with the title and, when offered, the search.
[[nodiscard]] toolkit::ComponentPtr
buildFrame(QString title, std::function<void(const QString&)> onSearch, toolkit::ComponentPtr body);

// Brings the current row into view once: centred when built and not fully shown, else through
// the list's estimate of where it lies.
void scrollToRow(toolkit::ScrollController& controller, lumiq::ListController& list,
                 const toolkit::GlobalKey& target, int index);

// Closes the sheet (or page) the context is shown in.
void closeSelection(toolkit::BuildContext& context);
[[nodiscard]] std::chrono::milliseconds leaveDurationOf(toolkit::BuildContext& context);
[[nodiscard]] std::unique_ptr<toolkit::ScrollController>
scrollControllerFor(toolkit::BuildContext& context);

} // namespace selection_detail

// A picker of one value out of titled sections: the current value checked and scrolled into
// view on opening, a search once the list is long, and an empty state when nothing matches.
// Plain, a tap only reports the value; consuming, the value is reported and then leaves.
template <typename T, typename Hash = std::hash<T>>
class SelectionSheet final : public toolkit::StatefulComponent {
public:
    explicit SelectionSheet(SelectionSheetOptions<T> options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const SelectionSheetOptions<T>& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SelectionSheetOptions<T> m_options;
};

template <typename T, typename Hash>
class SelectionSheetState final : public toolkit::StateOf<SelectionSheet<T, Hash>> {
    using Base = toolkit::StateOf<SelectionSheet<T, Hash>>;
    using Transitions = lumiq::EntryTransitions<T, Hash>;

public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SelectionSheetOptions<T>& options = this->component().options();
        const std::vector<Visible> visible = visibleSections(context);

        if (options.consuming)
            for (const Visible& section : visible)
                transitions().assignPositions(itemsOf(section));

        std::size_t visibleCount = 0;
        for (const Visible& section : visible)
            visibleCount += section.rows.size();

        const std::optional<T> current =
            options.currentValueOf ? options.currentValueOf() : std::nullopt;
        std::optional<std::pair<std::size_t, int>> place;
        if (current)
            for (std::size_t s = 0; s < visible.size() && !place; ++s)
                for (std::size_t r = 0; r < visible[s].rows.size(); ++r)
                    if (itemOf(visible[s], r) == *current) {
                        place = {s, static_cast<int>(r)};
                        break;
                    }

        if (!m_scrolledOnce && place && !options.emptyState) {
            m_scrolledOnce = true;
            const int row = place->second;
            this->scheduler().addPostFrameCallback(
                [this, row, alive = std::weak_ptr<const int>(m_alive)](toolkit::FrameTime) {
                    if (!alive.expired() && this->isMounted())
                        selection_detail::scrollToRow(*m_controller, m_listController, m_target,
                                                      row);
                });
        }

        std::size_t given = 0;
        for (const SelectionSection<T>& section : options.sections)
            given += section.items.size();
        std::function<void(const QString&)> onSearch;
        if (!m_query.isEmpty() || given > kSelectionSearchThreshold)
            onSearch = [this](const QString& text) { handleSearch(text); };

        selection_detail::BodyParts body{.controller = m_controller.get(),
                                         .showEmpty = visibleCount == 0 &&
                                                      (options.emptyText || !m_query.isEmpty()),
                                         .searching = !m_query.isEmpty(),
                                         .emptyState = options.emptyState,
                                         .emptyText = options.emptyText};
        for (std::size_t s = 0; s < visible.size(); ++s)
            body.sections.push_back(sectionParts(
                visible[s], current,
                place && place->first == s ? std::optional<int>(place->second) : std::nullopt));
        return selection_detail::buildFrame(options.title, std::move(onSearch),
                                            selection_detail::buildBody(context, std::move(body)));
    }

protected:
    void initState() override
    {
        m_controller = selection_detail::scrollControllerFor(this->context());
    }
    void didUpdateComponent(const toolkit::Component&) override { m_haystacks.clear(); }
    void dispose() override
    {
        m_alive.reset();
        if (m_transitions)
            m_transitions->dispose();
    }

private:
    // A section as shown: the given section's rows that are left, by their index in it.
    struct Visible {
        const SelectionSection<T>* section;
        std::size_t given;
        std::vector<std::size_t> rows;
    };

    [[nodiscard]] static const T& itemOf(const Visible& section, std::size_t row)
    {
        return section.section->items[section.rows[row]];
    }
    [[nodiscard]] static std::vector<T> itemsOf(const Visible& section)
    {
        std::vector<T> items;
        items.reserve(section.rows.size());
        for (std::size_t row : section.rows)
            items.push_back(section.section->items[row]);
        return items;
    }

    [[nodiscard]] std::vector<Visible> visibleSections(toolkit::BuildContext& context)
    {
        const SelectionSheetOptions<T>& options = this->component().options();
        const bool filtering = !m_query.isEmpty();
        if (filtering && m_haystacks.empty())
            m_haystacks = haystacksOf(context);
        std::vector<Visible> visible;
        for (std::size_t s = 0; s < options.sections.size(); ++s) {
            const SelectionSection<T>& section = options.sections[s];
            Visible shown{&section, s, {}};
            shown.rows.reserve(section.items.size());
            for (std::size_t i = 0; i < section.items.size(); ++i) {
                if (!m_removed.empty() && m_removed.contains(section.items[i]))
                    continue;
                if (filtering && !m_query.matchesHaystack(m_haystacks[s][i]))
                    continue;
                shown.rows.push_back(i);
            }
            if (!shown.rows.empty())
                visible.push_back(std::move(shown));
        }
        return visible;
    }

    // Every value's label and subtitle, lower-cased once for all the keystrokes that follow.
    [[nodiscard]] std::vector<std::vector<std::string>> haystacksOf(toolkit::BuildContext& context)
    {
        const SelectionSheetOptions<T>& options = this->component().options();
        std::vector<std::vector<std::string>> haystacks;
        haystacks.reserve(options.sections.size());
        for (const SelectionSection<T>& section : options.sections) {
            std::vector<std::string>& texts = haystacks.emplace_back();
            texts.reserve(section.items.size());
            for (const T& item : section.items) {
                std::optional<std::string> subtitle;
                if (section.subtitleOf)
                    if (const std::optional<QString> text = section.subtitleOf(context, item))
                        subtitle = text->toStdString();
                texts.push_back(common::SearchQuery::haystackOf(
                    {options.labelOf(item).toStdString(), subtitle}));
            }
        }
        return haystacks;
    }

    [[nodiscard]] selection_detail::SectionParts sectionParts(const Visible& section,
                                                              const std::optional<T>& current,
                                                              std::optional<int> currentRow)
    {
        const SelectionSheetOptions<T>& options = this->component().options();
        const bool consuming = options.consuming;
        selection_detail::SectionParts parts;
        parts.title = section.section->title;
        parts.rowCount = static_cast<int>(section.rows.size());
        if (currentRow)
            parts.listController = &m_listController;
        if (consuming) {
            std::shared_ptr<toolkit::AnimationController> headerAnimation;
            const bool allLeaving = std::ranges::all_of(section.rows, [&](std::size_t row) {
                return transitions().isLeaving(section.section->items[row]);
            });
            if (allLeaving)
                for (auto value = m_leavingOrder.rbegin(); value != m_leavingOrder.rend(); ++value)
                    if (std::ranges::find(section.section->items, *value) !=
                            section.section->items.end() &&
                        transitions().isLeaving(*value)) {
                        headerAnimation = transitions().controllerOf(*value);
                        break;
                    }
            parts.wrapHeader = [headerAnimation, allLeaving](toolkit::ComponentPtr header) {
                return selection_detail::entering(headerAnimation, allLeaving && headerAnimation,
                                                  std::move(header));
            };
            // Rows are keyed by their place among the given values, which stays while others
            // leave.
            parts.findRow = [rows = section.rows](const toolkit::Key& key) -> std::optional<int> {
                for (std::size_t r = 0; r < rows.size(); ++r)
                    if (toolkit::Key::value(static_cast<long long>(rows[r])) == key)
                        return static_cast<int>(r);
                return std::nullopt;
            };
        }
        const std::size_t count = section.rows.size();
        parts.rowBuilder = [this, section, current, currentRow, consuming,
                            count](toolkit::BuildContext& context, int row) {
            const SelectionSheetOptions<T>& options = this->component().options();
            const T& value = itemOf(section, static_cast<std::size_t>(row));
            selection_detail::RowParts parts;
            parts.label = options.labelOf(value);
            if (section.section->subtitleOf)
                parts.subtitle = section.section->subtitleOf(context, value);
            if (options.titleViewOf)
                parts.titleView = [&options, value](toolkit::ComponentPtr title) {
                    return options.titleViewOf(value, std::move(title));
                };
            parts.selected = current && *current == value;
            parts.position = consuming ? transitions().positionOf(value)
                                       : lumiq::itemPositionForIndex(row, static_cast<int>(count));
            parts.onTap = [this, value] { handleTap(value); };
            if (currentRow == row)
                parts.key = m_target.key();
            toolkit::ComponentPtr shown = selection_detail::buildRow(std::move(parts));
            if (!consuming)
                return shown;
            return selection_detail::entering(transitions().controllerOf(value),
                                              transitions().isLeaving(value), std::move(shown),
                                              toolkit::Key::value(static_cast<long long>(
                                                  section.rows[static_cast<std::size_t>(row)])));
        };
        return parts;
    }

    void handleSearch(const QString& text)
    {
        common::SearchQuery next(text.toStdString());
        if (next == m_query)
            return;
        this->setState([&] { m_query = std::move(next); });
    }

    void handleTap(const T& value)
    {
        const SelectionSheetOptions<T>& options = this->component().options();
        if (options.onSelect)
            options.onSelect(value);
        if (!this->isMounted())
            return;
        if (options.afterPick == AfterPick::Close) {
            selection_detail::closeSelection(this->context());
            return;
        }
        if (!options.consuming) {
            // The current value is read on every build.
            this->setState();
            return;
        }
        if (transitions().isLeaving(value))
            return;
        const bool last = std::ranges::all_of(options.sections, [&](const auto& section) {
            return std::ranges::all_of(section.items, [&](const T& item) {
                return item == value || m_removed.contains(item) || transitions().isLeaving(item);
            });
        });
        if (last) {
            selection_detail::closeSelection(this->context());
            return;
        }
        m_leavingOrder.push_back(value);
        transitions().leave(value, selection_detail::leaveDurationOf(this->context()));
        this->setState();
    }

    void handleLeft(const T& value)
    {
        if (!this->isMounted())
            return;
        std::erase(m_leavingOrder, value);
        this->setState([&] { m_removed.insert(value); });
    }

    Transitions& transitions()
    {
        if (!m_transitions)
            m_transitions = std::make_unique<Transitions>(
                this->scheduler(),
                [this](toolkit::AnimationControllerOptions options) {
                    return toolkit::TickerMode::createAnimationController(this->context(), options);
                },
                [this](const T& value) { handleLeft(value); });
        return *m_transitions;
    }

    std::unique_ptr<Transitions> m_transitions;
    std::unordered_set<T, Hash> m_removed;
    std::vector<T> m_leavingOrder;
    std::unique_ptr<toolkit::ScrollController> m_controller;
    lumiq::ListController m_listController;
    toolkit::GlobalKey m_target;
    bool m_scrolledOnce = false;
    common::SearchQuery m_query;
    std::vector<std::vector<std::string>> m_haystacks;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

template <typename T, typename Hash>
std::unique_ptr<toolkit::State> SelectionSheet<T, Hash>::createState() const
{
    return std::make_unique<SelectionSheetState<T, Hash>>();
}

} // namespace features::form
