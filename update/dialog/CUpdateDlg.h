// The update check's dialog: it starts a worker that fetches the number of the latest version,
// waits for it without blocking, and then says whether a newer version exists, offering to open
// the product page. The worker never reaches the dialog itself: its decision waits in a channel
// the two share, announced by a signal of an object the dialog owns that the dialog takes as a
// queued call, and the channel is closed as soon as the dialog begins to close.
#pragma once

#include "controls/CSimpleDlg.h"
#include "services/WebAddresses.h"
#include "update/FetchPage.h"
#include "update/dialog/UpdateCheckNotifier.h"

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class UpdateCheckChannel;
struct UpdateDecision;

class CUpdateDlg : public CSimpleDlg {
    Q_OBJECT

public:
    // Opens a web address; a launch result (above 32 when it was handed to the browser).
    using UrlOpener = std::function<int(const std::string& address)>;

    // The check and product addresses come from config.ini; Yes opens the page with OpenUrl.
    explicit CUpdateDlg(QWidget* parent = nullptr);
    // The same with the addresses (updateUrl, productUrl), the opener and the fetch's bounds
    // given.
    CUpdateDlg(const WebAddresses& addresses, UrlOpener openUrl, QWidget* parent = nullptr,
               FetchOptions fetchOptions = {});
    ~CUpdateDlg() override;

    // Every way of closing ends here; the worker's channel is closed first.
    void done(int result) override;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    bool OnInitDialog() override;

private:
    void OnYes();
    void OnCloseButton();
    // The queued call: takes the worker's decision, if it still counts, and shows it.
    void OnCheckFinished();
    void ShowDecision(const UpdateDecision& decision);
    // The default button, with the focus on it.
    void MakeDefault(QPushButton* button);
    void CloseChannel();

    std::string m_strCheckUrl;
    std::string m_strProductUrl;
    UrlOpener m_openUrl;
    FetchOptions m_fetchOptions;

    QLabel* m_stcMessage = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnYes = nullptr;

    // The worker signals through this object; it lives in the GUI thread and goes with the
    // dialog, taking any call still queued with it.
    UpdateCheckNotifier m_checkNotifier;
    std::shared_ptr<UpdateCheckChannel> m_pChannel;
};
