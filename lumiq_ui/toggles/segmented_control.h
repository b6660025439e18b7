#pragma once

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace lumiq {

inline constexpr std::chrono::milliseconds kSegmentSlide{250};

// The segments of a segmented control by index: the labels, the selected one (-1 for none) and
// what a tap on another one calls.
class SegmentBar final : public toolkit::StatefulComponent {
public:
    SegmentBar(std::vector<QString> labels, int selected, std::function<void(int)> onSelect,
               toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_labels(std::move(labels)), m_selected(selected),
          m_onSelect(std::move(onSelect))
    {}

    [[nodiscard]] const std::vector<QString>& labels() const { return m_labels; }
    [[nodiscard]] int selected() const { return m_selected; }
    [[nodiscard]] const std::function<void(int)>& onSelect() const { return m_onSelect; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<QString> m_labels;
    int m_selected;
    std::function<void(int)> m_onSelect;
};

// A pill of equal segments with a primary indicator that slides to the selected one. The
// selected value may match no segment; then no indicator shows and every segment is tappable.
// Tapping the selected segment calls nothing.
template <typename T>
class SegmentedControl final : public toolkit::StatelessComponent {
public:
    struct Segment {
        T value;
        QString label;
    };

    SegmentedControl(std::vector<Segment> segments, T selected,
                     std::function<void(const T&)> onChanged, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_segments(std::move(segments)),
          m_selected(std::move(selected)), m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        std::vector<QString> labels;
        int selected = -1;
        for (std::size_t i = 0; i < m_segments.size(); ++i) {
            labels.push_back(m_segments[i].label);
            if (selected < 0 && m_segments[i].value == m_selected)
                selected = int(i);
        }
        return std::make_shared<SegmentBar>(
            std::move(labels), selected, [segments = m_segments, changed = m_onChanged](int index) {
                if (changed)
                    changed(segments[std::size_t(index)].value);
            });
    }

private:
    std::vector<Segment> m_segments;
    T m_selected;
    std::function<void(const T&)> m_onChanged;
};

} // namespace lumiq
