// Places the controls of an input dialog at their positions in dialog units:
// a horizontal unit is a quarter of the dialog font's average character
// width, a vertical unit an eighth of its character height. Fonts differ in
// how wide their words run against that average, so finish() widens the
// horizontal unit until every one-line text fits its control, which keeps
// the arrangement and its proportions with any font.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace arbex::gui {

class DialogBuilder {
public:
    explicit DialogBuilder(QDialog* dialog);

    // Each takes the object name that says what the control holds, and its
    // position and size in dialog units.
    QLabel* label(const QString& name, const QString& text, QRect units);
    QLineEdit* edit(const QString& name, QRect units);
    QRadioButton* radio(const QString& name, const QString& text, QRect units);
    QCheckBox* checkBox(const QString& name, const QString& text, QRect units);
    QPushButton* button(const QString& name, const QString& text, QRect units);
    QListWidget* list(const QString& name, QRect units);
    QGroupBox* group(const QString& name, QRect units);

    // Sets every control's pixel geometry and fixes the dialog's size.
    void finish(int width, int height);

private:
    struct Placed {
        QWidget* widget;
        QRect units;
        bool fitText;  // a one-line text that must not be cut
    };
    template <typename W>
    W* place(W* widget, const QString& name, QRect units, bool fitText);
    QRect pixels(QRect units) const;

    QDialog* dialog_;
    double unitWidth_;   // px per horizontal dialog unit
    double unitHeight_;  // px per vertical dialog unit
    std::vector<Placed> placed_;
};

}  // namespace arbex::gui
