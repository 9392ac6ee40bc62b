#include "gui/dialogs/dialog_builder.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace arbex::gui {

namespace {

// Average width of the Latin letters, as dialog templates measure it.
int averageCharWidth(const QFontMetrics& metrics) {
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (letters / 26 + 1) / 2;
}

constexpr double kMaxWidening = 2.0;  // beyond this a text is cut rather than the dialog grown

}  // namespace

DialogBuilder::DialogBuilder(QDialog* dialog)
    : dialog_(dialog),
      unitWidth_(averageCharWidth(QFontMetrics(dialog->font())) / 4.0),
      unitHeight_(QFontMetrics(dialog->font()).height() / 8.0) {}

QRect DialogBuilder::pixels(QRect units) const {
    const auto px = [this](int u) { return static_cast<int>(std::lround(u * unitWidth_)); };
    const auto py = [this](int u) { return static_cast<int>(std::lround(u * unitHeight_)); };
    return {px(units.x()), py(units.y()), px(units.width()), py(units.height())};
}

template <typename W>
W* DialogBuilder::place(W* widget, const QString& name, QRect units, bool fitText) {
    widget->setObjectName(name);
    placed_.push_back({widget, units, fitText});
    return widget;
}

void DialogBuilder::finish(int width, int height) {
    double widening = 1.0;
    for (const Placed& p : placed_) {
        if (!p.fitText || p.units.width() <= 0) continue;
        const double wanted = p.widget->sizeHint().width() / (p.units.width() * unitWidth_);
        widening = std::max(widening, std::min(wanted, kMaxWidening));
    }
    unitWidth_ *= widening;
    for (const Placed& p : placed_) p.widget->setGeometry(pixels(p.units));
    dialog_->setFixedSize(pixels(QRect(0, 0, width, height)).size());
}

QLabel* DialogBuilder::label(const QString& name, const QString& text, QRect units) {
    const bool oneLine = units.height() <= 8;
    auto* label = place(new QLabel(text, dialog_), name, units, oneLine);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(!oneLine);
    return label;
}

QLineEdit* DialogBuilder::edit(const QString& name, QRect units) {
    return place(new QLineEdit(dialog_), name, units, false);
}

QRadioButton* DialogBuilder::radio(const QString& name, const QString& text, QRect units) {
    auto* radio = place(new QRadioButton(text, dialog_), name, units, true);
    radio->setAutoExclusive(false);  // the dialog checks exactly what its rules say
    return radio;
}

QCheckBox* DialogBuilder::checkBox(const QString& name, const QString& text, QRect units) {
    return place(new QCheckBox(text, dialog_), name, units, true);
}

QPushButton* DialogBuilder::button(const QString& name, const QString& text, QRect units) {
    auto* button = place(new QPushButton(text, dialog_), name, units, false);
    button->setAutoDefault(false);
    return button;
}

QListWidget* DialogBuilder::list(const QString& name, QRect units) {
    return place(new QListWidget(dialog_), name, units, false);
}

QGroupBox* DialogBuilder::group(const QString& name, QRect units) {
    auto* group = place(new QGroupBox(dialog_), name, units, false);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

}  // namespace arbex::gui
