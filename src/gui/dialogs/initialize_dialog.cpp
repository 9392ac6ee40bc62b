/*
 * Joins the dialog's widgets to the rules object. What the user does changes rules_, and refresh()
 * then copies the rules' state back to the widgets; actions that return an outcome go through
 * apply(), which also shows its message and focus. The widgets are found through controls_, so
 * buildControls() must run first. The caller's data is written only in pressOk(), so Cancel leaves
 * it as it was.
 */
#include "gui/dialogs/initialize_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/document/prompt_port.h"
#include "gui/dialogs/dialog_outcome_view.h"

namespace arbex::gui {

using arbex::InitializeControl;
using C = InitializeControl;

InitializeDialog::InitializeDialog(arbex::InitializeDialogData& members, arbex::PromptPort& prompts,
                                   QWidget* parent)
    : QDialog(parent), members_(members), prompts_(prompts), rules_(members) {
    setWindowTitle("Initialize");
    setObjectName("initializeDialog");
    buildControls();
    connectControls();
    refresh();
    control(arbex::InitializeDialogRules::initialFocus)->setFocus();
    installEventFilter(this);
    // Each child needs the filter too, since a line edit would use a typed r itself and the dialog
    // would never see it. Only children that exist by now are covered.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Gives null for an id that buildControls() did not add. The callers use the result unchecked, so
// each id they ask for has to be added there.
QWidget* InitializeDialog::control(InitializeControl id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void InitializeDialog::connectControls() {
    for (const auto& [id, widget] : controls_) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // The id = id copies the structured binding, which a C++17 lambda cannot capture by
            // name. textEdited reports typing but not setText(), so refresh() does not set off
            // this handler again.
            connect(edit, &QLineEdit::textEdited, this, [this, id = id](const QString& text) {
                rules_.setText(id, text.toStdString());
                refresh();
            });
        } else if (qobject_cast<QPushButton*>(widget) == nullptr) {
            // Push buttons are abstract buttons as well; the test above keeps them out, and they
            // get their own handlers below.
            if (auto* radio = qobject_cast<QAbstractButton*>(widget)) {
                connect(radio, &QAbstractButton::clicked, this, [this, id = id] {
                    rules_.click(id);
                    refresh();
                });
            }
        }
    }
    auto* list = static_cast<QListWidget*>(control(C::EntryList));
    // The signal does not say which rows changed, so the state of every row is passed on.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
        for (int row = 0; row < list->count(); ++row) rules_.setSelected(row, list->item(row)->isSelected());
    });
    auto button = [this](C id) { return static_cast<QPushButton*>(control(id)); };
    connect(button(C::AddEntry), &QPushButton::clicked, this, [this] { apply(rules_.addEntry()); });
    connect(button(C::RemoveEntry), &QPushButton::clicked, this,
            [this] { apply(rules_.removeEntry(prompts_)); });
    connect(button(C::ClearAll), &QPushButton::clicked, this,
            [this] { apply(rules_.clearAllInputs(prompts_)); });
    connect(button(C::Ok), &QPushButton::clicked, this, &InitializeDialog::pressOk);
    connect(button(C::Cancel), &QPushButton::clicked, this, &QDialog::reject);
}

// Shows the rules' state: texts, checks, enabled controls, list lines and selection.
void InitializeDialog::refresh() {
    for (const auto& [id, widget] : controls_) {
        widget->setEnabled(rules_.isEnabled(id));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QString text = QString::fromStdString(rules_.text(id));
            // setText() moves the cursor to the end, so an unchanged text is left alone; otherwise
            // typing in the middle of a field would throw the cursor out of place.
            if (edit->text() != text) edit->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
            button->setChecked(rules_.isChecked(id));
        }
    }
    auto* list = static_cast<QListWidget*>(control(C::EntryList));
    // Without the blocker, each change below could call the selection handler, which would write a
    // half-updated selection back into rules_.
    const QSignalBlocker blocker(list);
    // Items are reused in place. Surplus ones go from the end: with 5 items and 3 lines, rows 4
    // and then 3 are removed. takeItem() gives up ownership, hence the delete.
    const auto& lines = rules_.lines();
    while (list->count() > static_cast<int>(lines.size())) delete list->takeItem(list->count() - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        const QString text = QString::fromStdString(lines[i]);
        if (row >= list->count()) list->addItem(text);
        if (list->item(row)->text() != text) list->item(row)->setText(text);
        list->item(row)->setSelected(rules_.isSelected(row));
    }
}

void InitializeDialog::apply(const arbex::InitializeOutcome& outcome) {
    // The refresh comes first because a disabled control cannot take the focus, and because
    // selecting all must act on the current text.
    refresh();
    showOutcome(outcome, prompts_, [this](auto id) { return control(id); });
}

void InitializeDialog::pressOk() {
    const arbex::InitializeOutcome outcome = rules_.ok(prompts_);
    apply(outcome);
    if (!outcome.accepted) return;
    // Written before accept(), so the caller finds the new values as soon as the dialog returns.
    members_ = rules_.members();
    accept();
}

bool InitializeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The text depends on Shift, so a capital R passes through. Returning true uses up the
        // key, and a lowercase r therefore never reaches a field.
        if (key->key() == Qt::Key_F3 || key->text() == QStringLiteral("r")) {
            apply(rules_.removeEntry(prompts_));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace arbex::gui
