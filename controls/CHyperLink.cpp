#include "controls/CHyperLink.h"

#include "controls/CentreWindowByFrame.h"
#include "controls/FocusFrameStyle.h"
#include "controls/HyperLinkAccessible.h"
#include "resources/DialogTemplate.h"
#include "services/UrlLauncher.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

QColor SystemHighlight() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

int OpenWithBrowser(const std::string& address, int showCommand) {
    return OpenUrl(address.c_str(), showCommand);
}

// Texts of the launch error codes the shell and the process start report, as the catalogues
// know them.
const char* LaunchErrorText(int launchCode) {
    switch (launchCode) {
    case 0:
        return QT_TRANSLATE_NOOP("CHyperLink",
                                 "The operating system is out\nof memory or resources.");
    case 2:
        return QT_TRANSLATE_NOOP("CHyperLink", "The specified file was not found.");
    case 3:
        return QT_TRANSLATE_NOOP("CHyperLink", "The specified path was not found.");
    case 5:
        return QT_TRANSLATE_NOOP("CHyperLink",
                                 "The operating system denied\naccess to the specified file.");
    case 8:
        return QT_TRANSLATE_NOOP("CHyperLink",
                                 "There was not enough memory to complete the operation.");
    case 11:
        return QT_TRANSLATE_NOOP(
            "CHyperLink", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26:
        return QT_TRANSLATE_NOOP("CHyperLink", "A sharing violation occurred. ");
    case 27:
        return QT_TRANSLATE_NOOP("CHyperLink",
                                 "The filename association is\nincomplete or invalid.");
    case 28:
        return QT_TRANSLATE_NOOP(
            "CHyperLink",
            "The DDE transaction could not\nbe completed because the request timed out.");
    case 29:
        return QT_TRANSLATE_NOOP("CHyperLink", "The DDE transaction failed.");
    case 30:
        return QT_TRANSLATE_NOOP(
            "CHyperLink",
            "The DDE transaction could not\nbe completed because other DDE transactions\n"
            "were being processed.");
    case 31:
        return QT_TRANSLATE_NOOP(
            "CHyperLink", "There is no application associated\nwith the given filename extension.");
    case 32:
        return QT_TRANSLATE_NOOP("CHyperLink", "The specified dynamic-link library was not found.");
    default:
        return nullptr;
    }
}

} // namespace

CHyperLink::CHyperLink(QWidget* parent)
    : QLabel(parent), m_crHover(SystemHighlight()), m_launcher(OpenWithBrowser) {
    // Assistive tools see a link, not the plain text a label would give them.
    static const bool accessibleAsLink =
        (QAccessible::installFactory(&HyperLinkAccessible::Create), true);
    static_cast<void>(accessibleAsLink);
    setTextFormat(Qt::PlainText);
    // Tab reaches the link, so it can be opened from the keyboard; a click opens it without
    // moving the focus, so Enter stays with the dialog's default button.
    setFocusPolicy(Qt::TabFocus);
}

CHyperLink::~CHyperLink() = default;

void CHyperLink::PreSubclassWindow() {
    if (m_bAttached) {
        return;
    }
    m_bAttached = true;
    if (m_strUrl.isEmpty()) {
        m_strUrl = text();
    }
    if (text().isEmpty()) {
        setText(m_strUrl);
    }
    BuildLinkFont();
    FitWindowToText();
    LoadHandCursor();
    OnSetCursor();
    setToolTip(m_strUrl);
}

void CHyperLink::BuildLinkFont() {
    m_linkFont = font();
    m_linkFont.setUnderline(m_bUnderline);
    setFont(m_linkFont);
}

void CHyperLink::FitWindowToText() {
    if (!m_bAttached || !m_bFitToText) {
        return;
    }
    // Left, top, right and bottom edges in the parent's coordinates, right and bottom exclusive.
    const QRect frame = geometry();
    int left = frame.x();
    int top = frame.y();
    int right = left + frame.width();
    int bottom = top + frame.height();

    const QFontMetrics metrics(m_linkFont);
    // The text with room around it for the focus frame, which would otherwise cover its edges.
    const int textWidth = metrics.horizontalAdvance(text()) + 2 * kFocusMarginX;
    const int textHeight = metrics.height() + 2 * kFocusMarginY;

    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter) {
        const int half = (bottom - top - textHeight) / 2;
        top += half;
        bottom -= half;
    } else {
        bottom = top + textHeight;
    }
    if (align & Qt::AlignHCenter) {
        const int half = (right - left - textWidth) / 2;
        left += half;
        right -= half;
    } else if (align & Qt::AlignRight) {
        left = right - textWidth;
    } else {
        right = left + textWidth;
    }
    setGeometry(left, top, right - left, bottom - top);
}

