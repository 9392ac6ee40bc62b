// Whole-file saves that never leave a partial file: the bytes go to a
// temporary file beside the target, are flushed to the disk and only then
// renamed over it, so a failed save keeps the old file whole.
#pragma once

#include <string>
#include <string_view>

namespace arbex {

// Replaces the file at path with bytes. False, with the reason (naming the
// file) in error, when it cannot be written; then nothing is left behind.
// A replaced file keeps its permissions; a new one gets what the umask allows.
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// "<what> "<path>": <the system's reason for errno>".
std::string fileErrorText(const std::string& what, const std::string& path);

}  // namespace arbex
