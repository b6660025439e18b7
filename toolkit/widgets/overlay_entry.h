#pragma once

#include "toolkit/widgets/component.h"

#include <functional>
#include <memory>

namespace toolkit {

class BuildContext;
class OverlayState;

enum class EntryOpaque { No, Yes };
enum class MaintainState { No, Yes };

// One layer of an overlay: a builder for what it shows. An opaque entry hides the entries below
// it once it is in place; those that maintain their state stay built offstage (not painted,
// tickers muted), the others are dropped until they show again.
class OverlayEntry final {
public:
    using Builder = std::function<ComponentPtr(BuildContext& context)>;

    explicit OverlayEntry(Builder builder, EntryOpaque opaque = EntryOpaque::No,
                          MaintainState maintainState = MaintainState::No);
    OverlayEntry(const OverlayEntry&) = delete;
    OverlayEntry& operator=(const OverlayEntry&) = delete;

    [[nodiscard]] bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    [[nodiscard]] bool maintainState() const { return m_maintainState; }
    void setMaintainState(bool maintainState);
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    // Whether an overlay holds it.
    [[nodiscard]] bool isInserted() const { return m_overlay != nullptr; }
    [[nodiscard]] OverlayState* overlay() const { return m_overlay; }
    // Builds what it shows again at the next frame.
    void markNeedsBuild();
    // Takes it out of its overlay; nothing when it is in none.
    void remove();

private:
    friend class OverlayState;
    friend class OverlayEntryState;

    Builder m_builder;
    bool m_opaque;
    bool m_maintainState;
    Key m_key;
    OverlayState* m_overlay = nullptr;
    std::function<void()> m_rebuild;
};

using OverlayEntryPtr = std::shared_ptr<OverlayEntry>;

} // namespace toolkit
