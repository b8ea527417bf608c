#include "app/CSetBitDlg.h"

#include <QPushButton>
#include <QRadioButton>

CSetBitDlg::CSetBitDlg(QWidget* parent) : CSimpleDlg(kTemplateId, parent) {}

int CSetBitDlg::GetBit() const {
    return m_nBit == 0 ? 32 : 64;
}

void CSetBitDlg::DoDataExchange(bool saveAndValidate) {
    CSimpleDlg::DoDataExchange(saveAndValidate);
    if (saveAndValidate) {
        m_nBit = -1;
        for (int index = 0; index < kRadioCount; ++index) {
            const auto* radio = GetDlgItemAs<QRadioButton>(kFirstRadioId + index);
            if (radio != nullptr && radio->isChecked()) {
                m_nBit = index;
            }
        }
    } else {
        for (int index = 0; index < kRadioCount; ++index) {
            auto* radio = GetDlgItemAs<QRadioButton>(kFirstRadioId + index);
            if (radio == nullptr) {
                continue;
            }
            // Exclusive radio buttons cannot all be cleared, and m_nBit -1 asks for none.
            radio->setAutoExclusive(false);
            radio->setChecked(index == m_nBit);
            radio->setAutoExclusive(true);
        }
    }
    m_btnOK = GetDlgItemAs<QPushButton>(IDOK);
    m_btnCancel = GetDlgItemAs<QPushButton>(IDCANCEL);
}

bool CSetBitDlg::OnInitDialog() {
    CSimpleDlg::OnInitDialog();
    // The choice is one Tab away from OK, which has the focus when the dialog opens; Cancel
    // comes after it.
    QWidget* previous = m_btnOK;
    for (int index = 0; index < kRadioCount && previous != nullptr; ++index) {
        QWidget* radio = GetDlgItem(kFirstRadioId + index);
        if (radio != nullptr) {
            setTabOrder(previous, radio);
            previous = radio;
        }
    }
    if (previous != nullptr && m_btnCancel != nullptr) {
        setTabOrder(previous, m_btnCancel);
    }
    return true;
}

void CSetBitDlg::OnCancel() {
    // Cancel takes the choice back as OK does; the caller ignores it after Cancel.
    UpdateData(true);
    CSimpleDlg::OnCancel();
}
