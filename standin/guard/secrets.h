// Keys and sessions that a caller must show, made and kept so that nobody else can read them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// In the data folder: the key that the admin endpoint asks for.
constexpr const char* kAdminKeyFile = "admin.key";

/// 64 lower-case hexadecimal digits from the system's entropy.
std::string NewSecret();
/// SHA-256 of the text, in hexadecimal: what is stored in place of a secret.
std::string SecretDigest(std::string_view secret);
/// Writes a new key into the file, readable by this user alone, and returns it.
std::string WriteKeyFile(const std::filesystem::path& file);
/// True when the two are equal; takes as long whatever they hold.
bool SameSecret(std::string_view shown, std::string_view kept);
