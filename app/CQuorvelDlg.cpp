#include "app/CQuorvelDlg.h"

#include "app/CAboutDlg.h"
#include "app/CSetBitDlg.h"
#include "app/ClipboardText.h"
#include "app/DisplayedTexts.h"
#include "controls/CHyperLink.h"
#include "controls/CSmartCombo.h"
#include "controls/CentreWindowByFrame.h"
#include "controls/MenuPlatform.h"
#include "controls/ScreenReaderNotice.h"
#include "engine/Calculation.h"
#include "services/AppFiles.h"
#include "services/OptionKeys.h"
#include "services/ProfileFile.h"
#include "services/UrlLauncher.h"
#include "services/VersionInfo.h"
#include "services/WebAddresses.h"
#include "update/RunUpdateCheck.h"
#include "update/UpdateModule.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>

CQuorvelDlg* g_pMainDlg = nullptr;

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string ConfigPath() {
    return AppFilePath(kConfigFileName);
}

// A read-only install keeps its files in the user's folder, which a write may have to create.
std::string ConfigPathForWrite() {
    return AppFilePathForWrite(kConfigFileName);
}

void WriteOption(std::string_view key, bool on) {
    WritePrivateProfileString(kOptionSection, key, on ? kOptionOn : kOptionOff,
                              ConfigPathForWrite());
}

bool ReadOption(std::string_view key, std::string_view defaultValue) {
    return GetPrivateProfileString(kOptionSection, key, defaultValue, ConfigPath()) == kOptionOn;
}

// The update module's failures as the catalogue tools find them; the asserts keep them the
// loader's own words.
constexpr const char* kUpdateModuleContext = "UpdateModule";
static_assert(
    std::string_view(kModuleNotLoadedText) ==
    QT_TRANSLATE_NOOP("UpdateModule",
                      "The update check cannot start: its module %1 could not be loaded."));
static_assert(std::string_view(kDialogNotRunText) ==
              QT_TRANSLATE_NOOP("UpdateModule", "The update check could not run its dialog."));
static_assert(std::string_view(kNotAnUpdateModuleText) ==
              QT_TRANSLATE_NOOP("UpdateModule",
                                "not an update module of this version of Quorvel (no %1)"));
static_assert(std::string_view(kCannotBeLoadedText) ==
              QT_TRANSLATE_NOOP("UpdateModule", "cannot be loaded"));

std::string TranslateUpdateModuleText(const char* text) {
    return ToUtf8(QCoreApplication::translate(kUpdateModuleContext, text));
}

// What the user does to the program: a key, a click, a turn of the wheel, a text from an input
// method or a drop, a touch. A shortcut reaches its action without a key press of its own.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// Calls back before each input of the user reaches any object of the application, whatever
// window or control it is for.
class InputWatch : public QObject {
public:
    InputWatch(std::function<void()> onInput, QObject* parent)
        : QObject(parent), m_onInput(std::move(onInput)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (IsUserInput(event->type())) {
            m_onInput();
        }
        return false;
    }

private:
    std::function<void()> m_onInput;
};

} // namespace

CQuorvelDlg::CQuorvelDlg(QWidget* parent)
    : CSimpleDlg(kTemplateId, parent, IconLookup::AfterFirstPaint) {
    // A main window of its own: a task-bar entry, a minimise box, no resizing, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_actSetBit = new QAction(this);
    m_actSetBit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    addAction(m_actSetBit);
    connect(m_actSetBit, &QAction::triggered, this, [this] { OnSetBit(); });
    UpdateSetBitText();
    m_actClearHistory = new QAction(tr("&Clear History"), this);
    connect(m_actClearHistory, &QAction::triggered, this, [this] { OnClearHistory(); });
    // Shift+F10 opens the context menu wherever the focus is; the Menu key arrives as a context
    // menu event from the keyboard, which the expression box would answer with its own.
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(contextKey, &QShortcut::activated, this, [this] { ShowContextMenu(ContextMenuPos()); });
    g_pMainDlg = this;
}

CQuorvelDlg::~CQuorvelDlg() {
    // No input reaches a window on its way out.
    delete m_pInputWatch;
    // The menu's entries refer to the image list, so the menu goes first.
    m_menu.DestroyMenu();
    // No pointer to a window that is gone stays behind.
    if (g_pMainDlg == this) {
        g_pMainDlg = nullptr;
    }
}

