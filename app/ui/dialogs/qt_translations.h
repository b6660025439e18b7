#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace l10n {
struct Locale;
}

namespace ui {

// Qt's own texts, such as the buttons and labels of its file dialogs, in the program's
// language, from the translations that come with Qt. The one loaded is installed in the
// application while this lives; the application outlives it.
class QtTranslations final {
public:
    // `folder` holds Qt's "qtbase_*.qm" files; by default the one of the Qt the program runs on.
    explicit QtTranslations(QString folder = defaultFolder());
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;
    ~QtTranslations();

    // Puts Qt's texts in the locale's language in place of the ones loaded before. Answers
    // false when Qt has none for it, and Qt then speaks its own English.
    bool use(const l10n::Locale& locale);

    [[nodiscard]] static QString defaultFolder();

private:
    void remove();

    QString m_folder;
    std::unique_ptr<QTranslator> m_installed;
};

} // namespace ui
