/*
 * Puts the state of ThinningDialogRules into Qt widgets and sends what the person does back to it.
 * The constructor builds the controls, connects them and shows the first state. After that a click
 * or an edit calls a setter on rules_, and where other controls may change as a result, refresh()
 * copies the whole state back to the widgets. The controls_ map ties each ThinningControl to its
 * widget, so the two sides share only ids. The caller's data is written when OK is accepted.
 */
#include "gui/dialogs/thinning_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/document/prompt_port.h"
#include "gui/dialogs/dialog_builder.h"
#include "gui/dialogs/dialog_outcome_view.h"

namespace arbex::gui {

using C = arbex::ThinningControl;

// The three calls must keep this order: connectControls() and refresh() look widgets up with
// controls_.at(), which throws for an id not yet entered, and refresh() also uses treesNote_,
// which buildControls() creates.
ThinningDialog::ThinningDialog(arbex::ThinningDialogData& members, arbex::PromptPort& prompts,
                               QWidget* parent)
    : QDialog(parent), members_(members), prompts_(prompts), rules_(members) {
    setWindowTitle("Thinning");
    setObjectName("thinningDialog");
    buildControls();
    connectControls();
    refresh();
}

// The controls in their tab order, at their positions in dialog units.
void ThinningDialog::buildControls() {
    DialogBuilder b(this);
    auto* list = b.list("classList", QRect(7, 6, 185, 201));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    controls_[C::ClassList] = list;
    b.label("labelCurrentBasalArea", "Current stand BA", QRect(209, 16, 54, 8));
    auto* current = b.edit("currentBasalAreaEdit", QRect(272, 13, 40, 14));
    // Read-only edits reject typing but still take setText(), so refresh() can fill them.
    current->setReadOnly(true);
    controls_[C::CurrentBasalArea] = current;
    b.label("labelTreesPerAcre", "Trees per acre", QRect(209, 36, 47, 8));
    controls_[C::TreesPerAcre] = b.edit("treesPerAcreEdit", QRect(214, 50, 40, 14));
    b.label("labelInitialBasalArea",
            "Initial stand basal area (square feet per acre]:", QRect(212, 108, 142, 8));
    auto* initial = b.edit("initialBasalAreaEdit", QRect(358, 104, 40, 14));
    initial->setReadOnly(true);
    controls_[C::InitialBasalArea] = initial;
    b.label("labelTargetBasalArea", "Desired residual stand basal area (square feet per acre]?",
            QRect(219, 126, 178, 8));
    // The target as a basal area, or as a stocking that OK turns into one.
    controls_[C::TargetByBasalArea] = b.radio("targetByBasalArea", "Basal area", QRect(219, 142, 90, 10));
    controls_[C::TargetBasalArea] = b.edit("targetBasalAreaEdit", QRect(351, 140, 40, 14));
    controls_[C::TargetByStocking] = b.radio("targetByStocking", "Percent stocking", QRect(219, 158, 90, 10));
    controls_[C::TargetStocking] = b.edit("targetStockingEdit", QRect(351, 156, 40, 14));
    controls_[C::TargetByBLine] =
        b.radio("targetByBLine", "The B-line at the stand's diameter", QRect(219, 174, 125, 10));
    auto* automatic = b.checkBox("automaticCheck", "Automatic Thinning", QRect(209, 84, 77, 10));
    automatic->setLayoutDirection(Qt::RightToLeft);  // text on the left of the box
    controls_[C::Automatic] = automatic;
    auto* frame = b.group("groupAutomatic", QRect(205, 92, 203, 97));
    b.label(
        "labelInstruction",
        "Select an item from the list at the left.  The entered value must be less than the original value.",
        QRect(266, 42, 131, 31));
    // Under the trees edit and the instruction, above the automatic box.
    treesNote_ = b.label("treesPerAcreNote", QString(), QRect(214, 74, 190, 8));
    // palette() gives a constant reference, so the colour is changed in a copy, which has to be
    // set again to take effect.
    QPalette notePalette = treesNote_->palette();
    notePalette.setColor(QPalette::WindowText, Qt::darkRed);
    treesNote_->setPalette(notePalette);
    auto* ok = b.button("okButton", "OK", QRect(249, 198, 50, 14));
    ok->setDefault(true);
    controls_[C::Ok] = ok;
    controls_[C::Cancel] = b.button("cancelButton", "Cancel", QRect(329, 198, 50, 14));
    b.finish(415, 230);
    // The frame spans x 205 to 408 and y 92 to 189, the area of the target radios and edits, and
    // was created after them. A later sibling is stacked on top, so it is moved beneath them.
    frame->lower();
}

// The edits use textEdited and the buttons use clicked because neither fires when refresh() calls
// setText() or setChecked(). With textChanged or toggled, each refresh would call back into the
// rules.
void ThinningDialog::connectControls() {
    // A line is chosen by selecting it; the current row alone moves when the
    // list takes the focus, and must not choose the first class.
    connect(static_cast<QListWidget*>(control(C::ClassList)), &QListWidget::itemSelectionChanged, this,
            &ThinningDialog::selectionChanged);
    connect(static_cast<QLineEdit*>(control(C::TreesPerAcre)), &QLineEdit::textEdited, this,
            [this](const QString& text) { apply(rules_.setTreesText(text.toStdString())); });
    // The two target edits just store their text: no outcome is shown and no other control is
    // refreshed while the person types.
    connect(static_cast<QLineEdit*>(control(C::TargetBasalArea)), &QLineEdit::textEdited, this,
            [this](const QString& text) { rules_.setTargetText(text.toStdString()); });
    connect(static_cast<QLineEdit*>(control(C::TargetStocking)), &QLineEdit::textEdited, this,
            [this](const QString& text) { rules_.setStockingText(text.toStdString()); });
    const std::pair<C, arbex::ThinTarget> kinds[] = {{C::TargetByBasalArea, arbex::ThinTarget::BasalArea},
                                                     {C::TargetByStocking, arbex::ThinTarget::Stocking},
                                                     {C::TargetByBLine, arbex::ThinTarget::BLine}};
    for (const auto& [id, kind] : kinds) {
        // The init capture copies kind because C++17 does not let a lambda capture a structured
        // binding by name. The copy also outlives the local array.
        connect(static_cast<QRadioButton*>(control(id)), &QRadioButton::clicked, this, [this, kind = kind] {
            rules_.setTargetKind(kind);
            refresh();
        });
    }
    connect(static_cast<QCheckBox*>(control(C::Automatic)), &QCheckBox::clicked, this, [this](bool checked) {
        rules_.setAutomatic(checked);
        refresh();
    });
    // OK goes through pressOk() instead of straight to accept(), so the rules can keep the dialog
    // open.
    connect(static_cast<QPushButton*>(control(C::Ok)), &QPushButton::clicked, this, &ThinningDialog::pressOk);
    connect(static_cast<QPushButton*>(control(C::Cancel)), &QPushButton::clicked, this, &QDialog::reject);
}

// Can be called after any change, since it sets every control from rules_ and keeps no state of
// its own. A new control entered in controls_ gets its enabled state here, and its text too if it
// is a line edit.
void ThinningDialog::refresh() {
    for (const auto& [id, widget] : controls_) {
        widget->setEnabled(rules_.isEnabled(id));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QString text = QString::fromStdString(rules_.text(id));
            // setText() moves the cursor to the end and clears the undo history, so an edit that
            // already holds the text is left alone. Otherwise typing in the middle of a number
            // would throw the cursor to its end at each key.
            if (edit->text() != text) edit->setText(text);
        }
    }
    static_cast<QCheckBox*>(control(C::Automatic))->setChecked(rules_.isAutomatic());
    const arbex::ThinTarget kind = rules_.targetKind();
    static_cast<QRadioButton*>(control(C::TargetByBasalArea))
        ->setChecked(kind == arbex::ThinTarget::BasalArea);
    static_cast<QRadioButton*>(control(C::TargetByStocking))->setChecked(kind == arbex::ThinTarget::Stocking);
    static_cast<QRadioButton*>(control(C::TargetByBLine))->setChecked(kind == arbex::ThinTarget::BLine);
    treesNote_->setText(QString::fromStdString(rules_.treesNote()));
    treesNote_->setVisible(!rules_.treesNote().empty() && rules_.isEnabled(C::TreesPerAcre));
    auto* list = static_cast<QListWidget*>(control(C::ClassList));
    // Holds until the function returns. Without it the selection calls below would emit
    // itemSelectionChanged, and selectionChanged() would call the rules and refresh() again from
    // within this refresh.
    const QSignalBlocker blocker(list);
    const auto& lines = rules_.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromStdString(lines[i]);
        // The first refresh fills the empty list; with 3 lines it adds rows 0, 1 and 2. Later ones
        // find those rows present and rewrite just the texts that differ, which keeps the items
        // and the scroll position.
        if (static_cast<int>(i) >= list->count()) list->addItem(text);
        if (list->item(static_cast<int>(i))->text() != text) list->item(static_cast<int>(i))->setText(text);
    }
    // A negative index means that no class is chosen.
    const int selected = rules_.selectedLine();
    if (selected < 0) {
        list->clearSelection();
    } else {
        list->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    }
}

// Clearing the selection also emits the signal. It is ignored, so the rules keep the line they
// had. In single selection mode the first item is the only one, and its row is the index the rules
// use.
void ThinningDialog::selectionChanged() {
    const QList<QListWidgetItem*> items = static_cast<QListWidget*>(control(C::ClassList))->selectedItems();
    if (items.isEmpty()) return;
    apply(rules_.selectLine(items.first()->listWidget()->row(items.first())));
}

// The refresh comes first, so the controls already show the new state when showOutcome() deals
// with the outcome. The lambda lets it find a widget from a control id.
void ThinningDialog::apply(const arbex::ThinningOutcome& outcome) {
    refresh();
    showOutcome(outcome, prompts_, [this](auto id) { return control(id); });
}

// The outcome is applied whether or not OK was accepted. When it was not, the function returns
// before the caller's data is touched and the dialog stays open.
void ThinningDialog::pressOk() {
    const arbex::ThinningOutcome outcome = rules_.ok(prompts_);
    apply(outcome);
    if (!outcome.accepted) return;
    // members_ refers to the caller's object, so the result has to be stored before accept() ends
    // the dialog.
    members_ = rules_.members();
    accept();
}

}  // namespace arbex::gui
