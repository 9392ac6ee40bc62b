// The PDF's table of contents: every chapter and its sections with the
// pages they start on.
#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace arbex::manualpdf {

struct ContentsEntry {
    int level;  // 1 a chapter, 2 a section
    QString text;
    int page;  // as printed in the page's footer
};

std::unique_ptr<QTextDocument> layOutContents(const std::vector<ContentsEntry>& entries, QPaintDevice& device,
                                              QSizeF pageSize);

}  // namespace arbex::manualpdf
