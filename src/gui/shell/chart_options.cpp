/*
 * Keeps one number in QSettings, written as 0 or 1, any nonzero value meaning shown.
 */
#include "gui/shell/chart_options.h"

#include <QSettings>

namespace arbex::gui {

bool chartsShownSetting() { return QSettings().value("Options/Charts", 0).toInt() != 0; }

void setChartsShownSetting(bool shown) { QSettings().setValue("Options/Charts", shown ? 1 : 0); }

}  // namespace arbex::gui
