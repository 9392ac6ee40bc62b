#include "core/files/session_file.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_checks.h"
#include "core/files/session_fields.h"
#include "core/files/session_results.h"
#include "core/files/session_table_checks.h"
#include "core/files/session_table_scratch.h"

namespace arbex {

namespace {

constexpr const char* kDamagedMessage = "The file is damaged or is not an ARBEX session file.";

// The field visitor that writes each field as it stands.
struct FieldWriter {
    ArchiveWriter& out;
    void int32(int32_t& v) { out.writeInt32(v); }
    void f32(float& v) { out.writeFloat(v); }
    void f64(double& v) { out.writeDouble(v); }
    void text(std::string& v) { out.writeString(v); }
    void flag(bool& v) { out.writeInt32(v ? 1 : 0); }
};

// The field visitor that reads each field into the scratch copy.
struct FieldReader {
    ArchiveReader& in;
    void int32(int32_t& v) { v = in.readInt32(); }
    void f32(float& v) { v = in.readFloat(); }
    void f64(double& v) { v = in.readDouble(); }
    void text(std::string& v) { v = in.readString(); }
    void flag(bool& v) { v = in.readInt32() != 0; }
};

// A count out of range; the read stops and the document is left alone.
struct RangeFault {};

// What a read produces before it is committed: the tables it read, the
// stand and the visible range. The stand starts as a copy of the document's,
// so that the fields the file does not hold stay as they were.
struct SessionScratch {
    int32_t lastTable = -1;
    std::vector<session::TableScratch> tables;
    StandState stand;
    VisibleRange range;
};

void readTables(FieldReader& reader, SessionScratch& scratch) {
    scratch.tables.resize(static_cast<std::size_t>(scratch.lastTable + 1));
    for (session::TableScratch& table : scratch.tables) {
        session::transferTableHead(reader, table);
        if (!session::tableCountsAreValid(table.kind, table.lastRow, table.lastColumn)) throw RangeFault{};
        table.sizeBody();
        session::transferTableBody(reader, table);
        // A number the table builders never write (not finite, a negative
        // volume, a class that is no class) would be shown, exported and
        // saved again as if the model had computed it.
        if (session::findCellFault(table)) throw RangeFault{};
    }
}

// Reads the whole stream; throws ArchiveError or RangeFault on bad input.
void readInto(ArchiveReader& in, SessionScratch& scratch, const StandDocument& document) {
    FieldReader reader{in};
    reader.int32(scratch.range.firstShownTable);
    reader.int32(scratch.range.stepFirstTable);
    reader.int32(scratch.lastTable);
    if (!session::visibleRangeIsValid(scratch.range.firstShownTable, scratch.range.stepFirstTable) ||
        !session::historyRangeIsValid(scratch.lastTable))
        throw RangeFault{};
    readTables(reader, scratch);
    scratch.stand = document.stand;
    session::transferStand(reader, scratch.stand);
    if (session::findStandFault(scratch.stand) != nullptr) throw RangeFault{};
    // Nothing follows the stand in a session this program writes; bytes
    // there mean a count was stored wrong somewhere before.
    if (!in.atEnd()) throw RangeFault{};
}

// Cannot fail: only copies and swaps of what was read into place.
void commit(SessionScratch& scratch, StandDocument& document) noexcept {
    TableHistory& history = document.history;
    for (std::size_t slot = 0; slot < scratch.tables.size(); ++slot)
        scratch.tables[slot].moveInto(history.tables[slot]);
    history.lastTable = scratch.lastTable;
    std::swap(document.stand, scratch.stand);
    document.firstView().visibleRange() = scratch.range;
}

// The session keeps the steps only as their printed tables.
void recoverResults(StandDocument& document) {
    try {
        document.results = stepResultsFromTables(document.history);
    } catch (const std::bad_alloc&) {
        // Without memory for them the reports show no steps; the tables stay.
        document.results.clear();
    }
}

}  // namespace

void writeSession(ArchiveWriter& out, StandDocument& document, bool keepModifiedFlag) {
    FieldWriter writer{out};
    VisibleRange& range = document.firstView().visibleRange();
    int32_t marker = kSessionMarker;
    writer.int32(marker);
    writer.int32(range.firstShownTable);
    writer.int32(range.stepFirstTable);
    TableHistory& history = document.history;
    if (!session::historyRangeIsValid(history.lastTable))
        throw ArchiveError("the table history's count is out of range");
    writer.int32(history.lastTable);
    for (int i = 0; i <= history.lastTable; ++i) {
        OutputTable& table = history.tables[static_cast<std::size_t>(i)];
        session::transferTableHead(writer, table);
        // A table whose counts lie outside its grid would be read past its end.
        if (!session::tableCountsAreValid(table.kind, table.lastRow, table.lastColumn))
            throw ArchiveError("a table's counts are out of range");
        session::transferTableBody(writer, table);
    }
    session::transferStand(writer, document.stand);
    // Cleared once the stream is complete, so a write that fails part way
    // does not make the document look saved.
    if (!keepModifiedFlag) document.modified = false;
}

SessionReadResult readSession(ArchiveReader& in, StandDocument& document) {
    try {
        if (in.readInt32() != kSessionMarker) return {SessionReadStatus::WrongMarker, kWrongVersionMessage};
        auto scratch = std::make_unique<SessionScratch>();
        readInto(in, *scratch, document);
        commit(*scratch, document);
        recoverResults(document);
        return {};
    } catch (const ArchiveError&) {
    } catch (const RangeFault&) {
    } catch (const std::bad_alloc&) {
        return {SessionReadStatus::Damaged, "There is not enough memory to open the file."};
    }
    return {SessionReadStatus::Damaged, kDamagedMessage};
}

}  // namespace arbex
