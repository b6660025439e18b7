#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/value_notifier.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// One chip of a page's keyword strip: a filter shown as removable (an active filter) or as a
// toggle (an option). `data` names the chip: a chip keeps its place and state while its data
// stays. The actions act on whatever made the chip and must not outlive it; running one may
// replace the keywords, so the strip runs a copy of the action.
struct ScaffoldKeyword {
    std::string data;
    std::string label;
    std::function<void()> onRemove;
    std::function<void()> onTap;
    bool selected = false;
    // The strip leaves a wider gap before a chip that starts a section.
    bool startsSection = false;
};

// The keywords a page hands its frame, told of every change.
class KeywordSource : public toolkit::Listenable {
public:
    [[nodiscard]] virtual const std::vector<ScaffoldKeyword>& keywords() const = 0;
};

// The keywords held in a value notifier, which must outlive it.
class NotifiedKeywords final : public KeywordSource {
public:
    using Notifier = toolkit::ValueNotifier<std::vector<ScaffoldKeyword>>;
    explicit NotifiedKeywords(Notifier& notifier) : m_notifier(notifier) {}

    [[nodiscard]] const std::vector<ScaffoldKeyword>& keywords() const override
    {
        return m_notifier.value();
    }
    [[nodiscard]] toolkit::ListenerId addListener(std::function<void()> listener) override
    {
        return m_notifier.addListener(std::move(listener));
    }
    void removeListener(toolkit::ListenerId id) override { m_notifier.removeListener(id); }

private:
    Notifier& m_notifier;
};

} // namespace ui
