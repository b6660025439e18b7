#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/rendering/semantics_data.h"

namespace toolkit {

// Annotates its subtree with what it means.
class RenderSemantics final : public RenderProxyBox {
public:
    explicit RenderSemantics(SemanticsData data) : m_data(std::move(data)) {}

    void setData(SemanticsData data) { m_data = std::move(data); }
    [[nodiscard]] const SemanticsData* semantics() const override { return &m_data; }

private:
    SemanticsData m_data;
};

} // namespace toolkit
