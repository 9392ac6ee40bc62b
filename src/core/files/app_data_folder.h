// The per-user folder of scratch files (the rollback snapshot, the saved
// font): "MORVIL" inside the per-user data folder that the application passes.
#pragma once

#include <string>

namespace arbex {

inline constexpr const char* kAppDataFolderError = "#AppDataFolderError";

class AppDataFolder {
public:
    explicit AppDataFolder(std::string userDataFolder) : base_(std::move(userDataFolder)) {}

    // The folder, created when missing; kAppDataFolderError when it cannot be had.
    std::string path() const;

private:
    std::string base_;
};

}  // namespace arbex
