/*
 * Checks AES-GCM sealing and opening in two ways: against published test vectors read from a
 * response file, and against Python's cryptography package run as a child process. The reader
 * turns an entry into a NistVector whose absent plaintext means that opening must be refused, so
 * one comparison covers both outcomes. The cross-check sends our sealed box to Python and then
 * opens the box that Python sends back. A known SHA-256 digest is checked last.
 */
#include "app/xboard/util/aes_gcm.h"

#include "app/xboard/config/envelope_labels.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace xbpanel {
namespace {

// The bytes must fit in AesKey, as the copy has no bound of its own; a shorter input leaves zeros
// at the end.
AesKey keyOf(const QByteArray& bytes)
{
    AesKey key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

struct NistVector {
    int count = 0;
    QByteArray key, iv, ct, aad, tag;
    // Empty for a FAIL entry. A plaintext of zero length is an empty array instead, and the two
    // must not be mixed up.
    std::optional<QByteArray> pt;
};

// The entries of the response file whose parameters this system uses: 96-bit nonces and
// 128-bit tags. Passing and FAIL entries both.
std::vector<NistVector> readNistVectors(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<NistVector> vectors;
    std::map<QByteArray, QByteArray> section;
    std::optional<NistVector> entry;
    // Keeps the pending entry only if the section in force has the wanted sizes, and forgets it
    // either way.
    const auto finish = [&] {
        if (entry && section["IVlen"] == "96" && section["Taglen"] == "128")
            vectors.push_back(*entry);
        entry.reset();
    };
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            // The pending entry belongs to the section above, so it is judged before the header
            // changes the values. A header sets one parameter and leaves the others: [IVlen = 96]
            // becomes IVlen and 96.
            finish();
            const QList<QByteArray> parts = line.mid(1, line.size() - 2).split('=');
            section[parts[0].trimmed()] = parts.value(1).trimmed();
            continue;
        }
        if (line == "FAIL" && entry) {
            entry->pt.reset();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.first(equals).trimmed();
        const QByteArray value = QByteArray::fromHex(line.mid(equals + 1).trimmed());
        if (name == "Count") {
            finish();
            entry.emplace();
            // Read from the text, not from value: Count = 12 taken as hex would give the byte
            // 0x12.
            entry->count = line.mid(equals + 1).trimmed().toInt();
        } else if (entry && name == "Key") {
            entry->key = value;
        } else if (entry && name == "IV") {
            entry->iv = value;
        } else if (entry && name == "CT") {
            entry->ct = value;
        } else if (entry && name == "AAD") {
            entry->aad = value;
        } else if (entry && name == "Tag") {
            entry->tag = value;
        } else if (entry && name == "PT") {
            entry->pt = value;
        }
    }
    finish();
    return vectors;
}

TEST(AesGcm, OpensNistVectorsAndRefusesTheirFailEntries)
{
    const std::vector<NistVector> vectors = readNistVectors(PELAXON_GCM_VECTORS);
    // An unreadable file yields an empty list, and the loop below would then check nothing.
    ASSERT_GT(vectors.size(), 100u) << "missing " << PELAXON_GCM_VECTORS;
    int failing = 0;
    for (const NistVector& vector : vectors) {
        SCOPED_TRACE(vector.count);
        const auto opened =
            aesGcmOpen(keyOf(vector.key), {vector.iv, vector.ct, vector.tag}, vector.aad);
        EXPECT_EQ(opened, vector.pt);
        if (vector.pt) {
            const SealedBox sealed =
                aesGcmSeal(keyOf(vector.key), vector.iv, *vector.pt, vector.aad);
            EXPECT_EQ(sealed.ciphertext, vector.ct);
            EXPECT_EQ(sealed.tag, vector.tag);
        } else {
            ++failing;
        }
    }
    EXPECT_GT(failing, 0);
}

// A second implementation seals and opens; each side reads what the other wrote.
TEST(AesGcm, AgreesWithAnIndependentImplementation)
{
    const QByteArray key =
        QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray plaintext = "{\"api_endpoints\":[\"https://a.example\"]}";
    const SealedBox ours = aesGcmSealFresh(keyOf(key), plaintext, kBootstrapEnvelopeLabel);
    const QString script =
        QStringLiteral("import sys\n"
                       "from cryptography.hazmat.primitives.ciphers.aead import AESGCM\n"
                       "key, box, aad, plain = (bytes.fromhex(a) for a in sys.argv[1:5])\n"
                       "assert AESGCM(key).decrypt(box[:12], box[12:], aad) == plain\n"
                       "print(AESGCM(key).encrypt(bytes(range(12)), plain, aad).hex())\n");
    QProcess python;
    python.start(PELAXON_SYSTEM_PYTHON3,
                 {"-c", script, QString::fromLatin1(key.toHex()),
                  QString::fromLatin1(ours.joined().toHex()),
                  QString::fromLatin1(QByteArray(kBootstrapEnvelopeLabel).toHex()),
                  QString::fromLatin1(plaintext.toHex())});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QByteArray theirs = QByteArray::fromHex(python.readAllStandardOutput().trimmed());
    QByteArray nonce;
    // Rebuilds the bytes(range(12)) nonce of the script, whose output holds only the ciphertext
    // with the tag behind it.
    for (char b = 0; b < 12; ++b)
        nonce.append(b);
    const auto box = SealedBox::split(nonce + theirs);
    ASSERT_TRUE(box);
    EXPECT_EQ(aesGcmOpen(keyOf(key), *box, kBootstrapEnvelopeLabel), plaintext);
    // Same key and box under another label: the label is authenticated as associated data, so
    // opening fails.
    EXPECT_FALSE(aesGcmOpen(keyOf(key), *box, kSubscriptionEnvelopeLabel));
}

TEST(AesGcm, Sha256MatchesTheKnownDigest)
{
    EXPECT_EQ(sha256("abc").toHex(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace xbpanel