QWidget* CQuorvelDlg::CreateControl(const ControlTemplate& control, QWidget* parent) {
    if (control.id == IDC_EXPRESSION && control.kind == ControlKind::ComboBox) {
        auto* combo = new CSmartCombo(parent);
        combo->SetHistory(&m_history);
        // Opened by a screen reader too, without a key or a click.
        connect(combo, &CSmartCombo::PopupAboutToShow, this, [this] { TakeLoadedHistory(); });
        combo->installEventFilter(this);
        connect(combo, &CSmartCombo::HistoryEntryDeleteRequested, this,
                [this](int index) { OnDeleteHistoryEntry(index); });
        return combo;
    }
    return CSimpleDlg::CreateControl(control, parent);
}

void CQuorvelDlg::DoDataExchange(bool saveAndValidate) {
    CSimpleDlg::DoDataExchange(saveAndValidate);
    m_cmbExpression = GetDlgItemAs<CSmartCombo>(IDC_EXPRESSION);
    m_edtResult = GetDlgItemAs<QLineEdit>(IDC_RESULT);
    m_chkCopyResult = GetDlgItemAs<QCheckBox>(IDC_COPY_RESULT);
    m_btnCalculate = GetDlgItemAs<QPushButton>(IDOK);
    m_btnExit = GetDlgItemAs<QPushButton>(IDCANCEL);
    m_stcOtherLabel = GetDlgItemAs<QLabel>(IDC_OTHER_LABEL);
    m_chkShowDetail = GetDlgItemAs<QCheckBox>(IDC_SHOW_DETAIL);
    m_edtOtherFormats = GetDlgItemAs<QPlainTextEdit>(IDC_OTHER_FORMATS);
}

bool CQuorvelDlg::OnInitDialog() {
    CSimpleDlg::OnInitDialog();
    if (m_cmbExpression == nullptr || m_edtResult == nullptr || m_chkCopyResult == nullptr ||
        m_chkShowDetail == nullptr || m_stcOtherLabel == nullptr || m_edtOtherFormats == nullptr) {
        return false;
    }
    SetUpMenu();
    m_chkCopyResult->setChecked(ReadOption(kCopyResultKey, kCopyResultDefault));
    m_chkShowDetail->setChecked(ReadOption(kShowDetailKey, kShowDetailDefault));
    // Every change the user makes, by a click, a key or a screen reader's toggle (which emits
    // no click), runs the command; the stored state above runs none.
    connect(m_chkCopyResult, &QCheckBox::toggled, this, [this] { OnCopyResult(); });
    connect(m_chkShowDetail, &QCheckBox::toggled, this, [this] { OnShowDetail(); });

    layout()->activate();
    m_rcFull = geometry();
    if (!m_chkShowDetail->isChecked()) {
        Collapse();
    }
    m_strBit = GetPrivateProfileString(kOptionSection, kBitKey, kBitDefault, ConfigPath());
    UpdateSetBitText();
    activateWindow();
    if (m_startHistoryLoading) {
        m_bHistoryPending = true;
        m_pInputWatch = new InputWatch([this] { TakeLoadedHistory(); }, this);
    } else {
        LoadHistory();
    }
    RefreshHistoryList();
    m_cmbExpression->setFocus(Qt::OtherFocusReason);
    return true;
}

void CQuorvelDlg::SetUpMenu() {
    // The menu is drawn by the program, so it stays in the window: a desktop's global menu bar
    // would show none of that drawing. Deciding this before the bar exists also spares the
    // start-up the session-bus query for such a menu bar.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (!m_menu.LoadMenu(IDR_MAIN_MENU)) {
        return;
    }
    auto* bar = qobject_cast<QMenuBar*>(m_menu.GetSafeHmenu());
    layout()->setMenuBar(bar);
    for (int position = 0; position < m_menu.GetItemCount(); ++position) {
        const tagMENUITEM* entry = m_menu.GetItem(position);
        if (entry->pSubMenu == nullptr) {
            continue;
        }
        if (auto* popup = qobject_cast<QMenu*>(entry->pSubMenu->GetSafeHmenu())) {
            connect(popup, &QMenu::aboutToShow, this, [this] { OnInitMenuPopup(); });
            // The popup reports every chosen item, by mouse, key or a screen reader's press
            // (the menu bar hears only of the first two). The command runs once the choice is
            // over, as a posted command does, so a press that opens a dialog returns at once.
            connect(popup, &QMenu::triggered, this, [this](QAction* action) {
                const std::uint32_t id = MenuPlatform::GetCommandId(action);
                QMetaObject::invokeMethod(
                    this, [this, id] { OnMenuCommand(id); }, Qt::QueuedConnection);
            });
        }
    }
}

