// A document with a real output view on the offscreen platform, its own
// application-data folder, and helpers to fill tables and read pixels.
#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/document/stand_document.h"
#include "core/files/app_data_folder.h"
#include "gui/view/output_view.h"
#include "support/scripted_prompts.h"

namespace arbex::testing {

using gui::OutputView;

struct ViewGuiFixture {
    ViewGuiFixture() { document->setAppDataFolder(&folder); }

    // A table of `rows` rows and `columns` columns (label included) with
    // headings "\n\nC<c>"; cell (r, c) holds 10 r + c.
    OutputTable& addTable(int rows, int columns, std::string title, int32_t kind = kStandTable) {
        document->history.beginTable(kind, prompts);
        OutputTable& table = document->history.latest();
        table.title = std::move(title);
        for (int c = 0; c < columns; ++c)
            table.headings[static_cast<std::size_t>(c)] = "\n\nC" + std::to_string(c);
        for (int r = 0; r < rows; ++r) {
            RowWriter row(table, static_cast<float>(r + 1));
            for (int c = 1; c < columns; ++c) row.add(static_cast<float>(10 * r + c));
        }
        return table;
    }

    // A shown view of the given client size.
    std::unique_ptr<gui::OutputView> makeView(int width = 900, int height = 600) {
        auto view = std::make_unique<gui::OutputView>(*document);
        view->resize(width + 2 * view->frameWidth(), height + 2 * view->frameWidth());
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->show();
        return view;
    }

    static QImage render(gui::OutputView& view) {
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        view.viewport()->render(&image);
        return image;
    }

    QTemporaryDir dataDir;
    AppDataFolder folder{dataDir.path().toStdString()};
    ScriptedPrompts prompts;
    std::unique_ptr<StandDocument> document = std::make_unique<StandDocument>(prompts);
};

// Pixels darker than mid-grey in a rectangle.
inline int darkPixels(const QImage& image, const QRect& area) {
    int count = 0;
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) count += qGray(image.pixel(x, y)) < 128;
    }
    return count;
}

// The rightmost column holding a dark pixel in a rectangle, or -1.
inline int rightmostDark(const QImage& image, const QRect& area) {
    const QRect box = area.intersected(image.rect());
    for (int x = box.right(); x >= box.left(); --x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) return x;
        }
    }
    return -1;
}

}  // namespace arbex::testing
