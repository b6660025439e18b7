/*
 * Lets a component read one window fact and be rebuilt for that fact alone. The single getters go
 * through factsFor, which records the aspect for the calling context and returns the nearest
 * scope's facts; updateShouldNotifyAspects later compares just the aspects it is given, using
 * aspectDiffers. The aspect a getter names must therefore match the field it returns, or its
 * caller would miss changes. maybeOf stays outside this path and depends on the whole scope.
 */
#include "toolkit/widgets/media_scope.h"

namespace toolkit {

namespace {

const MediaFacts& factsFor(BuildContext& context, MediaAspect aspect)
{
    // Static because a reference to it is returned. Without a scope the getters read the defaults
    // of MediaFacts, such as a text scale of 1.0.
    static const MediaFacts kNeutral;
    const auto* scope = InheritedModel<MediaAspect>::dependOnAspect<MediaScope>(context, aspect);
    return scope ? scope->facts() : kNeutral;
}

bool aspectDiffers(const MediaFacts& a, const MediaFacts& b, MediaAspect aspect)
{
    switch (aspect) {
    case MediaAspect::Size:
        return a.size != b.size;
    case MediaAspect::DevicePixelRatio:
        return a.devicePixelRatio != b.devicePixelRatio;
    case MediaAspect::Padding:
        return a.padding != b.padding;
    case MediaAspect::ViewInsets:
        return a.viewInsets != b.viewInsets;
    case MediaAspect::TextScale:
        return a.textScale != b.textScale;
    case MediaAspect::DisableAnimations:
        return a.disableAnimations != b.disableAnimations;
    case MediaAspect::PlatformBrightness:
        return a.platformBrightness != b.platformBrightness;
    case MediaAspect::GestureSettings:
        return a.gestureSettings != b.gestureSettings;
    case MediaAspect::NavigationMode:
        return a.navigationMode != b.navigationMode;
    case MediaAspect::BoldText:
        return a.boldText != b.boldText;
    case MediaAspect::RefreshRate:
        return a.refreshRate != b.refreshRate;
    case MediaAspect::DisplayCornerRadii:
        return a.displayCornerRadii != b.displayCornerRadii;
    }
    // Reached only by an aspect without a case above; it counts as changed, so the reader rebuilds
    // rather than keeps a stale fact.
    return true;
}

} // namespace

// The pointer leads into the scope component itself, so it is valid only as long as that component
// lives.
const MediaFacts* MediaScope::maybeOf(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<MediaScope>();
    return scope ? &scope->facts() : nullptr;
}

QSizeF MediaScope::sizeOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::Size).size;
}

double MediaScope::devicePixelRatioOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::DevicePixelRatio).devicePixelRatio;
}

EdgeInsets MediaScope::paddingOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::Padding).padding;
}

EdgeInsets MediaScope::viewInsetsOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::ViewInsets).viewInsets;
}

double MediaScope::textScaleOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::TextScale).textScale;
}

bool MediaScope::disableAnimationsOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::DisableAnimations).disableAnimations;
}

Brightness MediaScope::platformBrightnessOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::PlatformBrightness).platformBrightness;
}

GestureSettings MediaScope::gestureSettingsOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::GestureSettings).gestureSettings;
}

NavigationMode MediaScope::navigationModeOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::NavigationMode).navigationMode;
}

bool MediaScope::boldTextOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::BoldText).boldText;
}

double MediaScope::refreshRateOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::RefreshRate).refreshRate;
}

BorderRadius MediaScope::displayCornerRadiiOf(BuildContext& context)
{
    return factsFor(context, MediaAspect::DisplayCornerRadii).displayCornerRadii;
}

// One changed aspect is enough. If the width goes from 800 to 1024 while the text scale stays 1.0,
// the set {TextScale} gives false and {Size, TextScale} gives true; an empty set gives false.
bool MediaScope::updateShouldNotifyAspects(const InheritedModel& old,
                                           const std::set<MediaAspect>& aspects) const
{
    const MediaFacts& previous = static_cast<const MediaScope&>(old).m_facts;
    for (MediaAspect aspect : aspects) {
        if (aspectDiffers(previous, m_facts, aspect))
            return true;
    }
    return false;
}

} // namespace toolkit
