#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

// The guide drawn by the panel's own HTML view where no embedded web view runs: the document's
// body in the panel's tokens, its images fetched by the application, and its copy and jump
// buttons as real buttons (no script runs here). Tapped links and jump buttons go to `onLink`.
class TutorialHtmlFallback final : public toolkit::StatefulComponent {
public:
    TutorialHtmlFallback(QString html, QString baseUri, std::function<void(const QString&)> onLink,
                         presentation::ClipboardWriter writeClipboard)
        : m_html(std::move(html)), m_baseUri(std::move(baseUri)), m_onLink(std::move(onLink)),
          m_writeClipboard(std::move(writeClipboard))
    {}

    [[nodiscard]] const QString& html() const { return m_html; }
    [[nodiscard]] const QString& baseUri() const { return m_baseUri; }
    [[nodiscard]] const std::function<void(const QString&)>& onLink() const { return m_onLink; }
    [[nodiscard]] const presentation::ClipboardWriter& writeClipboard() const
    {
        return m_writeClipboard;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QString m_html;
    QString m_baseUri;
    std::function<void(const QString&)> m_onLink;
    presentation::ClipboardWriter m_writeClipboard;
};

// An image of a guide, fetched from its http(s) address against the base within 10 seconds and
// at most 16 MiB (a larger file is dropped unread past the limit). Until it has usable bytes it
// shows a placeholder, and a broken-image mark for bytes that do not decode. A new address
// abandons the download under way.
class TutorialDirectImage final : public toolkit::StatefulComponent {
public:
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kTimeout{10000};

    TutorialDirectImage(QString src, QString base) : m_src(std::move(src)), m_base(std::move(base))
    {}

    [[nodiscard]] const QString& src() const { return m_src; }
    [[nodiscard]] const QString& base() const { return m_base; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QString m_src;
    QString m_base;
};

} // namespace xbpanel
