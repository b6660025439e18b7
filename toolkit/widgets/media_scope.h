#pragma once

#include "toolkit/widgets/inherited_model.h"
#include "toolkit/widgets/media_facts.h"

namespace toolkit {

enum class MediaAspect {
    Size,
    DevicePixelRatio,
    Padding,
    ViewInsets,
    TextScale,
    DisableAnimations,
    PlatformBrightness,
    GestureSettings,
    NavigationMode,
    BoldText,
    RefreshRate,
    DisplayCornerRadii
};

// Publishes the media facts by aspect: a component that reads only the text scale does not
// rebuild when the window is resized.
class MediaScope final : public InheritedModel<MediaAspect> {
public:
    MediaScope(MediaFacts facts, ComponentPtr child)
        : InheritedModel(std::move(child)), m_facts(facts)
    {}

    [[nodiscard]] const MediaFacts& facts() const { return m_facts; }

    // The facts of the nearest scope, depending on all of them; none without a scope.
    [[nodiscard]] static const MediaFacts* maybeOf(BuildContext& context);
    // Single facts, each depending on its aspect only; neutral values without a scope.
    [[nodiscard]] static QSizeF sizeOf(BuildContext& context);
    [[nodiscard]] static double devicePixelRatioOf(BuildContext& context);
    [[nodiscard]] static EdgeInsets paddingOf(BuildContext& context);
    [[nodiscard]] static EdgeInsets viewInsetsOf(BuildContext& context);
    [[nodiscard]] static double textScaleOf(BuildContext& context);
    [[nodiscard]] static bool disableAnimationsOf(BuildContext& context);
    [[nodiscard]] static Brightness platformBrightnessOf(BuildContext& context);
    [[nodiscard]] static GestureSettings gestureSettingsOf(BuildContext& context);
    [[nodiscard]] static NavigationMode navigationModeOf(BuildContext& context);
    [[nodiscard]] static bool boldTextOf(BuildContext& context);
    [[nodiscard]] static double refreshRateOf(BuildContext& context);
    [[nodiscard]] static BorderRadius displayCornerRadiiOf(BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const MediaScope&>(old).m_facts != m_facts;
    }
    [[nodiscard]] bool
    updateShouldNotifyAspects(const InheritedModel& old,
                              const std::set<MediaAspect>& aspects) const override;

private:
    MediaFacts m_facts;
};

} // namespace toolkit