void CHyperLink::LoadHandCursor() {
    if (m_handCursor) {
        return;
    }
    m_handCursor = QCursor(Qt::PointingHandCursor);
}

void CHyperLink::OnSetCursor() {
    if (m_handCursor) {
        setCursor(*m_handCursor);
    } else {
        unsetCursor();
    }
}

void CHyperLink::SetLinkUrl(const QString& address) {
    m_strUrl = address;
    if (m_bAttached) {
        FitWindowToText();
        setToolTip(m_strUrl);
    }
}

void CHyperLink::SetLinkColors(const QColor& normal, const QColor& visited, const QColor& hover) {
    m_crNormal = normal;
    m_crVisited = visited;
    m_crHover = hover.isValid() ? hover : SystemHighlight();
    if (m_bAttached) {
        update();
    }
}

void CHyperLink::MarkVisited(bool visited) {
    m_bVisited = visited;
    if (m_bAttached) {
        update();
    }
}

void CHyperLink::SetHandCursor(std::optional<QCursor> cursor) {
    m_handCursor = std::move(cursor);
    if (!m_handCursor) {
        LoadHandCursor();
    }
    if (m_bAttached) {
        OnSetCursor();
    }
}

void CHyperLink::SetUnderlined(bool underlined) {
    m_bUnderline = underlined;
    if (m_bAttached) {
        BuildLinkFont();
        update();
    }
}

void CHyperLink::SetFitToText(bool fit) {
    m_bFitToText = fit;
    FitWindowToText();
}

void CHyperLink::SetLauncher(Launcher launcher) {
    m_launcher = launcher ? std::move(launcher) : Launcher(OpenWithBrowser);
}

QColor CHyperLink::TextColor(bool hovered) const {
    if (!isEnabled()) {
        return QColor(kDisabledColor);
    }
    if (hovered) {
        return m_crHover;
    }
    return m_bVisited ? m_crVisited : m_crNormal;
}

std::string CHyperLink::OpenErrorMessage(int launchCode) {
    QString message = tr("Unable to open hyperlink:") + QStringLiteral("\n\n");
    if (const char* text = LaunchErrorText(launchCode)) {
        message += tr(text);
    } else {
        message += tr("Unknown Error (%1) occurred.").arg(launchCode);
    }
    return message.toStdString();
}

Qt::Alignment CHyperLink::AlignmentFromStyle(unsigned templateStyle) {
    Qt::Alignment align = Qt::AlignLeft;
    if (templateStyle & kAlignCenter) {
        align = Qt::AlignHCenter;
    } else if (templateStyle & kAlignRight) {
        align = Qt::AlignRight;
    }
    return align | ((templateStyle & kCenterImage) ? Qt::AlignVCenter : Qt::AlignTop);
}

void CHyperLink::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The painter starts in the application's direction; the link's own decides how its text
    // reads (an address left to right, also in a mirrored window).
    painter.setLayoutDirection(layoutDirection());
    // The hover look follows the pointer's enter and leave events. The global cursor position
    // is no guide: on Wayland it is where the last motion was, and a pointer that enters or
    // leaves in one step has made no motion over the link.
    painter.setPen(TextColor(underMouse()));
    painter.setFont(m_linkFont);
    painter.drawText(rect().adjusted(kFocusMarginX, kFocusMarginY, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, text());
    if (hasFocus()) {
        FocusFrameStyle::DrawFocusFrame(&painter, rect(), palette());
    }
}

void CHyperLink::keyPressEvent(QKeyEvent* event) {
    // Space or Enter opens the focused link, as a click does; Enter does not reach the
    // dialog's default button then.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        const int key = event->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            OnLinkClicked();
            return;
        }
    }
    QLabel::keyPressEvent(event);
}

void CHyperLink::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void CHyperLink::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void CHyperLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    update();
}

void CHyperLink::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    update();
}

void CHyperLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        OnLinkClicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CHyperLink::OnLinkClicked() {
    const int result = m_launcher(m_strUrl.toStdString(), SW_SHOW);
    // A failed open clears the flag of a link visited before; only success repaints.
    m_bVisited = result > 32;
    if (!m_bVisited) {
        QApplication::beep();
        ShowOpenError(result);
        return;
    }
    MarkVisited(true);
}

void CHyperLink::ShowOpenError(int launchCode) {
    // Shown modally without a nested event loop, so the click returns at once.
    auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                QString::fromStdString(OpenErrorMessage(launchCode)),
                                QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    CentreWindowByFrame(box, window());
    box->show();
}
