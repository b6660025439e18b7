#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace custom_proxies {

// The editor of one custom proxy, on the first page of its nested form sheet, whose container
// holds the edited proxy in customProxyProvider: its issues, the basic settings and, for a
// stored proxy, its deletion. Every change replaces the edited proxy; Save checks it with the
// core and stores it, then closes the sheet.
class ProxyEditorView final : public toolkit::StatefulComponent {
public:
    // The sheet's container, which outlives the page.
    explicit ProxyEditorView(reactive::Container& scope, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope)
    {}

    [[nodiscard]] reactive::Container& scope() const { return m_scope; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
};

} // namespace custom_proxies
