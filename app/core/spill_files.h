#pragma once

#include "app/core/core_method.h"
#include "app/models/record/json_codec.h"

#include <QString>

#include <string>

namespace core {

// The folder "responses" in the data folder, where the core writes replies too large for the
// pipe. The application only reads and deletes files there; a file anywhere else, including
// a subfolder, is never touched.
class SpillFiles final {
public:
    explicit SpillFiles(QString directory);
    // The spill folder of the core whose data folder (its home) this is.
    [[nodiscard]] static SpillFiles inDataFolder(const QString& dataDirectory);

    [[nodiscard]] const QString& directory() const { return m_directory; }
    // Whether path lies directly in the spill folder, after resolving "." and "..".
    [[nodiscard]] bool isSpillFile(const QString& path) const;
    // Deletes the file value names when it is text naming a spill file; ignores the rest.
    void discard(const records::Json& value) const;

    // Both run on a worker; the file is deleted whether or not reading succeeds.
    // The object a spilled reply to method holds; throws on unreadable or malformed UTF-8
    // JSON. The result of a successful connection.list is already converted into the list of
    // its connection records, so that this work stays off the main loop.
    [[nodiscard]] static records::Json readSpilledResponse(const QString& path, CoreMethod method);
    [[nodiscard]] static std::string readSpilledText(const QString& path);

private:
    QString m_directory;
};

} // namespace core
