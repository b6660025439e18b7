#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace toolkit {

// Rebuilds its subtree whenever the listenable notifies. The listenable must outlive the
// component's element.
class ListenableBuilder final : public StatefulComponent {
public:
    using Builder = std::function<ComponentPtr(BuildContext& context)>;

    ListenableBuilder(Listenable& listenable, Builder builder, Key key = {})
        : StatefulComponent(std::move(key)), m_listenable(&listenable),
          m_builder(std::move(builder))
    {}

    [[nodiscard]] Listenable& listenable() const { return *m_listenable; }
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    Listenable* m_listenable;
    Builder m_builder;
};

} // namespace toolkit
