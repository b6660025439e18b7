#include "app/features/connection/views/mitm_body_section.h"

#include "app/features/connection/views/mitm_hex_view.h"
#include "app/features/connection/views/open_sheet_page.h"
#include "app/features/connection/views/push_text_page.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/widgets/icons/fitted_image_painter.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <QBuffer>
#include <QImageReader>

namespace features::connection {

std::optional<QImage> decodedBodyImage(const std::string& bytes, QSize maxPixels)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return std::nullopt;
    // Decoded straight at the shown size, so that a huge picture costs no more than a small one;
    // what would still pass the reader's allocation limit is refused by the reader.
    if (full.width() > maxPixels.width() || full.height() > maxPixels.height())
        reader.setScaledSize(full.scaled(maxPixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::string bodyNotes(const l10n::AppLocalizations& messages,
                      const models::MitmBodyContent& content)
{
    std::vector<std::string> notes;
    if (!content.undecodedEncoding.empty())
        notes.push_back(messages.httpBodyUndecoded(content.undecodedEncoding));
    else if (content.truncated)
        notes.push_back(messages.httpBodyTruncated());
    if (content.format == models::MitmBodyFormat::Protobuf)
        notes.push_back(messages.httpBodyProtobufGuess());
    std::string joined;
    for (const std::string& note : notes)
        joined += (joined.empty() ? "" : "\n") + note;
    return joined;
}

namespace {

page_hooks::TextPageLanguage pageLanguage(models::Language language)
{
    switch (language) {
    case models::Language::Json:
        return page_hooks::TextPageLanguage::Json;
    case models::Language::JavaScript:
        return page_hooks::TextPageLanguage::JavaScript;
    case models::Language::Xml:
        return page_hooks::TextPageLanguage::Xml;
    case models::Language::Text:
        break;
    }
    return page_hooks::TextPageLanguage::Text;
}

} // namespace

toolkit::ComponentPtr MitmBodySection::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    auto text = [](const std::string& words) {
        return std::make_shared<toolkit::Text>(QString::fromStdString(words));
    };
    if (m_content.bytes.empty())
        return ui::buildListSection(
            {std::make_shared<ui::ListItem>(text(messages.httpBodyNotKept()))}, m_title);

    toolkit::TextStyle muted = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    muted.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    const QString size = QString::fromStdString(
        models::TrafficShow::fromBytes(static_cast<double>(m_content.bytes.size())).text());
    reactive::Container& container = m_container;
    auto openHex = [&context, &container, title = m_title, content = m_content] {
        reactive::spawn(openSheetPage(context,
                                      [&container, title, content](toolkit::BuildContext&) {
                                          return std::make_shared<MitmHexView>(container, title,
                                                                               content);
                                      }),
                        "mitm hex view");
    };
    auto hexRow = [&](const std::string& label) {
        return std::make_shared<ui::ListItem>(
            text(label),
            ui::ListItemOptions{.trailing = std::make_shared<toolkit::Text>(size, muted),
                                .onTap = openHex});
    };

    std::vector<toolkit::ComponentPtr> rows;
    switch (m_content.kind) {
    case models::MitmBodyKind::Binary:
        rows.push_back(hexRow(messages.binaryData()));
        break;
    case models::MitmBodyKind::Image: {
        const double dpr = toolkit::MediaScope::devicePixelRatioOf(context);
        const std::optional<QImage> image = decodedBodyImage(
            m_content.bytes, QSize(int(1600 * dpr), int(kBodyImageMaxHeight * dpr)));
        if (image) {
            const double height =
                std::min(kBodyImageMaxHeight, image->height() / image->devicePixelRatio() / dpr);
            rows.push_back(std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(12),
                toolkit::ConstrainedBox::sized(
                    std::nullopt, height,
                    std::make_shared<toolkit::CustomPaint>(
                        std::make_shared<widgets::FittedImagePainter>(*image)))));
        } else {
            rows.push_back(std::make_shared<ui::ListItem>(text(messages.binaryData())));
        }
        rows.push_back(hexRow(messages.hex()));
        break;
    }
    case models::MitmBodyKind::Text: {
        auto openText = [&context, &container, title = m_title,
                         full = QString::fromStdString(m_content.text),
                         language = pageLanguage(m_content.language)] {
            reactive::spawn(pushTextPage(context, container, {title, full, language}),
                            "mitm body text");
        };
        toolkit::TextStyle mono = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        mono.fontFamily = QStringLiteral("JetBrainsMono");
        rows.push_back(std::make_shared<ui::ListItem>(
            std::make_shared<toolkit::Text>(QString::fromStdString(m_content.preview), mono),
            ui::ListItemOptions{.padding = {16, 10, 16, 10}, .onTap = openText}));
        if (m_content.preview.size() < m_content.text.size())
            rows.push_back(std::make_shared<ui::ListItem>(text(messages.viewAll()),
                                                          ui::ListItemOptions{.onTap = openText}));
        rows.push_back(hexRow(messages.hex()));
        break;
    }
    }
    const std::string notes = bodyNotes(messages, m_content);
    return ui::buildListSection(std::move(rows), m_title,
                                notes.empty() ? std::nullopt
                                              : std::optional(QString::fromStdString(notes)));
}

} // namespace features::connection
