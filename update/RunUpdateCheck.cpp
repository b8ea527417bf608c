#include "RunUpdateCheck.h"

#include "CUpdateDlg.h"

void RunUpdateCheck() {
    CUpdateDlg dialog;
    dialog.DoModal();
}
