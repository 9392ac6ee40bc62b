// A Markdown text laid out on pages of the manual's body size, and where its
// headings fell.
#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace arbex::manualpdf {

struct Heading {
    int level;     // 1 for "# ", 2 for "## ", ...
    QString text;  // as printed
    int page;      // counted from 0, the text's first page
};

// Lays `markdown` out in the manual's style for `device` (whose dots the
// layout measures in), pages of `pageSize` dots. Pictures are found relative
// to `folder`. Throws std::runtime_error for a picture that cannot be read.
std::unique_ptr<QTextDocument> layOutMarkdown(const QString& markdown, const QString& folder,
                                              QPaintDevice& device, QSizeF pageSize);

// The headings of the laid-out text down to `deepest` level, in order.
std::vector<Heading> headingsOf(const QTextDocument& document, int deepest);

}  // namespace arbex::manualpdf
