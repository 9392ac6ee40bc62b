#include "gui/view/output_painter.h"

#include <QPainter>
#include <algorithm>

#include "core/view/cell_text.h"
#include "core/view/column_edges.h"
#include "core/view/layout.h"
#include "core/view/shown_tables.h"
#include "gui/view/introduction_painter.h"
#include "gui/view/text_box.h"

namespace arbex::gui {

namespace {

constexpr int kHeadingShift = 21;  // screen px, heading boxes sit right of their columns
constexpr int kHeadingLines = 3;
constexpr int kBoldShift = 1;    // screen px between the two prints of a bold line
constexpr int kFootnoteGap = 1;  // screen px between the grid and its footnote

struct TextColours {
    QColor text;
    QColor background;
};
const TextColours kNormal{Qt::black, Qt::white};
const TextColours kInverted{Qt::white, Qt::black};

void useColours(QPainter& painter, const TextColours& colours) {
    painter.setPen(colours.text);
    painter.setBackground(colours.background);
}

// The first line or two of a title are printed twice, the second time one
// screen pixel to the right and without background, which makes them bold;
// on paper the shift grows with the resolution, or the strokes would not thicken.
void drawBoldLines(QPainter& painter, const OutputTable& table, std::string_view lines, int lineCount,
                   int lineHeight, float gapScale) {
    const int bottom = table.titleTop + lineCount * lineHeight;
    const int shift = std::max(1, scaledGap(kBoldShift, gapScale));
    drawTextBox(painter, boxFromEdges(0, table.titleTop, table.titleWidth, bottom), Qt::AlignLeft, lines,
                lineHeight);
    painter.setBackgroundMode(Qt::TransparentMode);
    drawTextBox(painter, boxFromEdges(shift, table.titleTop, table.titleWidth + shift, bottom), Qt::AlignLeft,
                lines, lineHeight);
    painter.setBackgroundMode(Qt::OpaqueMode);
}

void drawTitle(QPainter& painter, const OutputTable& table, int lineHeight, float gapScale) {
    const std::string_view title = table.title;
    const std::size_t firstBreak = title.find('\n');
    if (firstBreak == std::string_view::npos) {
        drawTextBox(painter, boxFromEdges(0, table.titleTop, table.titleWidth, table.titleBottom),
                    Qt::AlignLeft, title, lineHeight);
        return;
    }
    const std::string_view rest = title.substr(firstBreak + 1);
    const std::size_t secondBreak = rest.find('\n');
    const int boldLines = (!rest.empty() && secondBreak != std::string_view::npos) ? 2 : 1;
    const std::size_t boldEnd = boldLines == 2 ? firstBreak + 1 + secondBreak : firstBreak;
    drawBoldLines(painter, table, title.substr(0, boldEnd), boldLines, lineHeight, gapScale);
    const std::string_view remainder = title.substr(boldEnd + 1);
    drawTextBox(painter,
                boxFromEdges(0, table.titleTop + boldLines * lineHeight, table.titleWidth, table.titleBottom),
                Qt::AlignLeft, remainder, lineHeight);
}

void drawHeadings(QPainter& painter, const OutputTable& table, int lastColumn, int lineHeight,
                  float gapScale) {
    const int shift = scaledGap(kHeadingShift, gapScale);
    for (int c = 0; c <= lastColumn; ++c) {
        const ColumnEdges edges = columnEdges(table, c);
        const QRect box = boxFromEdges(edges.left + shift, table.headingTop, edges.right + shift,
                                       table.headingTop + kHeadingLines * lineHeight);
        drawTextBox(painter, box, Qt::AlignHCenter, table.headings[static_cast<std::size_t>(c)], lineHeight);
    }
}

bool highlighted(const OutputScene& scene, int tableIndex, int row, int column) {
    const Selection& selection = *scene.selection;
    return !selection.selectAll && scene.highlightEnabled && tableIndex == selection.selectionTable &&
           selection.isMarked(row, column);
}

void drawCells(QPainter& painter, const OutputScene& scene, int tableIndex, int lastColumn,
               const QRect& area) {
    const OutputTable& table = scene.history->tables[static_cast<std::size_t>(tableIndex)];
    const int lineHeight = scene.lineHeight;
    // Only the rows that meet the area; the others draw nothing inside it.
    const int firstRow = std::max(0, (area.top() - table.gridTop) / lineHeight - 1);
    const int lastRow =
        std::min({table.lastRow, kMaxRows - 1, (area.bottom() - table.gridTop) / lineHeight + 1});
    for (int r = firstRow; r <= lastRow; ++r) {
        const int top = table.gridTop + r * lineHeight;
        for (int c = 0; c <= lastColumn; ++c) {
            const ColumnEdges edges = columnEdges(table, c);
            const QRect box = boxFromEdges(edges.left, top, edges.right, top + lineHeight);
            if (!box.intersects(area)) continue;
            const std::string text = CellText(table, r, c);
            if (highlighted(scene, tableIndex, r, c)) {
                const QPen pen = painter.pen();
                const QBrush background = painter.background();
                painter.fillRect(box, Qt::black);
                useColours(painter, kInverted);
                drawTextBox(painter, box, Qt::AlignRight, text, lineHeight);
                painter.setPen(pen);
                painter.setBackground(background);
            } else {
                drawTextBox(painter, box, Qt::AlignRight, text, lineHeight);
            }
        }
    }
}

void drawTable(QPainter& painter, const OutputScene& scene, int tableIndex, const QRect& area) {
    const OutputTable& table = scene.history->tables[static_cast<std::size_t>(tableIndex)];
    const int lineHeight = scene.lineHeight;
    const int lastColumn = std::min(table.lastColumn, kMaxColumns - 1);
    drawTitle(painter, table, lineHeight, scene.gapScale);
    drawHeadings(painter, table, lastColumn, lineHeight, scene.gapScale);
    drawCells(painter, scene, tableIndex, lastColumn, area);
    const int footnoteTop = table.gridBottom + scaledGap(kFootnoteGap, scene.gapScale);
    drawTextBox(painter, boxFromEdges(0, footnoteTop, table.footnoteWidth, footnoteBottom(table, lineHeight)),
                Qt::AlignLeft, table.footnote, lineHeight);
}

// A table reaches from its title to its footnote; the bold print adds a
// little on the right, nothing above or below.
bool meetsArea(const OutputTable& table, int lineHeight, const QRect& area) {
    return table.titleTop <= area.bottom() && footnoteBottom(table, lineHeight) > area.top();
}

// The hint one line below the last table's footnote, in the empty area the
// view leaves after the tables.
void drawNextStepHint(QPainter& painter, const OutputScene& scene, int lastTable) {
    if (scene.nextStepHint.empty() || scene.printingPage || lastTable < 0) return;
    const OutputTable& table = scene.history->tables[static_cast<std::size_t>(lastTable)];
    if (table.lastRow < 0) return;
    const int top = footnoteBottom(table, scene.lineHeight) + scene.lineHeight;
    const int width = painter.fontMetrics().horizontalAdvance(QString::fromStdString(scene.nextStepHint));
    useColours(painter, kNormal);
    drawTextBox(painter, boxFromEdges(0, top, width + 1, top + scene.lineHeight), Qt::AlignLeft,
                scene.nextStepHint, scene.lineHeight);
}

}  // namespace

void drawOutput(QPainter& painter, const OutputScene& scene, const QRect& area) {
    painter.save();
    if (!scene.printingPage) painter.setFont(scene.screenFont);
    painter.setBackgroundMode(Qt::OpaqueMode);
    useColours(painter, kNormal);
    const TableHistory& history = *scene.history;
    if (history.lastTable < 0 || scene.lineHeight <= 0) {
        drawIntroduction(painter, scene.clientWidth);
        painter.restore();
        return;
    }
    if (scene.selection->selectAll && scene.highlightEnabled) useColours(painter, kInverted);
    const ShownTables shown = shownTables(history, scene.firstShownTable);
    for (int t = shown.first; t <= shown.last; ++t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        // Tables without rows have no placement (see LayoutOutput).
        if (table.lastRow < 0 || !meetsArea(table, scene.lineHeight, area)) continue;
        drawTable(painter, scene, t, area);
    }
    drawNextStepHint(painter, scene, shown.last);
    painter.restore();
}

}  // namespace arbex::gui