void CQuorvelDlg::OnMenuCommand(std::uint32_t id) {
    // A menu left once with Esc and then opened again by its key leaves the keyboard with the
    // menu bar after its item is chosen, and the bar then keeps every Esc: the window never
    // ended by Esc again. The expression box, where the keyboard rests, takes it back.
    if (const auto* bar = qobject_cast<QMenuBar*>(m_menu.GetSafeHmenu());
        bar != nullptr && bar->hasFocus()) {
        m_cmbExpression->setFocus(Qt::MenuBarFocusReason);
    }
    switch (id) {
    case ID_APP_ABOUT:
        OnAbout();
        break;
    case ID_CHECKUPDATE:
        OnCheckUpdate();
        break;
    case ID_HELP:
        OnHelpPage();
        break;
    default:
        break;
    }
}

void CQuorvelDlg::OnInitMenuPopup() {
    // The image strip is decoded when a popup first needs it, not before the window's first
    // picture. Until then an item measures as if it had a 20 x 20 image, the size every image
    // of the strip has, so the popup's layout is the same either way.
    if (m_imageList.IsCreated()) {
        return;
    }
    m_imageList.Create(kMenuImageSize, kMenuImageSize, ILC_COLOR24 | ILC_MASK, 9, 0);
    const QPixmap strip(ToQString(kMenuImagesPath));
    if (m_imageList.Add(strip) < 0) {
        return;
    }
    m_menu.SetImageList(&m_imageList);
    m_menu.SetImageIds(kMenuImageIds);
}

void CQuorvelDlg::OnAbout() {
    CAboutDlg dialog;
    dialog.DoModal();
}

void CQuorvelDlg::OnCheckUpdate() {
    const std::string problem = RunUpdateCheck(TranslateUpdateModuleText);
    if (problem.empty()) {
        return;
    }
    // Without its module the command cannot work; saying so, and where the module was looked
    // for, beats a menu item that does nothing. The calculator goes on either way.
    QMessageBox box(QMessageBox::Warning, windowTitle(), ToQString(problem), QMessageBox::Ok, this);
    // The file names can be copied, to look for the files or to report them.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    CentreWindowByFrame(&box, this);
    box.exec();
}

void CQuorvelDlg::OnHelpPage() {
    const std::string address =
        HelpPageAddress(ReadWebAddresses(ConfigPath()).helpUrl, GetVersionText(nullptr, true));
    const int result = OpenUrl(address.c_str(), SW_SHOW);
    if (result > 32) {
        return;
    }
    // No opener, or one that failed: the same words the about box's link has for it, not
    // silence.
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QString::fromStdString(CHyperLink::OpenErrorMessage(result)), QMessageBox::Ok,
                    this);
    CentreWindowByFrame(&box, this);
    box.exec();
}

void CQuorvelDlg::SetWindowHeight(int height) {
    QWidget* client = ClientArea();
    layout()->activate();
    const int aboveClient = this->height() - client->height();
    client->setFixedHeight(std::max(0, height - aboveClient));
    layout()->activate();
}

void CQuorvelDlg::Collapse() {
    // The window ends at the top edge of "Results in other formats:", so that text and its box
    // lie below it; nothing is hidden or moved.
    const int labelTop = m_stcOtherLabel->mapTo(this, QPoint(0, 0)).y();
    SetWindowHeight(labelTop);
    SetOtherFormatsTabStop(false);
}

