// How much of the data folder's disk the stand-in leaves free.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

/// Below the floor, nothing that would grow the database is taken: a new account, a new sign-in identity, a request
/// that spends or grants. Whoever signs in or reads goes on as before, and there is still room to commit what was
/// taken before. For any thread.
class DiskFloor {
public:
    static constexpr uintmax_t kLeastFreeBytes = uintmax_t{100} << 20;

    explicit DiskFloor(std::filesystem::path dataFolder, uintmax_t leastFreeBytes = kLeastFreeBytes)
        : mDataFolder(std::move(dataFolder)), leastFreeBytes(leastFreeBytes) {}

    /// A disk that cannot say how full it is refuses nothing.
    bool HasRoom() const;
    /// Refuses the request that would grow the database below the floor (10009, to try again soon); it has changed
    /// nothing yet, and a resend is carried out once there is room again.
    void RequireRoom() const;

private:
    std::filesystem::path mDataFolder;

public:
    std::atomic<uintmax_t> leastFreeBytes;
};
