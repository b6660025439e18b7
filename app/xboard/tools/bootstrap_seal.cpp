// Seals a bootstrap or subscription document the way the panel's publishing side does, for the
// test panel, the tests and the build's optional fallback asset.
//
//     bootstrap_seal <bootstrap|subscription> <base64 key> < plaintext > envelope.json

#include "app/xboard/config/envelope_labels.h"
#include "app/xboard/config/xboard_config.h"
#include "app/xboard/util/aes_gcm.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    using namespace xbpanel;
    if (argc != 3) {
        std::cerr << "usage: bootstrap_seal <bootstrap|subscription> <base64 key> < plaintext\n";
        return 2;
    }
    const std::string kind = argv[1];
    if (kind != "bootstrap" && kind != "subscription") {
        std::cerr << "bootstrap_seal: the kind is bootstrap or subscription, not " << kind << "\n";
        return 2;
    }
    const std::optional<AesKey> key = aesKeyFromBase64(argv[2]);
    if (!key) {
        std::cerr << "bootstrap_seal: the key must be standard base64 of 32 bytes\n";
        return 2;
    }
    const std::string plaintext{std::istreambuf_iterator<char>(std::cin),
                                std::istreambuf_iterator<char>()};
    const char* label = kind == "bootstrap" ? kBootstrapEnvelopeLabel : kSubscriptionEnvelopeLabel;
    const SealedBox box = aesGcmSealFresh(*key, QByteArray::fromStdString(plaintext), label);
    std::cout << R"({"schema_version":1,"encrypted":")" << box.joined().toBase64().toStdString()
              << "\"}\n";
    return 0;
}
