#pragma once

#include <QString>

#include <system_error>

namespace startup {

// The data folder cannot be made or written, so nothing the program keeps can be: start-up
// ends with a sentence naming the folder instead of waiting for a window that never comes.
class DataFolderException final : public std::system_error {
public:
    DataFolderException(std::error_code code, QString folder, const std::string& what)
        : std::system_error(code, what), m_folder(std::move(folder))
    {}

    [[nodiscard]] const QString& folder() const { return m_folder; }

private:
    QString m_folder;
};

} // namespace startup
