#include "standin/guard/disk_floor.h"

bool DiskFloor::HasRoom() const {
    std::error_code failed;
    const std::filesystem::space_info space = std::filesystem::space(mDataFolder, failed);
    return failed || space.available >= leastFreeBytes;
}
