// The document's first view as the model sees it. The model reads the two
// option flags and the visible range through it and asks it to lay itself
// out again; the Qt output view implements it, and so does a plain headless
// view for the batch front end and the tests.
#pragma once

#include <cstdint>

namespace arbex {

// The range of history indices the view shows; stored in the session file.
struct VisibleRange {
    int32_t firstShownTable = 0;  // the view shows tables from here to lastTable
    int32_t stepFirstTable = 0;   // first table of the latest model step
};

class DocumentView {
public:
    virtual ~DocumentView() = default;

    virtual bool showBiomass() const = 0;
    virtual bool showAllTables() const = 0;
    virtual VisibleRange& visibleRange() = 0;

    // Runs the layout and repaints the whole view.
    virtual void refreshView() = 0;
    // Brings the title of the table before the latest into view.
    virtual void scrollToLatestTables() = 0;
};

// A view without a window: it keeps the options and the range and counts the
// refresh and scroll requests.
class HeadlessView : public DocumentView {
public:
    bool showBiomass() const override { return biomass; }
    bool showAllTables() const override { return allTables; }
    VisibleRange& visibleRange() override { return range; }
    void refreshView() override { ++refreshCount; }
    void scrollToLatestTables() override { ++scrollCount; }

    bool biomass = false;
    bool allTables = true;
    VisibleRange range;
    int refreshCount = 0;
    int scrollCount = 0;
};

}  // namespace arbex
