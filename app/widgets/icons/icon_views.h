#pragma once

#include "app/widgets/icons/icon_bytes_cache.h"

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace widgets {

class IconStore;

// Gives the icon views below it their store (the application's, a test's, a gallery's), which
// outlives them; without one they use the offline store, which downloads nothing.
class IconStoreScope final : public toolkit::InheritedComponent {
public:
    IconStoreScope(IconStore& store, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_store(&store)
    {}

    [[nodiscard]] static IconStore& of(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const IconStoreScope&>(old).m_store != m_store;
    }

private:
    IconStore* m_store;
};

// The side of an icon: the icon theme's size, 24 without one.
[[nodiscard]] double iconSizeOf(toolkit::BuildContext& context);

// A picture glyph, faint, in an icon-sized square: what an icon shows when it has none.
class ImagePlaceholder final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// An icon's bytes drawn as a vector picture or as a raster image scaled within 192 × 192; bytes
// that do not draw show the fallback and tell onError.
class IconBytesView final : public toolkit::StatelessComponent {
public:
    IconBytesView(IconBytes bytes, bool svg, toolkit::ComponentPtr fallback,
                  std::function<void()> onError = {})
        : m_bytes(std::move(bytes)), m_svg(svg), m_fallback(std::move(fallback)),
          m_onError(std::move(onError))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    IconBytes m_bytes;
    bool m_svg;
    toolkit::ComponentPtr m_fallback;
    std::function<void()> m_onError;
};

// The icon at an address, from the caches or downloaded. While it loads, and for an empty
// address, it shows the placeholder (the picture glyph when none is given); once the load has
// ended without bytes, an empty icon-sized square. Bytes that fail to draw are dropped from the
// cache, so that the next view of the address loads them again.
class ImageCacheWidget final : public toolkit::StatefulComponent {
public:
    ImageCacheWidget(QString address, toolkit::ComponentPtr placeholder, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_address(std::move(address)),
          m_placeholder(std::move(placeholder))
    {}

    [[nodiscard]] const QString& address() const { return m_address; }
    [[nodiscard]] const toolkit::ComponentPtr& placeholder() const { return m_placeholder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QString m_address;
    toolkit::ComponentPtr m_placeholder;
};

// An icon given as text: a Base64 data URI drawn from its bytes, or an address; nothing shows
// the placeholder (the picture glyph when none is given).
class CommonTargetIcon final : public toolkit::StatelessComponent {
public:
    explicit CommonTargetIcon(QString source, toolkit::ComponentPtr placeholder = nullptr)
        : m_source(std::move(source)), m_placeholder(std::move(placeholder))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_source;
    toolkit::ComponentPtr m_placeholder;
};

// The letter of a group without an icon, centred in an icon-sized square.
class GroupMonogram final : public toolkit::StatelessComponent {
public:
    explicit GroupMonogram(QString name) : m_name(std::move(name)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_name;
};

// The icon of the application that owns a connection. No platform lookup serves it here, so
// it reserves its square and stays empty; each new package starts a new load generation.
class PackageIcon final : public toolkit::StatefulComponent {
public:
    PackageIcon(QString packageName, double size = 24, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_packageName(std::move(packageName)), m_size(size)
    {}

    [[nodiscard]] const QString& packageName() const { return m_packageName; }
    [[nodiscard]] double size() const { return m_size; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QString m_packageName;
    double m_size;
};

} // namespace widgets
