#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QVariant>

#include <functional>
#include <vector>

namespace lumiq {

// Builds its subtree once and again only when its dependencies change (same length and equal
// items); a new builder with equal dependencies keeps the subtree.
class MemoBuilder final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext& context)>;

    MemoBuilder(std::vector<QVariant> dependencies, Builder builder, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_dependencies(std::move(dependencies)),
          m_builder(std::move(builder))
    {}

    [[nodiscard]] const std::vector<QVariant>& dependencies() const { return m_dependencies; }
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<QVariant> m_dependencies;
    Builder m_builder;
};

// Hands the width its parent allows to the builder, and keeps the built subtree while that
// width and the builder stay the same.
class WidthBuilder final : public toolkit::StatefulComponent {
public:
    using Builder =
        std::function<toolkit::ComponentPtr(toolkit::BuildContext& context, double width)>;

    explicit WidthBuilder(std::shared_ptr<const Builder> builder, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_builder(std::move(builder))
    {}

    // The builder object decides whether a new one rebuilds: hold on to it between builds.
    [[nodiscard]] const std::shared_ptr<const Builder>& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<const Builder> m_builder;
};

} // namespace lumiq
