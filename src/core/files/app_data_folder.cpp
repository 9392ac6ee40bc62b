#include "core/files/app_data_folder.h"

#include <filesystem>
#include <system_error>

namespace arbex {

std::string AppDataFolder::path() const {
    if (base_.empty()) return kAppDataFolderError;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(base_) / "MORVIL";
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) return kAppDataFolderError;
    return folder.string();
}

}  // namespace arbex
