// Zip archives in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Bytes by path.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// Nothing for a damaged or absurdly large archive.
std::optional<ZipEntries> ReadZip(std::string_view bytes);
/// The same entries always give the same bytes. Throws on failure.
std::string WriteZip(const ZipEntries& entries);
