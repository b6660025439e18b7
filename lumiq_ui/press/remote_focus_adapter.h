#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace toolkit {
class FocusNode;
}

namespace lumiq {

enum class RemoteFocus { Off, On };

// Keeps the keyboard-focus flag's hooks on its view for as long as it lives (the application
// root places it once) and tells the subtree whether select keys act as on a remote control.
// This application never turns remote mode on, so every remote-only branch stays inert.
class RemoteFocusAdapter final : public toolkit::StatefulComponent {
public:
    RemoteFocusAdapter(RemoteFocus remote, toolkit::ComponentPtr child)
        : m_remote(remote), m_child(std::move(child))
    {}

    [[nodiscard]] RemoteFocus remote() const { return m_remote; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // Whether the nearest adapter is in remote mode; the context becomes its dependant. False
    // without one.
    [[nodiscard]] static bool isRemoteFocused(toolkit::BuildContext& context);
    // The same, read from a focus node's place without depending on it.
    [[nodiscard]] static bool isRemoteFocused(const toolkit::FocusNode& node);

private:
    RemoteFocus m_remote;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
