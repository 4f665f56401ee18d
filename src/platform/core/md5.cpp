#include "platform/core/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr size_t kPieceBytes = 256 * 1024;

std::string HexOf(const std::array<unsigned char, 16>& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

[[noreturn]] void FailForWantOfMd5() {
    throw std::runtime_error("MD5 is not available");
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) FailForWantOfMd5();
    return HexOf(digest);
}

std::optional<std::string> Md5HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) FailForWantOfMd5();
    std::vector<char> piece(kPieceBytes);
    while (file.read(piece.data(), std::ssize(piece)) || file.gcount() > 0) {
        if (!EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(file.gcount()))) FailForWantOfMd5();
    }
    if (file.bad()) return std::nullopt;
    std::array<unsigned char, 16> digest{};
    if (!EVP_DigestFinal_ex(context.get(), digest.data(), nullptr)) FailForWantOfMd5();
    return HexOf(digest);
}
