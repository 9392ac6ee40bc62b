// The Initialize dialog's controls in their tab order, at their positions
// in dialog units.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "gui/dialogs/dialog_builder.h"
#include "gui/dialogs/initialize_dialog.h"

namespace arbex::gui {

using arbex::InitializeControl;
using C = InitializeControl;

namespace {

// "speciesRadio_" and the label in lower camel case: "northern red oak"
// becomes speciesRadio_northernRedOak, "sc.oak" speciesRadio_scOak.
QString speciesRadioName(std::string_view label) {
    // For "sc.oak", s and c are appended, the dot only sets wordStart, and o then goes in as O.
    // Anything but an ASCII letter counts as a break, digits included, and several breaks in a row
    // act as one. Capitals already in the label are kept.
    QString name = QStringLiteral("speciesRadio_");
    bool wordStart = false;
    for (const char c : label) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) {
            wordStart = true;
            continue;
        }
        // The name ends in an underscore only until the first letter is added, so a label that
        // starts with a break still begins in lower case: ".oak" gives speciesRadio_oak.
        name += wordStart && !name.endsWith('_') ? QChar(c).toUpper() : QChar(c);
        wordStart = false;
    }
    return name;
}

}  // namespace

// Qt tabs through widgets in the order they were created unless told otherwise, so moving a call
// here changes the tab order even though the position stays the same.
void InitializeDialog::buildControls() {
    DialogBuilder b(this);
    // Only controls added here are seen by connectControls(), refresh() and control(). Labels and
    // frames have no id and stay as they are built.
    auto add = [this](C id, QWidget* widget) { controls_[id] = widget; };
    auto ok = b.button("okButton", "OK", QRect(232, 211, 50, 14));
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    add(C::Ok, ok);
    add(C::Cancel, b.button("cancelButton", "Cancel", QRect(293, 211, 50, 14)));
    add(C::InsideBark, b.radio("insideBarkRadio", "inside bark", QRect(17, 109, 50, 10)));
    add(C::OutsideBark, b.radio("outsideBarkRadio", "outside bark", QRect(17, 122, 55, 10)));
    b.label("labelCubicFootVolume", "Cubic Foot Volume", QRect(11, 97, 60, 8));
    b.label("labelMerchantabilityLimit", "Merchantability Limit", QRect(94, 98, 64, 8));
    add(C::TopDiameter, b.edit("topDiameterEdit", QRect(144, 112, 40, 14)));
    add(C::TopHeight, b.edit("topHeightEdit", QRect(144, 140, 40, 14)));
    b.label("labelTopHeight", "top height", QRect(100, 143, 32, 8));
    b.label("labelTopDiameter", "top diameter", QRect(99, 114, 40, 8));
    b.label("labelStandAge", "Stand age (years at breast height]", QRect(14, 164, 107, 8));
    add(C::StandAge, b.edit("standAgeEdit", QRect(126, 162, 40, 14)));
    b.label("labelSiteIndex", "Oak site index (feet, base age 50)", QRect(15, 185, 107, 8));
    add(C::SiteIndex, b.edit("siteIndexEdit", QRect(156, 183, 40, 14)));
    b.label("labelDominantHeight", "Height of dominant/codominant oaks (feet)", QRect(14, 212, 136, 8));
    add(C::DominantHeight, b.edit("dominantHeightEdit", QRect(156, 211, 40, 14)));
    auto* list = b.list("entryList", QRect(226, 44, 132, 133));
    // In this mode a click toggles one row and leaves the others selected, without a modifier key.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    add(C::EntryList, list);
    add(C::AddEntry, b.button("addEntryButton", "Add Entry", QRect(228, 186, 48, 14)));
    add(C::RemoveEntry, b.button("removeEntryButton", "Remove Entry", QRect(282, 186, 69, 14)));
    // Widths of the species radios, top to bottom, in dialog units.
    constexpr int speciesWidths[] = {55, 31, 47, 48, 57, 54, 44, 68, 47, 37, 47, 57, 32};
    // Rows are 12 units apart: the first radio is at y = 44, the thirteenth at 44 + 12 * 12 = 188.
    // The array holds 13 widths, so kSpeciesRadios must not have more entries than that; a new
    // species needs a width here at the same index. The widest radio, 68 units, ends at x = 430,
    // just inside the stand table frame's edge at 221 + 210 = 431.
    for (std::size_t i = 0; i < arbex::kSpeciesRadios.size(); ++i) {
        const auto& species = arbex::kSpeciesRadios[i];
        // The label's length is passed along with its data, so the text need not end in a null
        // character.
        add(species.control,
            b.radio(speciesRadioName(species.label),
                    QString::fromUtf8(species.label.data(), static_cast<int>(species.label.size())),
                    QRect(362, 44 + 12 * static_cast<int>(i), speciesWidths[i], 10)));
    }
    b.label("labelOr1", "or", QRect(161, 129, 8, 8));
    b.label("labelOr2", "or", QRect(174, 200, 8, 8));
    b.label("labelStandTable", "Stand Table", QRect(211, 6, 40, 8));
    // The pointer is kept because the frame must be lowered once everything is built.
    auto* tableFrame = b.group("groupStandTable", QRect(221, 15, 210, 190));
    b.label("labelStumpHeight", "Stump Height for Volume Estimate (feet)", QRect(12, 79, 126, 8));
    add(C::StumpHeight, b.edit("stumpHeightEdit", QRect(142, 76, 40, 14)));
    b.label("labelEnterDbh", "Enter Dbh", QRect(225, 27, 33, 8));
    add(C::EntryDbh, b.edit("entryDbhEdit", QRect(263, 24, 40, 14)));
    b.label("labelEnterTrees", "Enter Trees/acre", QRect(324, 27, 55, 8));
    add(C::EntryTrees, b.edit("entryTreesEdit", QRect(383, 24, 40, 14)));
    b.label("labelBasalArea", "Basal Area", QRect(258, 6, 35, 8));
    auto* basalArea = b.edit("basalAreaTotalEdit", QRect(298, 3, 46, 14));
    // The two totals are output only. They still get an id so that refresh() fills them from the
    // rules, and since a read-only edit takes no typing, their textEdited handler does not run.
    basalArea->setReadOnly(true);
    add(C::BasalAreaTotal, basalArea);
    b.label("labelTreesTotal", "Trees/acre", QRect(352, 6, 36, 8));
    auto* trees = b.edit("treesTotalEdit", QRect(392, 3, 40, 14));
    trees->setReadOnly(true);
    add(C::TreesTotal, trees);
    b.label("labelTableInput", "Stand Table Input Choices", QRect(14, 8, 85, 8));
    add(C::ThinnedStand, b.radio("thinnedStandRadio", "Thinned stand", QRect(28, 37, 61, 10)));
    add(C::UnthinnedStand, b.radio("unthinnedStandRadio", "Unthinned stand", QRect(28, 24, 68, 10)));
    add(C::StandTableFile,
        b.radio("standTableFileRadio", "Existing stand table from disk", QRect(28, 62, 107, 10)));
    b.label("labelPriorBasalArea", "Stand basal area prior to thinning (square feet per acre]",
            QRect(39, 49, 174, 8));
    add(C::PriorBasalArea, b.edit("priorBasalAreaEdit", QRect(93, 34, 40, 14)));
    // Spans x 13 to 215 and y 15 to 74, which takes in the three input radios, the lowest of which
    // ends at y = 72.
    auto* inputFrame = b.group("groupTableInput", QRect(13, 15, 202, 59));
    add(C::ClearAll, b.button("clearAllButton", "Clear All Inputs", QRect(371, 211, 58, 14)));
    // Has to follow the last control, because it sets the geometry of everything placed so far.
    // The size must hold them all: the furthest right edge is 392 + 40 = 432 of 439 units, the
    // lowest 211 + 14 = 225 of 234.
    b.finish(439, 234);
    // Frames lie under the controls they frame, so they never take a click.
    tableFrame->lower();
    inputFrame->lower();
}

}  // namespace arbex::gui
