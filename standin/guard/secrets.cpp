#include "standin/guard/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/core/files.h"

namespace {

constexpr size_t kSecretBytes = 32;

/// Two lower-case digits a byte, written straight into a text of the whole length: this runs for every request.
std::string Hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr unsigned kHalfByte = 4, kLowHalf = 0xf;
    std::string text(2 * bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> kHalfByte];
        text[2 * i + 1] = kDigits[bytes[i] & kLowHalf];
    }
    return text;
}

}  // namespace

std::string NewSecret() {
    std::array<unsigned char, kSecretBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no entropy for a secret");
    return Hex(bytes);
}

std::string SecretDigest(std::string_view secret) {
    // Fetched once: looking the algorithm up again for each digest took longer than the digest, under a lock that
    // every worker shares.
    static const std::unique_ptr<EVP_MD, void (*)(EVP_MD*)> sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr),
                                                                   EVP_MD_free);
    if (!sha256) throw std::runtime_error("no SHA-256");
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!EVP_Digest(secret.data(), secret.size(), digest.data(), &size, sha256.get(), nullptr)) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Hex({digest.data(), size});
}

std::string WriteKeyFile(const std::filesystem::path& file) {
    std::string key = NewSecret();
    // For its owner alone, so that the key is never readable by another user, not even for a moment.
    if (!Files::Write(file, key)) throw std::runtime_error("cannot write " + file.string());
    return key;
}

bool SameSecret(std::string_view shown, std::string_view kept) {
    return shown.size() == kept.size() && CRYPTO_memcmp(shown.data(), kept.data(), kept.size()) == 0;
}
