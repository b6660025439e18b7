#pragma once

#include "toolkit/rendering/render_proxy_box.h"

#include <QString>

#include <functional>

namespace toolkit {

class TapRegionRegistry;

// A region of a tap-region group (see TapRegionRegistry); it registers while attached.
class RenderTapRegion final : public RenderProxyBox {
public:
    RenderTapRegion(TapRegionRegistry* registry, QString group, std::function<void()> onTapOutside);
    ~RenderTapRegion() override;

    void setGroup(QString group) { m_group = std::move(group); }
    void setOnTapOutside(std::function<void()> callback) { m_onTapOutside = std::move(callback); }
    [[nodiscard]] const QString& group() const { return m_group; }
    [[nodiscard]] const std::function<void()>& onTapOutside() const { return m_onTapOutside; }

    // A press anywhere in the region is on it, even where no child is.
    bool hitTest(HitTestResult& result, QPointF position) override;

private:
    TapRegionRegistry* m_registry;
    QString m_group;
    std::function<void()> m_onTapOutside;
};

} // namespace toolkit
