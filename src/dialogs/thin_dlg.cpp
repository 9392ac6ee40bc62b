#include "dialogs/thin_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialogs/dialog_builder.h"
#include "dialogs/dialog_outcome_view.h"
#include "model/prompt_port.h"

using C = arbex::ThinControl;

thinDlg::thinDlg(arbex::ThinDialogData& members, arbex::PromptPort& prompts, QWidget* parent)
    : QDialog(parent), members_(members), prompts_(prompts), rules_(members) {
    setWindowTitle("Thinning");
    setObjectName("thinDlg");
    buildControls();
    connectControls();
    refresh();
}

// The controls in their tab order, at their positions in dialog units.
void thinDlg::buildControls() {
    arbex::DialogBuilder b(this);
    auto* list = b.list(1033, QRect(7, 6, 185, 201));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    controls_[C::ClassList] = list;
    b.label("labelCurrentBasalArea", "Current stand BA", QRect(209, 16, 54, 8));
    auto* current = b.edit(1034, QRect(272, 13, 40, 14));
    current->setReadOnly(true);
    controls_[C::CurrentBasalArea] = current;
    b.label("labelTreesPerAcre", "Trees per acre", QRect(209, 36, 47, 8));
    controls_[C::TreesPerAcre] = b.edit(1035, QRect(214, 50, 40, 14));
    b.label("labelInitialBasalArea", "Initial stand basal area (square feet per acre]:", QRect(212, 108, 142, 8));
    auto* initial = b.edit(1031, QRect(358, 104, 40, 14));
    initial->setReadOnly(true);
    controls_[C::InitialBasalArea] = initial;
    b.label("labelTargetBasalArea", "Desired residual stand basal area (square feet per acre]?", QRect(219, 126, 178, 8));
    controls_[C::TargetBasalArea] = b.edit(1032, QRect(351, 140, 40, 14));
    auto* automatic = b.checkBox(1037, "Automatic Thinning", QRect(209, 84, 77, 10));
    automatic->setLayoutDirection(Qt::RightToLeft);  // text on the left of the box
    controls_[C::Automatic] = automatic;
    auto* frame = b.group("groupAutomatic", QRect(205, 92, 203, 73));
    b.label("labelInstruction",
            "Select an item from the list at the left.  The entered value must be less than the original value.",
            QRect(266, 42, 131, 31));
    // Under the trees edit and the instruction, above the automatic box.
    treesNote_ = b.label("treesNote", QString(), QRect(214, 74, 190, 8));
    QPalette notePalette = treesNote_->palette();
    notePalette.setColor(QPalette::WindowText, Qt::darkRed);
    treesNote_->setPalette(notePalette);
    auto* ok = b.button("buttonOk", "OK", QRect(249, 182, 50, 14));
    ok->setDefault(true);
    controls_[C::Ok] = ok;
    controls_[C::Cancel] = b.button("buttonCancel", "Cancel", QRect(329, 182, 50, 14));
    b.finish(415, 214);
    frame->lower();
}

void thinDlg::connectControls() {
    // A line is chosen by selecting it; the current row alone moves when the
    // list takes the focus, and must not choose the first class.
    connect(static_cast<QListWidget*>(control(C::ClassList)), &QListWidget::itemSelectionChanged, this,
            &thinDlg::selectionChanged);
    connect(static_cast<QLineEdit*>(control(C::TreesPerAcre)), &QLineEdit::textEdited, this,
            [this](const QString& text) { apply(rules_.setTreesText(text.toStdString())); });
    connect(static_cast<QLineEdit*>(control(C::TargetBasalArea)), &QLineEdit::textEdited, this,
            [this](const QString& text) { rules_.setTargetText(text.toStdString()); });
    connect(static_cast<QCheckBox*>(control(C::Automatic)), &QCheckBox::clicked, this, [this](bool checked) {
        rules_.setAutomatic(checked);
        refresh();
    });
    connect(static_cast<QPushButton*>(control(C::Ok)), &QPushButton::clicked, this, &thinDlg::pressOk);
    connect(static_cast<QPushButton*>(control(C::Cancel)), &QPushButton::clicked, this, &QDialog::reject);
}

void thinDlg::refresh() {
    for (const auto& [id, widget] : controls_) {
        widget->setEnabled(rules_.isEnabled(id));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QString text = QString::fromStdString(rules_.text(id));
            if (edit->text() != text) edit->setText(text);
        }
    }
    static_cast<QCheckBox*>(control(C::Automatic))->setChecked(rules_.isAutomatic());
    treesNote_->setText(QString::fromStdString(rules_.treesNote()));
    treesNote_->setVisible(!rules_.treesNote().empty() && rules_.isEnabled(C::TreesPerAcre));
    auto* list = static_cast<QListWidget*>(control(C::ClassList));
    const QSignalBlocker blocker(list);
    const auto& lines = rules_.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromStdString(lines[i]);
        if (static_cast<int>(i) >= list->count()) list->addItem(text);
        if (list->item(static_cast<int>(i))->text() != text) list->item(static_cast<int>(i))->setText(text);
    }
    const int selected = rules_.selectedLine();
    if (selected < 0) {
        list->clearSelection();
    } else {
        list->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    }
}

void thinDlg::selectionChanged() {
    const QList<QListWidgetItem*> items = static_cast<QListWidget*>(control(C::ClassList))->selectedItems();
    if (items.isEmpty()) return;
    apply(rules_.selectLine(items.first()->listWidget()->row(items.first())));
}

void thinDlg::apply(const arbex::ThinOutcome& outcome) {
    refresh();
    arbex::showOutcome(outcome, prompts_, [this](auto id) { return control(id); });
}

void thinDlg::pressOk() {
    const arbex::ThinOutcome outcome = rules_.ok(prompts_);
    apply(outcome);
    if (!outcome.accepted) return;
    members_ = rules_.members();
    accept();
}
