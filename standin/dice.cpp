#include "standin/dice.h"

#include <fmt/format.h>

std::string MakeSecretKey() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}
