#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"

#include <QString>

#include <string>
#include <system_error>

namespace startup {

// The data folder cannot be made or written, so nothing the program keeps can be: start-up
// ends with a sentence naming the folder (its detail "folder") instead of waiting for a window
// that never comes.
class DataFolderException final : public records::CodedException {
public:
    DataFolderException(std::error_code systemError, const QString& folder, const std::string& what)
        : CodedException(what + ": " + systemError.message(), common::codes::kDataFolderUnwritable,
                         what + ": " + systemError.message(),
                         records::Json{{"folder", folder.toStdString()}})
    {}
};

} // namespace startup