void CQuorvelDlg::SetOtherFormatsTabStop(bool on) {
    // Below the collapsed window the box cannot be seen, so Tab must not stop there; it keeps its
    // place in the order, its text and its scroll position for when the window grows again.
    m_edtOtherFormats->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void CQuorvelDlg::OnOK() {
    OnCalculate();
}

void CQuorvelDlg::OnCalculate() {
    TakeLoadedHistory();
    QLineEdit* edit = m_cmbExpression->lineEdit();
    const QString typed = edit->text();
    if (typed.isEmpty()) {
        m_edtResult->setText(DisplayedPrompt());
        m_edtResult->setCursorPosition(0);
        AnnounceResult();
        return;
    }
    const std::string expression = ToUtf8(typed);
    // Recorded before the evaluation, so an expression that fails is in the history too.
    m_history.AddHistory(expression, false);
    RefreshHistoryList();
    SaveHistory();

    const Calculation calculation = Calculate(expression, m_strBit == kBit32);
    m_edtResult->setText(DisplayedResultText(calculation));
    m_edtResult->setCursorPosition(0);
    AnnounceResult();
    if (calculation.ok) {
        ShowOtherFormats(calculation);
        if (m_chkCopyResult->isChecked()) {
            CopyTextToClipboard(calculation.text);
        }
    }
    edit->setCursorPosition(static_cast<int>(typed.size()));
}

void CQuorvelDlg::AnnounceResult() {
    // The expression box keeps its name, its label; its description is the result. A screen
    // reader voices a change of the focused object's description; the same result again is a
    // change to announce too.
    QLineEdit* edit = m_cmbExpression->lineEdit();
    const QString text = m_edtResult->text();
    const bool same = edit->accessibleDescription() == text;
    edit->setAccessibleDescription(text);
    if (same) {
        QAccessibleEvent event(edit, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    ScreenReaderNotice::SendDescriptionText(edit);
}

void CQuorvelDlg::ShowOtherFormats(const Calculation& calculation) {
    const QString text = DisplayedOtherFormats(calculation);
    AlignOtherFormats(text);
    m_edtOtherFormats->setPlainText(text);
}

void CQuorvelDlg::AlignOtherFormats(const QString& text) {
    // Each line is a label, a tab and ": value". A dialog's edit box stops every 32 units; the
    // stop moves out past the widest label at the box's font, so every colon stands on it and
    // the text stays exactly as it is copied.
    const QFontMetricsF metrics(m_edtOtherFormats->font());
    qreal widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line.section(u'\t', 0, 0)));
    }
    const qreal stop = MapDialogRect(0, 0, 32, 0).width();
    const qreal needed = std::ceil(widest + metrics.horizontalAdvance(u' '));
    m_edtOtherFormats->setTabStopDistance(std::max(stop, needed));
}

void CQuorvelDlg::OnCopyResult() {
    WriteOption(kCopyResultKey, m_chkCopyResult->isChecked());
}

void CQuorvelDlg::OnShowDetail() {
    const bool checked = m_chkShowDetail->isChecked();
    WriteOption(kShowDetailKey, checked);
    if (checked) {
        SetWindowHeight(m_rcFull.height());
        SetOtherFormatsTabStop(true);
    } else {
        Collapse();
    }
}

void CQuorvelDlg::OnSetBit() {
    CSetBitDlg dialog;
    dialog.m_nBit = m_strBit == kBit32 ? 0 : 1;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    m_strBit = dialog.GetBit() == 32 ? kBit32 : kBit64;
    WritePrivateProfileString(kOptionSection, kBitKey, m_strBit, ConfigPathForWrite());
    UpdateSetBitText();
}

void CQuorvelDlg::UpdateSetBitText() {
    m_actSetBit->setText(tr("Integer &Width (%1 bits)...").arg(m_strBit == kBit32 ? 32 : 64));
}

