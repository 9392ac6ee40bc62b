// Renders the output view with a stand table and with the introduction.
// With ARBEX_UPDATE_SCREENSHOTS=1 in the environment the pictures are
// written to docs/screenshots for the documentation; otherwise they are only
// rendered and checked for content.
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

#include "core/forestry/species_table.h"
#include "gui/view/view_gui_fixture.h"

namespace arbex::gui {
namespace {

using testing::darkPixels;
using testing::ViewGuiFixture;

void fillStandTable(StandDocument& document, PromptPort& prompts) {
    TableHistory& history = document.history;
    history.beginTable(kStandTable, prompts);
    OutputTable& table = history.latest();
    table.title =
        "Stand table (before thinning)\r\nBA =112.45, AGE =30, SI =90.00\r\n"
        "                   Trees Per Acre By Species";
    const int species[] = {3, 2, 4, 12};  // white oak, n.red oak, yellow poplar, red maple
    table.headings[0] = "\nDBH\nClass";
    for (std::size_t i = 0; i < 4; ++i) {
        table.headings[i + 1] = "\n\n" + std::string(SpeciesTable::names[static_cast<std::size_t>(species[i])]);
    }
    table.headings[5] = "\n\nTOTAL";
    const float rows[][4] = {{22.5f, 8.0f, 14.2f, 30.1f}, {18.4f, 6.5f, 11.0f, 21.7f}, {12.0f, 5.2f, 8.8f, 12.3f},
                             {9.1f, 4.0f, 6.1f, kBlankCell}, {6.3f, 2.9f, 3.4f, 4.0f}, {3.2f, 1.5f, 2.0f, kBlankCell},
                             {1.7f, kBlankCell, 1.1f, kBlankCell}};
    float totals[4] = {};
    for (int r = 0; r < 7; ++r) {
        RowWriter row(table, static_cast<float>(6 + 2 * r));
        float sum = 0;
        for (int c = 0; c < 4; ++c) {
            row.add(rows[r][c]);
            if (rows[r][c] != kBlankCell) {
                sum += rows[r][c];
                totals[c] += rows[r][c];
            }
        }
        row.add(sum);
    }
    RowWriter total(table, kTotalLabelCell);
    float all = 0;
    for (float t : totals) {
        total.add(t);
        all += t;
    }
    total.add(all);
    table.footnote = "Residual basal area after thinning will be shown with the next step";
}

void keep(const QImage& image, const char* name) {
    const char* update = std::getenv("ARBEX_UPDATE_SCREENSHOTS");
    if (update == nullptr || std::string(update) != "1") return;
    EXPECT_TRUE(image.save(QString(ARBEX_SCREENSHOTS) + "/" + name));
}

TEST(ViewScreenshots, StandTable) {
    ViewGuiFixture f;
    fillStandTable(*f.document, f.prompts);
    auto view = f.makeView(760, 330);
    view->refreshView();
    const QImage image = ViewGuiFixture::render(*view);
    EXPECT_GT(darkPixels(image, image.rect()), 2000);
    keep(image, "view_stand_table.png");
}

TEST(ViewScreenshots, Introduction) {
    ViewGuiFixture f;
    auto view = f.makeView(1000, 230);
    const QImage image = ViewGuiFixture::render(*view);
    EXPECT_GT(darkPixels(image, image.rect()), 2000);
    keep(image, "view_introduction.png");
}

}  // namespace
}  // namespace arbex::gui
