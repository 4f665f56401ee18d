#include "standin/dice.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>
#include <span>
#include <stdexcept>

namespace {

constexpr size_t kSecretKeyBytes = 16;

void SecureBytes(std::span<unsigned char> bytes) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no secure chance");
}

}  // namespace

Chance::Chance(std::optional<uint64_t> seed) {
    if (!seed) {
        SecureBytes(mKey);
        return;
    }
    // A seed of 64 bits, spread over the whole key so that no two seeds share one.
    const std::string text = fmt::format("vellomar standin seed {}", *seed);
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), mKey.data(), &size, EVP_sha256(), nullptr) || size != mKey.size()) {
        throw std::runtime_error("SHA-256 failed");
    }
}

Dice Chance::ForAccount(std::string_view vid, int64_t& drawn) {
    return Draw(fmt::format("account {}", vid), static_cast<uint64_t>(drawn++));
}

Dice Chance::Draw(std::string_view stream, uint64_t count) const {
    const std::string message = fmt::format("{}\n{}", stream, count);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), mKey.data(), static_cast<int>(mKey.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &size)) {
        throw std::runtime_error("HMAC failed");
    }
    std::vector<uint32_t> words;
    for (unsigned int i = 0; i + 4 <= size; i += 4) {
        words.push_back(uint32_t{digest[i]} << 24 | uint32_t{digest[i + 1]} << 16 | uint32_t{digest[i + 2]} << 8 |
                        uint32_t{digest[i + 3]});
    }
    std::seed_seq seeds(words.begin(), words.end());
    return Dice(seeds);
}

int SecureBelow(int count) {
    if (count <= 0) throw std::invalid_argument("nothing to draw from");
    // Values from the top, short of a whole number of counts, are drawn again, so that every result is as likely.
    const auto range = static_cast<uint64_t>(count);
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % range;
    for (;;) {
        std::array<unsigned char, sizeof(uint64_t)> bytes{};
        SecureBytes(bytes);
        uint64_t value = 0;
        for (const unsigned char byte : bytes) value = value << 8 | byte;
        if (value < limit) return static_cast<int>(value % range);
    }
}

std::string MakeSecretKey() {
    std::array<unsigned char, kSecretKeyBytes> bytes{};
    SecureBytes(bytes);
    std::string key;
    for (const unsigned char byte : bytes) key += fmt::format("{:02x}", byte);
    return key;
}