void CQuorvelDlg::OnClearHistory() {
    TakeLoadedHistory();
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Remove every expression from the history?"), QMessageBox::NoButton, this);
    QPushButton* clear = box.addButton(tr("Clear"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QMessageBox::Cancel);
    // Enter alone must not lose the history.
    box.setDefaultButton(keep);
    CentreWindowByFrame(&box, this);
    box.exec();
    if (box.clickedButton() != clear) {
        return;
    }
    m_history.ClearHistory();
    RefreshHistoryList();
    SaveHistory();
}

void CQuorvelDlg::OnDeleteHistoryEntry(int index) {
    TakeLoadedHistory();
    if (index < 0 || !m_history.RemoveHistory(static_cast<std::size_t>(index))) {
        return;
    }
    SaveHistory();
    m_cmbExpression->ResetBrowsing();
    // The open list loses the entry where it is; what the box holds stays.
    const QString text = m_cmbExpression->lineEdit()->text();
    m_cmbExpression->removeItem(index);
    if (m_cmbExpression->lineEdit()->text() != text) {
        m_cmbExpression->setEditText(text);
    }
    if (m_cmbExpression->count() == 0) {
        m_cmbExpression->hidePopup();
    }
}

void CQuorvelDlg::LoadHistoryOnceDrawn(std::function<std::future<HistoryList>()> startLoading) {
    m_startHistoryLoading = std::move(startLoading);
}

void CQuorvelDlg::TakeLoadedHistory() {
    if (!m_bHistoryPending) {
        return;
    }
    // Cleared first: refilling the list below must not come back here.
    m_bHistoryPending = false;
    if (!m_historyLoading.valid()) {
        // Needed before the window has drawn itself.
        m_historyLoading = m_startHistoryLoading();
    }
    m_history = m_historyLoading.get();
    QCoreApplication::instance()->removeEventFilter(m_pInputWatch);
    // It may be what called here.
    m_pInputWatch->deleteLater();
    m_pInputWatch = nullptr;
    RefreshHistoryList();
}

void CQuorvelDlg::LoadHistory() {
    m_history.LoadHistory(AppFilePath(kHistoryFileName));
}

void CQuorvelDlg::SaveHistory() {
    TakeLoadedHistory();
    m_history.SaveHistory(AppFilePathForWrite(kHistoryFileName));
}

void CQuorvelDlg::RefreshHistoryList() {
    const QString text = m_cmbExpression->lineEdit()->text();
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(m_history.Size()));
    for (const std::string& entry : m_history.Entries()) {
        entries.append(ToQString(entry));
    }
    m_cmbExpression->ResetBrowsing();
    m_cmbExpression->clear();
    m_cmbExpression->addItems(entries);
    // No entry is current: the box holds what was typed, not a list choice. Making none current
    // also empties the box, so it is done only when an entry is.
    if (m_cmbExpression->currentIndex() != -1) {
        m_cmbExpression->setCurrentIndex(-1);
    }
    // Put back only when the refill changed it: a screen reader would hear the unchanged
    // expression deleted and typed again.
    if (m_cmbExpression->lineEdit()->text() != text) {
        m_cmbExpression->setEditText(text);
    }
}

void CQuorvelDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The bit-width command has no place in the menu bar, so the window's background offers it.
    // From the keyboard the menu opens at the expression box, where the keyboard rests.
    ShowContextMenu(event->reason() == QContextMenuEvent::Keyboard ? ContextMenuPos()
                                                                   : event->globalPos());
}

bool CQuorvelDlg::event(QEvent* event) {
    if (event->type() == QEvent::Paint && m_bHistoryPending && !m_historyLoading.valid()) {
        // The window is on the screen and its first picture on its way: the reading starts
        // now, beside the painting and whatever else follows the first picture, and the list
        // is taken once those are done.
        m_historyLoading = m_startHistoryLoading();
        QTimer::singleShot(0, this, [this] { TakeLoadedHistory(); });
    }
    return CSimpleDlg::event(event);
}

bool CQuorvelDlg::eventFilter(QObject* watched, QEvent* event) {
    // The Menu key in the expression box opens the window's menu; a right click there still
    // opens the box's own menu of editing commands. The box has the focus and would hand the
    // key's menu event to its edit field.
    if (event->type() == QEvent::ContextMenu && watched == m_cmbExpression &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        ShowContextMenu(ContextMenuPos());
        return true;
    }
    return CSimpleDlg::eventFilter(watched, event);
}

QPoint CQuorvelDlg::ContextMenuPos() const {
    return m_cmbExpression->mapToGlobal(QPoint(0, m_cmbExpression->height()));
}

void CQuorvelDlg::ShowContextMenu(const QPoint& globalPos) {
    // One menu for the window's life: a screen reader keeps finding its items, which a menu
    // made afresh each time would hand it only the first time.
    if (m_contextMenu == nullptr) {
        m_contextMenu = new QMenu(this);
        m_contextMenu->addAction(m_actSetBit);
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_actClearHistory);
    }
    TakeLoadedHistory();
    m_actClearHistory->setEnabled(m_history.Size() > 0);
    m_contextMenu->exec(globalPos);
}
