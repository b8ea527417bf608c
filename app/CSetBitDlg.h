// The bit-width dialog: two radio buttons, 32 and 64 bits. The caller presets m_nBit, runs the
// dialog and, after OK, reads the chosen width with GetBit. The dialog reads and writes no file.
#pragma once

#include "controls/CSimpleDlg.h"
#include "resources/ResourceIds.h"

class QPushButton;

class CSetBitDlg : public CSimpleDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = IDD_SETBIT;
    static constexpr int kFirstRadioId = IDC_BIT32;
    static constexpr int kRadioCount = 2;

    explicit CSetBitDlg(QWidget* parent = nullptr);

    // 32 when the first radio button is chosen, else 64 (also when none is).
    int GetBit() const;

    // Index of the chosen radio button: 0 = 32 bits, 1 = 64 bits, -1 = none.
    int m_nBit = 0;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
