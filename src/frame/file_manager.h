// Reads text files from the folder in which the tables are kept.
#pragma once

#include <string>
#include <string_view>

class FileManager {
public:
    static FileManager& Instance();

    std::string GetFilePath(std::string_view astrFileName) const;
    /// Empty, with a warning, when there is no such file.
    std::string FileRead(std::string_view astrFileName) const;
};
