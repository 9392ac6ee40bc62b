// Command numbers of the main window, as the menus, toolbar and accelerator
// table know them. The numbers are the ones the help texts and the session
// reader's version notice refer to.
#pragma once

namespace arbex::gui {

enum CommandId : int {
    kFileNew = 57600,
    kFileOpen = 57601,
    kFileClose = 57602,
    kFileSave = 57603,
    kFileSaveAs = 57604,
    kFilePrintSetup = 57606,
    kFilePrint = 57607,
    kFilePrintPreview = 57609,
    kFileRecent = 57616,
    kAppExit = 57665,
    kSaveStandTable = 32778,
    kExportTablesCsv = 32895,
    kExportSummaryCsv = 32896,
    kEditCopy = 57634,
    kEditCut = 57635,
    kEditPaste = 57637,
    kEditUndo = 57643,
    kEditSelectAll = 57642,
    kClearOutput = 32779,
    kViewToolbar = 59392,
    kViewStatusBar = 59393,
    kIncreaseFont = 32781,
    kDecreaseFont = 33782,
    kViewAllTables = 32887,
    kShowBiomass = 32780,
    kWindowNew = 57648,
    kWindowArrange = 57649,
    kWindowCascade = 57650,
    kWindowTile = 57651,
    kHelp = 32888,
    kHelpTopics = 57667,
    kAppAbout = 57664,
    kInitialize = 32772,
    kThin = 32773,
    kProject = 32774,
    kNextStep = 32775,
    kCompareThinnings = 32889,
    kHelpKey = 57670,
    kContextHelp = 57669,
    kNextPane = 57680,
    kPrevPane = 57681,
    kVersionMessage = 1125,
    kViewCharts = 32890,
    kCopyChart = 32891,
    kSaveChart = 32892,
    kPrintChart = 32893,
    kPreviewChart = 32894,
};

}  // namespace arbex::gui
