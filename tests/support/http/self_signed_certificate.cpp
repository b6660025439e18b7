/*
 * Builds an RSA key and a certificate signed with that same key, then writes both as PEM files
 * into a given folder. The OpenSSL objects and file handles sit in smart pointers, so they are
 * released on each throw as well.
 */
#include "tests/support/http/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace xboard::testing {

CertificateFiles makeSelfSignedCertificate(const std::string& dir)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert)
        throw std::runtime_error("cannot create key or certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    // Valid for 3600 seconds, or one hour, from now.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    // This pointer belongs to the certificate: adding the entry changes the certificate directly,
    // and the name must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, as self-signing requires. Signing comes last because
    // the signature covers the fields set above.
    X509_set_issuer_name(cert.get(), name);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("cannot sign certificate");

    CertificateFiles files{dir + "/cert.pem", dir + "/key.pem"};
    std::unique_ptr<FILE, decltype(&fclose)> certFile(fopen(files.certificatePath.c_str(), "wb"),
                                                      fclose);
    std::unique_ptr<FILE, decltype(&fclose)> keyFile(fopen(files.keyPath.c_str(), "wb"), fclose);
    // The null cipher writes the key unencrypted, so no passphrase is needed to load it.
    if (!certFile || !keyFile || PEM_write_X509(certFile.get(), cert.get()) != 1 ||
        PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("cannot write certificate files");
    return files;
}

} // namespace xboard::testing
