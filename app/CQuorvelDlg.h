// The calculator's main window: the expression box with its history, Calculate and Exit, the
// result, the two options and the box of other formats, which the window shows or hides by
// changing its height. Above them the menu bar holds the Help menu (About, Update, Help). It runs
// modally for the whole life of the program.
#pragma once

#include "controls/CImageList.h"
#include "controls/CMenuEx.h"
#include "controls/CSimpleDlg.h"
#include "engine/Calculation.h"
#include "resources/ResourceIds.h"
#include "services/HistoryList.h"

#include <QRect>

#include <functional>
#include <future>
#include <string>

class CSmartCombo;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class CQuorvelDlg : public CSimpleDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = IDD_QUORVEL_DIALOG;

    explicit CQuorvelDlg(QWidget* parent = nullptr);
    ~CQuorvelDlg() override;

    // Command 1 (Calculate, Enter): evaluates the expression box's text.
    void OnCalculate();
    // Clicks on the two check boxes: store the option, and for the other formats resize.
    void OnCopyResult();
    void OnShowDetail();
    // The bit-width command: asks for 32 or 64 bits and stores the choice.
    void OnSetBit();
    // Help > About: the about box.
    void OnAbout();
    // Help > Update: the update check in its dialog.
    void OnCheckUpdate();
    // Help > Help: the help page in the browser, with the program's version appended; a page
    // that cannot be opened is reported as the about box's link reports it.
    void OnHelpPage();
    // Clear History in the context menu: asks, then empties the list and history.ini.
    void OnClearHistory();
    // Shift+Delete on an entry of the open drop-down list: gone from the list and the file.
    void OnDeleteHistoryEntry(int index);

    // The other formats of a successful calculation, in the width it was made in.
    void ShowOtherFormats(const Calculation& calculation);

    // The history read on another thread, which startLoading starts, instead of in
    // OnInitDialog: it starts once the window has begun its first picture, so it never competes
    // with the start-up, and the window takes the list as soon as it has drawn itself. Before
    // that, the user's first key or click, the drop-down list and every command that reads or
    // changes the history wait for the list first, so none of them sees a part of it and no
    // key is lost. Call it before the window is created.
    void LoadHistoryOnceDrawn(std::function<std::future<HistoryList>()> startLoading);
    // The history once the loading above has ended: waits for it if it has not. Does nothing
    // when the history is already there.
    void TakeLoadedHistory();
    // True from the window's set-up until TakeLoadedHistory, while a loading is on its way.
    bool HistoryPending() const { return m_bHistoryPending; }
    void LoadHistory();
    void SaveHistory();
    // Refills the drop-down list from the history, keeping the box's text.
    void RefreshHistoryList();

    const HistoryList& History() const { return m_history; }
    // The "Bit" setting as text; exactly "32" selects 32-bit integers.
    const std::string& BitSetting() const { return m_strBit; }
    // The window's size with the other formats shown, taken when it was set up.
    QRect FullRect() const { return m_rcFull; }
    QAction* SetBitAction() const { return m_actSetBit; }
    QAction* ClearHistoryAction() const { return m_actClearHistory; }
    const CMenuEx& Menu() const { return m_menu; }
    // Empty until a popup of the menu first opens.
    const CImageList& MenuImages() const { return m_imageList; }

protected:
    void DoDataExchange(bool saveAndValidate) override;
    bool OnInitDialog() override;
    // The default button calculates instead of closing the window.
    void OnOK() override;
    QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetUpMenu();
    // The window's context menu at globalPos: the bit width, naming the width in use, and
    // Clear History.
    void ShowContextMenu(const QPoint& globalPos);
    // Where the menu opens from the keyboard: below the expression box's left edge.
    QPoint ContextMenuPos() const;
    // The width item names the width the next calculation uses.
    void UpdateSetBitText();
    // Tells a screen reader the result box's text on the expression box, which has the focus
    // and is what a screen reader voices.
    void AnnounceResult();
    // A command chosen from the menu bar's popups.
    void OnMenuCommand(std::uint32_t id);
    // Runs whenever a popup of the menu bar is about to show, after the popup has synchronised
    // its items and before it measures them.
    void OnInitMenuPopup();
    // The window's height changes through its client area, so a menu bar above it stays put.
    void SetWindowHeight(int height);
    void Collapse();
    // Sets the other-formats box's tab stop so that the colons of text's lines line up.
    void AlignOtherFormats(const QString& text);
    // Whether Tab stops on the other-formats box: only while the window shows it.
    void SetOtherFormatsTabStop(bool on);

    // The destructor destroys the menu while its image list still exists.
    CMenuEx m_menu;
    CImageList m_imageList;
    QRect m_rcFull;
    CSmartCombo* m_cmbExpression = nullptr;
    QLineEdit* m_edtResult = nullptr;
    HistoryList m_history;
    std::function<std::future<HistoryList>()> m_startHistoryLoading;
    std::future<HistoryList> m_historyLoading;
    bool m_bHistoryPending = false;
    // Sees every event of the application while the history is pending.
    QObject* m_pInputWatch = nullptr;
    std::string m_strBit = "64";
    QCheckBox* m_chkCopyResult = nullptr;
    QPushButton* m_btnCalculate = nullptr;
    QPushButton* m_btnExit = nullptr;
    QLabel* m_stcOtherLabel = nullptr;
    QCheckBox* m_chkShowDetail = nullptr;
    QPlainTextEdit* m_edtOtherFormats = nullptr;
    QAction* m_actSetBit = nullptr;
    QAction* m_actClearHistory = nullptr;
    QMenu* m_contextMenu = nullptr;
};

// The one main window, set by its constructor.
extern CQuorvelDlg* g_pMainDlg;
