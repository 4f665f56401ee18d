// Runs a fuzzer over the saved inputs in a folder, without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // In the order of their names, as a fuzzer may keep state from one input to the next.
    std::vector<std::filesystem::path> paths(std::filesystem::directory_iterator(argv[1]), {});
    std::ranges::sort(paths);
    for (const auto& path : paths) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> input(std::istreambuf_iterator<char>(file), {});
        std::cout << path.filename().string() << std::endl;
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return paths.empty() ? 1 : 0;
}
