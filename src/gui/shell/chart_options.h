// Whether new document windows show their chart panel: "Options"/"Charts" in
// the settings, 0 (hidden) when absent, so a first start looks as before.
#pragma once

namespace arbex::gui {

bool chartsShownSetting();
void setChartsShownSetting(bool shown);

}  // namespace arbex::gui
