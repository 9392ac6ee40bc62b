// The drawing routine of the output view: the introduction while the
// history is empty, otherwise the shown tables with their bold title lines,
// centred headings, right-aligned cells, footnotes and the selection
// highlighting. The screen, the print preview and the printer all paint
// through it, each with its own painter and layout.
#pragma once

#include <QFont>
#include <QRect>
#include <string>

#include "core/document/table_history.h"
#include "core/view/selection.h"

class QPainter;

namespace arbex::gui {

struct OutputScene {
    const TableHistory* history = nullptr;
    const Selection* selection = nullptr;
    int firstShownTable = 0;
    int lineHeight = 15;           // px, of the layout in use
    float gapScale = 1.0f;         // device px per screen px of the fixed offsets
    int clientWidth = 0;           // px, centres the introduction
    QFont screenFont;              // selected unless a page is printed
    bool highlightEnabled = true;  // off while printing or previewing
    bool printingPage = false;     // on while a printed page is drawn
    // What the stand can do next, said on the screen below the last table;
    // empty when there is nothing to say (and on paper).
    std::string nextStepHint;
};

// Paints the scene in content coordinates: the painter's transform maps
// content to its device (the scroll offset or the page origin). Only what
// meets `area` (content coordinates) needs drawing; the result inside
// `area` is the same as drawing everything. The painter's state is
// restored afterwards.
void drawOutput(QPainter& painter, const OutputScene& scene, const QRect& area);

}  // namespace arbex::gui
