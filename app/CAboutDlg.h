// The about box: the program icon, the product name with its version, a line of notice and a
// link to the product's web site.
#pragma once

#include "controls/CHyperLink.h"
#include "controls/CSimpleDlg.h"
#include "resources/ResourceIds.h"

class QLabel;
class QPushButton;

class CAboutDlg : public CSimpleDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = IDD_ABOUTBOX;

    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // The link, for callers that want to configure it before the box is created.
    CHyperLink& Link() { return m_link; }

protected:
    void DoDataExchange(bool saveAndValidate) override;
    bool OnInitDialog() override;
    QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) override;

private:
    QPushButton* m_btnOK = nullptr;
    CHyperLink m_link;
    QLabel* m_stcVersion = nullptr;
};
