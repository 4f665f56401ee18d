// Packs the content sources into the tree that the content host serves, and into generated resources.
#include <iostream>

#include "tools/pack/pack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vellomar-pack CONTENT_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string output = argv[2];
    const PackFolders folders{.content = argv[1], .cdn = output + "/cdn", .generated = output + "/generated"};
    try {
        PackTables(folders);
        PackStrings(folders);
        PackHashList(folders);
        PackBundles(folders);
        PackBanners(folders);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
