#include "controls/CSmartCombo.h"

#include "controls/FirstLineValidator.h"
#include "resources/ProgramImages.h"
#include "services/HistoryList.h"

#include <QAbstractItemView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int kButtonWidth = 15;
constexpr int kButtonHeight = 18;
// The edit field keeps clear of the frame and of the button beside it.
constexpr int kEditLeft = 3;
constexpr int kEditGap = 1;

} // namespace

CSmartCombo::CSmartCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The list keeps the history's order, and Enter calculates rather than adding an item.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // A pasted or dropped line keeps its text up to its line break, so Enter calculates it.
    setValidator(new FirstLineValidator(this));
    // Any text that fits in memory, as the command-line evaluator takes it: the line edit's own
    // limit of 32767 characters would cut a pasted expression without a word.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // Filling the list then never makes its first entry current, which would put it into the
    // box for a moment; the box paints itself, so the text is never seen.
    setPlaceholderText(QStringLiteral(" "));
    // An expression reads left to right in every language, also where the box is mirrored.
    lineEdit()->setLayoutDirection(Qt::LeftToRight);
    const RawImage raw = ButtonBitmapImage();
    m_buttonImage = QPixmap::fromImage(
        QImage(raw.pixels, raw.width, raw.height, raw.width * raw.channels, QImage::Format_RGB888));
    // The box places its edit field by the style's layout whenever it likes; the filter puts it
    // back where this box's own painting leaves room for it.
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditChange(); });
    // Installed after the list's own filter, so it sees Shift+Delete first.
    view()->installEventFilter(this);
}

CSmartCombo::~CSmartCombo() = default;

QRect CSmartCombo::ButtonRect() const {
    // Right to left, the button stands at the box's left end, as a drop-down box mirrors.
    return QStyle::visualRect(
        layoutDirection(), rect(),
        QRect(width() - kButtonWidth - kButtonMargin, 0, kButtonWidth + kButtonMargin, height()));
}

QRect CSmartCombo::EditFieldRect() const {
    const int right = width() - kButtonWidth - kButtonMargin - kEditGap;
    return QStyle::visualRect(
        layoutDirection(), rect(),
        QRect(kEditLeft, 2, std::max(0, right - kEditLeft), std::max(0, height() - 4)));
}

bool CSmartCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = view()->currentIndex().row();
        if (key->key() == Qt::Key_Delete &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier && row >= 0) {
            emit HistoryEntryDeleteRequested(row);
            return true;
        }
    }
    if (watched == lineEdit() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        const QRect wanted = EditFieldRect();
        if (lineEdit()->geometry() != wanted) {
            lineEdit()->setGeometry(wanted);
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void CSmartCombo::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    lineEdit()->setGeometry(EditFieldRect());
}

void CSmartCombo::mousePressEvent(QMouseEvent* event) {
    // The box draws its button where the style may not put its arrow. A press on the button goes
    // on as a press on the style's arrow, so the toolkit opens the list itself and keeps it open
    // when the button is released, as a drop-down box does.
    if (event->button() == Qt::LeftButton && ButtonRect().contains(event->position().toPoint())) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        if (arrow.isValid()) {
            QMouseEvent onArrow(event->type(), arrow.center(), event->globalPosition(),
                                event->button(), event->buttons(), event->modifiers(),
                                event->pointingDevice());
            QComboBox::mousePressEvent(&onArrow);
            event->setAccepted(onArrow.isAccepted());
            return;
        }
    }
    QComboBox::mousePressEvent(event);
}

void CSmartCombo::keyPressEvent(QKeyEvent* event) {
    // Up and Down recall the history as a shell does; Alt+Up, Alt+Down and F4 still open and
    // close the list.
    const int key = event->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_pHistory != nullptr) {
        event->accept();
        const std::optional<std::string> shown =
            key == Qt::Key_Up ? m_browser.Older(*m_pHistory, lineEdit()->text().toStdString())
                              : m_browser.Newer(*m_pHistory);
        if (shown) {
            // Set by the program, so it neither completes nor ends the browsing.
            lineEdit()->setText(QString::fromStdString(*shown));
        }
        return;
    }
    QComboBox::keyPressEvent(event);
}

QSize CSmartCombo::sizeHint() const {
    // As tall as the button image with the frame around it, or as the font needs.
    const int height = std::max(kButtonHeight + 3, fontMetrics().height() + 6);
    return {QComboBox::sizeHint().width(), height};
}

QSize CSmartCombo::minimumSizeHint() const {
    return {QComboBox::minimumSizeHint().width(), sizeHint().height()};
}

void CSmartCombo::showPopup() {
    // Whoever fills the list may still have to: the list is sized for its entries below.
    emit PopupAboutToShow();
    QComboBox::showPopup();
}

void CSmartCombo::OnEditChange() {
    m_browser.Reset();
    if (m_bCompleting) {
        return;
    }
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const auto selStart = static_cast<unsigned>(std::max(0, start));
    // The caret did not move forward, so a deletion, a Backspace or an edit that moved the caret
    // back never completes.
    if (selStart <= m_nLastSelStart) {
        m_nLastSelStart = selStart;
        return;
    }
    m_nLastSelStart = selStart;
    // Only typing at the very end of the text completes.
    if (static_cast<unsigned>(text.size()) != selStart || m_pHistory == nullptr) {
        return;
    }
    const int match = m_pHistory->FindHistoryMatch(text.toUtf8().toStdString());
    if (match < 0) {
        return;
    }
    const QString entry = QString::fromUtf8((*m_pHistory)[static_cast<std::size_t>(match)]);
    m_bCompleting = true;
    edit->setText(entry);
    // The typed part stays unselected, so the next keystroke types over the added tail.
    const int tail = std::max(0, static_cast<int>(entry.size()) - static_cast<int>(selStart));
    edit->setSelection(std::min(static_cast<int>(selStart), static_cast<int>(entry.size())), tail);
    m_bCompleting = false;
}

void CSmartCombo::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // A white interior in a one-pixel frame whose corners are cut by one pixel, as a rounded
    // rectangle with 3 x 3 corners is drawn; the corner pixels show what lies behind the box.
    painter.fillRect(1, 1, w - 2, h - 2, Qt::white);
    const QColor frame(kFrameColor);
    painter.fillRect(1, 0, w - 2, 1, frame);
    painter.fillRect(1, h - 1, w - 2, 1, frame);
    painter.fillRect(0, 1, 1, h - 2, frame);
    painter.fillRect(w - 1, 1, 1, h - 2, frame);
    if (!m_buttonImage.isNull()) {
        const QRect image = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(QPoint(w - m_buttonImage.width() - kButtonMargin, kButtonMargin),
                  m_buttonImage.size()));
        painter.drawPixmap(image.topLeft(), m_buttonImage);
    }
}
