#include "app/CAboutDlg.h"

#include "controls/ProgramPalette.h"
#include "services/AppFiles.h"
#include "services/VersionInfo.h"
#include "services/WebAddresses.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The link keeps the default colouring of a static text, the face colour of controls, instead of
// the dialog's own grey.
void UseDefaultStaticColouring(QWidget& control) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, QColor(kControlFace));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CSimpleDlg(kTemplateId, parent) {}

CAboutDlg::~CAboutDlg() = default;

QWidget* CAboutDlg::CreateControl(const ControlTemplate& control, QWidget* parent) {
    if (control.id != IDC_LINK || control.kind != ControlKind::Static) {
        return CSimpleDlg::CreateControl(control, parent);
    }
    // The site address is a setting; the template's text is only its default.
    const WebAddresses addresses = ReadWebAddresses(AppFilePath(kConfigFileName));
    m_link.setParent(parent);
    m_link.setText(QString::fromStdString(addresses.siteUrl));
    // An address reads left to right in every language.
    m_link.setLayoutDirection(Qt::LeftToRight);
    m_link.setAlignment(CHyperLink::AlignmentFromStyle(control.style));
    UseDefaultStaticColouring(m_link);
    return &m_link;
}

void CAboutDlg::DoDataExchange(bool saveAndValidate) {
    CSimpleDlg::DoDataExchange(saveAndValidate);
    if (m_btnOK == nullptr) {
        m_btnOK = GetDlgItemAs<QPushButton>(IDOK);
    }
    if (!m_link.IsAttached() && GetDlgItem(IDC_LINK) == &m_link) {
        m_link.PreSubclassWindow();
    }
    if (m_stcVersion == nullptr) {
        m_stcVersion = GetDlgItemAs<QLabel>(IDC_VERSION);
    }
}

bool CAboutDlg::OnInitDialog() {
    CSimpleDlg::OnInitDialog();
    const std::string version = GetVersionText(nullptr, false);
    if (m_stcVersion != nullptr) {
        m_stcVersion->setText(tr("Calculator Version %1").arg(QString::fromStdString(version)));
    }
    // Tab goes from OK to the link, so the keyboard can open it.
    if (m_btnOK != nullptr && m_link.IsAttached()) {
        setTabOrder(m_btnOK, &m_link);
    }
    return true;
}
