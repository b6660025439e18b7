#pragma once

#include <string>

namespace xboard::testing {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files into dir.
struct CertificateFiles {
    std::string certificatePath;
    std::string keyPath;
};
CertificateFiles makeSelfSignedCertificate(const std::string& dir);

} // namespace xboard::testing
