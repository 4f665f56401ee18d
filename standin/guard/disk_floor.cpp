#include "standin/guard/disk_floor.h"

#include "standin/refusal.h"

bool DiskFloor::HasRoom() const {
    std::error_code failed;
    const std::filesystem::space_info space = std::filesystem::space(mDataFolder, failed);
    return failed || space.available >= leastFreeBytes;
}

void DiskFloor::RequireRoom() const {
    Require(HasRoom(), ReturnCode::TryAgainSoon, "the disk is nearly full");
}
