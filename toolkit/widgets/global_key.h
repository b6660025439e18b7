#pragma once

#include "toolkit/widgets/key.h"

namespace toolkit {

class BuildContext;
class RenderBox;
class State;

// A key unique in the whole tree. A component with a global key that moves to another parent
// takes its element, state and render boxes along instead of being rebuilt. Copies of a global
// key are the same key.
class GlobalKey final {
public:
    GlobalKey() : m_slot(std::make_shared<GlobalKeySlot>()) {}

    [[nodiscard]] Key key() const { return Key(Key::Storage(m_slot)); }
    [[nodiscard]] BuildContext* currentContext() const;
    [[nodiscard]] RenderBox* currentRenderBox() const;
    // The state of a stateful component with this key, when it is of type S.
    template <typename S>
    [[nodiscard]] S* currentState() const
    {
        return dynamic_cast<S*>(currentStateBase());
    }

private:
    [[nodiscard]] State* currentStateBase() const;

    std::shared_ptr<GlobalKeySlot> m_slot;
};

} // namespace toolkit
