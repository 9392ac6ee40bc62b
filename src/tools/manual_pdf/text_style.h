// Turns the look Qt's Markdown reader gives a chapter (made for a screen)
// into the printed manual's: its fonts, code blocks that wrap rather than run
// off the paper, pictures that fit the page, and links only where a PDF
// reader can follow them.
#pragma once

#include <QSizeF>
#include <QString>

class QTextDocument;

namespace arbex::manualpdf {

void applyManualStyle(QTextDocument& document);

// Loads every picture the text names, relative to `folder`, into the
// document and scales the larger ones down to `largest` (in the layout's
// 96-per-inch units). Throws std::runtime_error for a picture that cannot
// be read: a manual that shows an empty frame is not one to ship.
void fitPictures(QTextDocument& document, const QString& folder, QSizeF largest);

}  // namespace arbex::manualpdf
