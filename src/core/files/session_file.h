// The session file: the whole document (view range, table history, stand)
// as a little-endian stream opening with the marker 999999995.
#pragma once

#include <cstdint>
#include <string>

namespace arbex {

class StandDocument;
class ArchiveWriter;
class ArchiveReader;

inline constexpr int32_t kSessionMarker = 999999995;
inline constexpr const char* kWrongVersionMessage =
    "Unable to open the file.  The file has a different version number.";

enum class SessionReadStatus {
    Ok,           // the document now holds the file
    WrongMarker,  // not a session of this version; nothing changed
    Damaged,      // a count or index out of range, or the file ends early; nothing changed
};

struct SessionReadResult {
    SessionReadStatus status = SessionReadStatus::Ok;
    std::string message;  // for Damaged: what to tell the user
};

// Writes the document; unless keepModifiedFlag, clears its modified flag once
// the stream is complete. Throws ArchiveError (and clears nothing) when a
// table count lies outside the history or the grid.
void writeSession(ArchiveWriter& out, StandDocument& document, bool keepModifiedFlag);

// Reads a whole session into a scratch copy and commits it to the document
// only when every field passed its checks.
SessionReadResult readSession(ArchiveReader& in, StandDocument& document);

// The same on files. Writing is atomic: a failed write leaves an old file
// whole. Returns false (with a reason in error) when the file cannot be written.
bool writeSessionFile(const std::string& path, StandDocument& document, bool keepModifiedFlag,
                      std::string* error = nullptr);
// A file that cannot be opened or read is Damaged with a message saying so.
SessionReadResult readSessionFile(const std::string& path, StandDocument& document);

}  // namespace arbex
