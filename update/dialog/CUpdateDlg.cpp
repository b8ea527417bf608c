#include "update/dialog/CUpdateDlg.h"

#include "resources/ResourceIds.h"
#include "services/AppFiles.h"
#include "services/UrlLauncher.h"
#include "services/VersionInfo.h"
#include "update/UpdateCheckChannel.h"
#include "update/UpdateCheckThread.h"
#include "update/UpdateDecision.h"
#include "update/dialog/GetChildRectInParent.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

// The decision's texts as the catalogue tools find them; the asserts keep them the decision's own.
// The buttons' OK is the template's.
static_assert(kConnectionFailedText ==
              QT_TRANSLATE_NOOP("CUpdateDlg", "Connection timed out! Please check your network "
                                              "connection and try again."));
static_assert(kUpToDateText ==
              QT_TRANSLATE_NOOP("CUpdateDlg",
                                "The current program is the latest version, no update!"));
static_assert(kNewVersionText ==
              QT_TRANSLATE_NOOP("CUpdateDlg",
                                "There is a new version, would you like to check it out now?"));
constexpr const char* kDecisionButtons[] = {QT_TRANSLATE_NOOP("CUpdateDlg", "Yes"),
                                            QT_TRANSLATE_NOOP("CUpdateDlg", "No")};

QString Translated(const std::string& text) {
    return CUpdateDlg::tr(text.c_str());
}

int OpenInBrowser(const std::string& address) {
    return OpenUrl(address.c_str(), SW_SHOW);
}

} // namespace

CUpdateDlg::CUpdateDlg(QWidget* parent)
    : CUpdateDlg(ReadWebAddresses(AppFilePath(kConfigFileName)), OpenInBrowser, parent) {}

CUpdateDlg::CUpdateDlg(const WebAddresses& addresses, UrlOpener openUrl, QWidget* parent,
                       FetchOptions fetchOptions)
    : CSimpleDlg(IDD_UPDATE, parent), m_strCheckUrl(addresses.updateUrl),
      m_strProductUrl(addresses.productUrl), m_openUrl(std::move(openUrl)),
      m_fetchOptions(std::move(fetchOptions)) {}

CUpdateDlg::~CUpdateDlg() {
    CloseChannel();
}

void CUpdateDlg::DoDataExchange(bool saveAndValidate) {
    CSimpleDlg::DoDataExchange(saveAndValidate);
    m_stcMessage = GetDlgItemAs<QLabel>(IDC_MESSAGE);
    m_btnCancel = GetDlgItemAs<QPushButton>(IDC_CANCEL);
    m_btnYes = GetDlgItemAs<QPushButton>(IDC_YES);
}

bool CUpdateDlg::OnInitDialog() {
    CSimpleDlg::OnInitDialog();
    if (m_stcMessage == nullptr || m_btnCancel == nullptr || m_btnYes == nullptr) {
        return true;
    }
    m_btnYes->hide();
    m_btnCancel->show();
    MakeDefault(m_btnCancel);
    connect(m_btnYes, &QPushButton::clicked, this, &CUpdateDlg::OnYes);
    connect(m_btnCancel, &QPushButton::clicked, this, &CUpdateDlg::OnCloseButton);

    connect(&m_checkNotifier, &UpdateCheckNotifier::DecisionWaiting, this,
            &CUpdateDlg::OnCheckFinished, Qt::QueuedConnection);
    // Runs on the worker's thread, under the channel's lock, which Close takes before the
    // notifier can go: it only queues the call, and a call still queued dies with the notifier.
    UpdateCheckNotifier* const notifier = &m_checkNotifier;
    m_pChannel =
        std::make_shared<UpdateCheckChannel>([notifier] { emit notifier->DecisionWaiting(); });
    // The bounds move to the worker; the dialog keeps no part of the fetch.
    StartUpdateCheck(
        UpdateCheckRequest{m_strCheckUrl, GetVersionNumber(), std::move(m_fetchOptions)},
        m_pChannel);
    return true;
}

void CUpdateDlg::OnCheckFinished() {
    if (!m_pChannel) {
        return;
    }
    const std::optional<UpdateDecision> decision = m_pChannel->Take();
    if (!decision) {
        return;
    }
    if (decision->state == UpdateState::CloseSilently) {
        OnCancel();
        return;
    }
    ShowDecision(*decision);
}

void CUpdateDlg::ShowDecision(const UpdateDecision& decision) {
    m_stcMessage->setText(Translated(decision.message));
    if (decision.showYes) {
        QRect cancelRect;
        if (GetChildRectInParent(ClientArea(), m_btnCancel, cancelRect)) {
            const YesNoPositions placed =
                PlaceYesNo(ClientArea()->width(), cancelRect.width(), cancelRect.top());
            // Right to left, Yes stands right of the centre line and No left of it.
            const auto left = [&](int x, const QWidget* button) {
                return isRightToLeft() ? ClientArea()->width() - x - button->width() : x;
            };
            m_btnCancel->move(left(placed.noLeft, m_btnCancel), placed.top);
            m_btnYes->move(left(placed.yesLeft, m_btnYes), placed.top);
        }
    }
    m_btnCancel->setText(Translated(decision.closeButton));
    if (decision.showYes) {
        m_btnYes->setText(Translated(decision.yesButton));
        m_btnYes->show();
    }
    // The same key does the same thing however fast the answer came: Yes when there is a new
    // version, the one closing button otherwise.
    MakeDefault(decision.showYes ? m_btnYes : m_btnCancel);
}

void CUpdateDlg::MakeDefault(QPushButton* button) {
    // A focused button becomes the default by itself; the focus moves with the default, so the
    // button Cancel had the focus of until now gives it up.
    for (QPushButton* other : {m_btnYes, m_btnCancel}) {
        if (other != button) {
            other->setDefault(false);
        }
    }
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}

void CUpdateDlg::OnYes() {
    // A failed launch is not reported; the dialog closes anyway.
    if (m_openUrl) {
        m_openUrl(m_strProductUrl);
    }
    OnOK();
}

void CUpdateDlg::OnCloseButton() {
    OnCancel();
}

void CUpdateDlg::CloseChannel() {
    if (m_pChannel) {
        m_pChannel->Close();
    }
}

void CUpdateDlg::done(int result) {
    CloseChannel();
    CSimpleDlg::done(result);
}
