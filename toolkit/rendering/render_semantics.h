#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/rendering/semantics_data.h"

namespace toolkit {

// Annotates its subtree with what it means.
class RenderSemantics final : public RenderProxyBox {
public:
    explicit RenderSemantics(SemanticsData data) : m_data(std::move(data)) {}

    // Always a change: the actions are new closures even where every fact is the same.
    void setData(SemanticsData data)
    {
        m_data = std::move(data);
        markNeedsSemanticsUpdate();
    }
    [[nodiscard]] const SemanticsData* semantics() const override { return &m_data; }

private:
    SemanticsData m_data;
};

} // namespace toolkit
