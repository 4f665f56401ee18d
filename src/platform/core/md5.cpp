/*
 * Computes MD5 digests with OpenSSL, of bytes in memory in one call or of a file piece by piece,
 * and spells them in hexadecimal. A file that cannot be opened or read gives nothing, while a
 * digest that OpenSSL will not compute throws, so callers can tell the two apart.
 */
#include "platform/core/md5.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/scope_exit.h"

namespace {

constexpr size_t kPieceBytes = 256 * 1024;

// Two digits for each byte, zeros included: 0x0a becomes "0a", which keeps the length at 32.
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
    // Close-on-exec, as a stream of the standard library would not be: a program started meanwhile holds none of it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    // Closes the file on every way out, the throwing ones included.
    const ScopeExit closed([file] { ::close(file); });
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) FailForWantOfMd5();
    std::vector<char> piece(kPieceBytes);
    for (;;) {
        const ssize_t read = ::read(file, piece.data(), piece.size());
        // A signal interrupted the read before any byte arrived, so it is tried again.
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        // A read may fill only part of the buffer, so just the bytes it returned are added.
        if (!EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(read))) FailForWantOfMd5();
    }
    std::array<unsigned char, 16> digest{};
    if (!EVP_DigestFinal_ex(context.get(), digest.data(), nullptr)) FailForWantOfMd5();
    return HexOf(digest);
}
