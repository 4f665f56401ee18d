// The steps of the pack tool. Each throws std::runtime_error with a line that a designer can act on.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/zip.h"

class TextParser;

/// The files of each bundle, by its name.
using BundleSources = std::map<std::string, ZipEntries>;

struct PackFolders {
    std::string content;    ///< The sources.
    std::string cdn;        ///< What the content host serves.
    std::string generated;  ///< Resources that are built into the game.
};

/// content/tables/<Key>.tsv to cdn/tables/<Key>.txt.
void PackTables(const PackFolders& aFolders);
/// content/strings to the GlobalString table, and content/strings/builtin to the built-in strings as well.
void PackStrings(const PackFolders& aFolders);
/// cdn/tables to cdn/hashlist.json, with the core hash.
void PackHashList(const PackFolders& aFolders);
/// Each folder content/bundles/GROUP/NAME to the zip file cdn/bundles/Android/GROUP/NAME, and their manifest.
void PackBundles(const PackFolders& aFolders);
/// Adds a picture for each row of content/art/portraits.tsv, laid out as content/art/layouts.tsv says.
void AddPortraits(const PackFolders& aFolders, BundleSources& aBundles);
/// content/banners and content/pages to the same names in the CDN.
void PackBanners(const PackFolders& aFolders);

std::string ReadSource(const std::string& aPath);
void WriteOutput(const std::string& aPath, std::string_view aBytes);
/// Reads a tab-separated file whose every row must have `aiCellCount` cells. The cursor is past the header.
TextParser ReadSourceTable(const std::string& aPath, int aiCellCount);
