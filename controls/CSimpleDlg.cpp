#include "controls/CSimpleDlg.h"

#include "controls/CentreWindowByFrame.h"
#include "controls/MakeRoomForTexts.h"
#include "controls/ProgramPalette.h"
#include "controls/ReadOnlyLineEdit.h"
#include "resources/ProgramImages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QColor kDialogGrey(kDialogBackground);

// The caption and task-bar sizes, from the pixels compiled in: no image decoder has to start
// before the first window shows. The large picture is for the desktop's launchers.
QIcon CompiledInIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const RawImage raw = ProgramIconImage(size);
        if (raw.pixels != nullptr) {
            icon.addPixmap(
                QPixmap::fromImage(QImage(raw.pixels, raw.width, raw.height,
                                          raw.width * raw.channels, QImage::Format_RGBA8888)));
        }
    }
    return icon;
}

const QString kIconName = QStringLiteral("quorvel");

// The rounding of a 32-bit multiply-then-divide, as dialog units are mapped.
int MulDiv(int number, int numerator, int denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

Qt::Alignment StaticAlignment(unsigned style) {
    if (style & kAlignRight) {
        return Qt::AlignRight | Qt::AlignTop;
    }
    if (style & kAlignCenter) {
        return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A group box as dialogs draw it: a light rounded frame whose top line runs through the middle
// of the title, so the controls it frames sit clear of the title and the line.
class TemplateGroupBox : public QGroupBox {
public:
    static constexpr QRgb kFrameColor = qRgb(213, 223, 229);

    TemplateGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int lineY = metrics.height() / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(kFrameColor));
        painter.drawRoundedRect(QRectF(0.5, lineY + 0.5, width() - 1, height() - lineY - 1), 3, 3);
        if (title().isEmpty()) {
            return;
        }
        const int textLeft = metrics.averageCharWidth();
        // Right to left, the title starts as far in from the right edge.
        const QRect textRect = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(textLeft, 0, metrics.horizontalAdvance(title()) + 4, metrics.height()));
        painter.fillRect(textRect, palette().window());
        painter.setPen(palette().windowText().color());
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

// The width a control's text needs on one line, with the check or radio mark before it; 0 for a
// control whose text never asks for more room (a button, a wrapped text, a box).
int NeededWidth(const ControlTemplate& control, const QWidget& widget) {
    const auto advance = [&](QString text) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        return widget.fontMetrics().horizontalAdvance(text);
    };
    const QStyle* style = widget.style();
    switch (control.kind) {
    case ControlKind::Static: {
        const auto* label = qobject_cast<const QLabel*>(&widget);
        if (label == nullptr || label->wordWrap() || label->text().isEmpty()) {
            return 0;
        }
        return advance(label->text()) + widget.width() - label->contentsRect().width();
    }
    case ControlKind::CheckBox:
        return advance(static_cast<const QCheckBox&>(widget).text()) +
               style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
    case ControlKind::RadioButton:
        return advance(static_cast<const QRadioButton&>(widget).text()) +
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget);
    default:
        return 0;
    }
}

RoomItem::Kind RoomKind(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox:
        return RoomItem::Kind::Frame;
    case ControlKind::Edit:
    case ControlKind::ComboBox:
        return RoomItem::Kind::Narrowable;
    default:
        return RoomItem::Kind::Fixed;
    }
}

// Read-only boxes show the dialog's grey; editable ones keep the system's colours.
void PaintReadOnlyGrey(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, kDialogGrey);
    widget->setPalette(palette);
}

} // namespace

CSimpleDlg::CSimpleDlg(int templateId, QWidget* parent, IconLookup iconLookup)
    : QDialog(parent), m_pTemplate(FindDialogTemplate(templateId)),
      m_bIconThemePending(iconLookup == IconLookup::AfterFirstPaint) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    setWindowIcon(m_bIconThemePending ? CompiledInIcon()
                                      : QIcon::fromTheme(kIconName, CompiledInIcon()));
    if (m_pTemplate != nullptr) {
        setWindowTitle(TemplateText(m_pTemplate->caption));
    }
    ApplyDialogLook();
}

bool CSimpleDlg::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Paint && m_bIconThemePending) {
        // Queued, so the first picture reaches the screen before the theme is read.
        m_bIconThemePending = false;
        QTimer::singleShot(0, this, &CSimpleDlg::FollowIconTheme);
    }
    return handled;
}

void CSimpleDlg::FollowIconTheme() {
    if (QIcon::hasThemeIcon(kIconName)) {
        setWindowIcon(QIcon::fromTheme(kIconName));
    }
}

void CSimpleDlg::ApplyDialogLook() {
    // Set on the dialog itself, the colours reach every control in it whatever palettes the
    // desktop gives single widget classes.
    setPalette(ProgramPalette());
    setAutoFillBackground(true);
}

QFont CSimpleDlg::DialogFont() {
    QFont dialogFont = QApplication::font();
    // A desktop that sets its font (Plasma's general font, a GTK theme's) gives its size with
    // it, and people who need large text set it there; the toolkit's own default font carries
    // no size of its own, and then the templates' 9 points hold.
    if ((dialogFont.resolveMask() & QFont::SizeResolved) == 0) {
        dialogFont.setPointSize(kTemplatePointSize);
    }
    return dialogFont;
}

QPoint CSimpleDlg::DialogBaseUnits() const {
    const QFontMetrics metrics(font());
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect CSimpleDlg::MapDialogRect(int x, int y, int cx, int cy) const {
    return MapWithBaseUnits(DialogBaseUnits(), x, y, cx, cy);
}

QRect CSimpleDlg::MapWithBaseUnits(QPoint base, int x, int y, int cx, int cy) {
    return {MulDiv(x, base.x(), 4), MulDiv(y, base.y(), 8), MulDiv(cx, base.x(), 4),
            MulDiv(cy, base.y(), 8)};
}

QString CSimpleDlg::TemplateText(const char* text) const {
    if (m_pTemplate == nullptr || text == nullptr || *text == '\0') {
        return QString::fromUtf8(text);
    }
    return QCoreApplication::translate(m_pTemplate->textContext, text);
}

QWidget* CSimpleDlg::CreateControl(const ControlTemplate& control, QWidget* parent) {
    const QString text = TemplateText(control.text);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    }
    case ControlKind::GroupBox:
        return new TemplateGroupBox(text, parent);
    case ControlKind::Static: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(StaticAlignment(control.style));
        label->setWordWrap((control.style & kWordWrap) != 0);
        return label;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setPixmap(windowIcon().pixmap(32, 32));
        return label;
    }
    case ControlKind::Edit: {
        if (control.style & kMultiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setLayoutDirection(Qt::LeftToRight);
            // Each line's direction would otherwise follow its first letter, and a line that
            // starts with an Arabic or Hebrew label would show its binary groups in reverse.
            QTextOption option = edit->document()->defaultTextOption();
            option.setTextDirection(Qt::LeftToRight);
            edit->document()->setDefaultTextOption(option);
            edit->setReadOnly((control.style & kReadOnly) != 0);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setHorizontalScrollBarPolicy((control.style & kHScroll) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAsNeeded);
            edit->setVerticalScrollBarPolicy((control.style & kVScroll) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
            if (control.style & kReadOnly) {
                PaintReadOnlyGrey(edit);
            }
            return edit;
        }
        QLineEdit* edit = (control.style & kReadOnly) != 0
                              ? static_cast<QLineEdit*>(new ReadOnlyLineEdit(parent))
                              : new QLineEdit(parent);
        // Expressions and numbers read left to right in every language.
        edit->setLayoutDirection(Qt::LeftToRight);
        if (control.style & kReadOnly) {
            PaintReadOnlyGrey(edit);
        }
        return edit;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->lineEdit()->setLayoutDirection(Qt::LeftToRight);
        return combo;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    }
    return nullptr;
}

void CSimpleDlg::BuildControls() {
    m_pClient = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pClient);
    if (m_pTemplate == nullptr) {
        return;
    }

    // Every control exists before the first one is measured: creating them needs no font, so
    // the font can still be loading elsewhere meanwhile.
    std::vector<std::pair<const ControlTemplate*, QWidget*>> created;
    created.reserve(m_pTemplate->controls.size());
    for (const ControlTemplate& control : m_pTemplate->controls) {
        QWidget* widget = CreateControl(control, m_pClient);
        if (widget == nullptr) {
            continue;
        }
        if (control.id != IDC_STATIC) {
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            widget->setProperty("controlId", control.id);
        }
        widget->setProperty(kTemplateRowProperty,
                            static_cast<int>(&control - m_pTemplate->controls.data()));
        created.emplace_back(&control, widget);
    }

    // The font is measured once for the whole template.
    const QPoint base = DialogBaseUnits();
    m_pClient->setFixedSize(MapWithBaseUnits(base, 0, 0, m_pTemplate->cx, m_pTemplate->cy).size());
    QWidget* previousTabStop = nullptr;
    for (const auto& [pControl, widget] : created) {
        const ControlTemplate& control = *pControl;
        QRect rect = MapWithBaseUnits(base, control.x, control.y, control.cx, control.cy);
        // A combo box's template height includes its drop-down list; the box itself is as tall
        // as its font needs.
        if (control.kind == ControlKind::ComboBox) {
            rect.setHeight(widget->sizeHint().height());
        }
        if (control.kind == ControlKind::Icon) {
            rect.setSize(QSize(32, 32));
        }
        widget->setGeometry(rect);
        if (control.kind == ControlKind::GroupBox) {
            // A group box only frames its neighbours; it must not cover them.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->setFocusPolicy(Qt::NoFocus);
            widget->lower();
        } else if ((control.style & kTabStop) || control.kind == ControlKind::RadioButton) {
            // A group of radio buttons is one stop, at its checked button (KeepRadioTabStops).
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop != nullptr) {
                setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        } else if (control.kind != ControlKind::Static && control.kind != ControlKind::Icon) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        if (control.style & kHidden) {
            widget->hide();
        }
    }

    NameBoxesByTheirLabels(created);
    GroupRadioButtons(created);
    m_controls = std::move(created);

    if (auto* ok = GetDlgItemAs<QPushButton>(IDOK)) {
        connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    }
    if (auto* cancel = GetDlgItemAs<QPushButton>(IDCANCEL)) {
        connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    }
}

void CSimpleDlg::NameBoxesByTheirLabels(
    const std::vector<std::pair<const ControlTemplate*, QWidget*>>& created) {
    const auto frames = [](const ControlTemplate& group, const ControlTemplate& control) {
        return control.x >= group.x && control.y >= group.y &&
               control.x + control.cx <= group.x + group.cx && control.y < group.y + group.cy;
    };
    for (std::size_t at = 0; at < created.size(); ++at) {
        const auto [control, widget] = created[at];
        if (control->kind != ControlKind::Edit && control->kind != ControlKind::ComboBox) {
            continue;
        }
        auto* combo = qobject_cast<QComboBox*>(widget);
        // A box's label is the static text just before it in the template; as the label's buddy
        // the box is named by whatever the label says at the time.
        auto* label = at > 0 && created[at - 1].first->kind == ControlKind::Static
                          ? qobject_cast<QLabel*>(created[at - 1].second)
                          : nullptr;
        if (label != nullptr) {
            label->setBuddy(widget);
            if (combo != nullptr && combo->lineEdit() != nullptr) {
                combo->lineEdit()->setAccessibleName(label->text());
            }
            continue;
        }
        // Otherwise the group box that frames it names it; a title does not change.
        for (const auto& [other, otherWidget] : created) {
            auto* group = qobject_cast<QGroupBox*>(otherWidget);
            if (group != nullptr && other->kind == ControlKind::GroupBox &&
                frames(*other, *control)) {
                const QString title = group->title();
                widget->setAccessibleName(title);
                if (combo != nullptr && combo->lineEdit() != nullptr) {
                    combo->lineEdit()->setAccessibleName(title);
                }
                break;
            }
        }
    }
}

void CSimpleDlg::GroupRadioButtons(
    const std::vector<std::pair<const ControlTemplate*, QWidget*>>& created) {
    for (const auto& [control, widget] : created) {
        auto* radio = qobject_cast<QRadioButton*>(widget);
        if (radio == nullptr) {
            continue;
        }
        // A radio button framed by a group box becomes its child, so a screen reader names the
        // group with the button; the box then takes the clicks on its buttons.
        for (const auto& [other, otherWidget] : created) {
            if (other->kind == ControlKind::GroupBox &&
                otherWidget->geometry().contains(radio->geometry())) {
                const QRect place = radio->geometry().translated(-otherWidget->pos());
                const bool hidden = radio->isHidden();
                radio->setParent(otherWidget);
                radio->setGeometry(place);
                radio->setHidden(hidden);
                otherWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
                break;
            }
        }
        connect(radio, &QRadioButton::toggled, this, [this, radio] { KeepRadioTabStops(radio); });
        radio->installEventFilter(this);
        KeepRadioTabStops(radio);
    }
}

bool CSimpleDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* radio = qobject_cast<QRadioButton*>(watched);
    if (radio == nullptr || event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    // The arrow keys choose the next or the previous button of the group in its order, and
    // come round at its ends, whatever the buttons' places.
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
            step = 1;
        } else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
            step = -1;
        }
    }
    const QList<QRadioButton*> group =
        radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    if (step == 0 || group.size() < 2) {
        return QDialog::eventFilter(watched, event);
    }
    const auto count = group.size();
    qsizetype at = group.indexOf(radio);
    for (qsizetype tries = 1; tries < count; ++tries) {
        at = (at + step + count) % count;
        QRadioButton* next = group[at];
        if (next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click();
            break;
        }
    }
    return true;
}

void CSimpleDlg::KeepRadioTabStops(QWidget* radio) {
    // Tab reaches a group of radio buttons at its checked one, or at its first while none is
    // checked; the arrow keys move the choice within the group.
    const QList<QRadioButton*> group =
        radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto checked = std::find_if(group.begin(), group.end(),
                                      [](const QRadioButton* r) { return r->isChecked(); });
    const QRadioButton* stop = checked != group.end() ? *checked : group.value(0);
    for (QRadioButton* member : group) {
        member->setFocusPolicy(member == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QWidget* CSimpleDlg::GetDlgItem(int id) const {
    if (m_pClient == nullptr) {
        return nullptr;
    }
    // Radio buttons sit in their group box, so the search goes below the client area.
    return m_pClient->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
}

bool CSimpleDlg::Create() {
    if (m_bCreated) {
        return true;
    }
    m_bCreated = true;
    BuildControls();
    const bool initialised = OnInitDialog();
    // After OnInitDialog, which fills in texts of its own.
    MakeRoomAndMirror();
    return initialised;
}

void CSimpleDlg::MakeRoomAndMirror() {
    if (m_pClient == nullptr || m_controls.empty()) {
        return;
    }
    std::vector<RoomItem> items;
    items.reserve(m_controls.size());
    for (const auto& [control, widget] : m_controls) {
        items.push_back(RoomItem{QRect(widget->mapTo(m_pClient, QPoint(0, 0)), widget->size()),
                                 RoomKind(control->kind), NeededWidth(*control, *widget)});
    }
    const RoomLayout layout =
        MakeRoomForTexts(items, m_pClient->width(), MapDialogRect(0, 0, 7, 0).width());
    const int width = layout.clientWidth;
    if (width != m_pClient->width()) {
        m_pClient->setFixedWidth(width);
    }
    // Right to left, the dialog is its mirror image, as a layout mirrors it: the first control
    // of a row stands at the right. The client's own children first, so that a control inside a
    // group box is placed in its box's final place.
    const bool mirrored = isRightToLeft();
    for (const bool inner : {false, true}) {
        for (std::size_t at = 0; at < m_controls.size(); ++at) {
            QWidget* widget = m_controls[at].second;
            if ((widget->parentWidget() != m_pClient) != inner) {
                continue;
            }
            QRect place = layout.rects[at];
            if (mirrored) {
                place.moveLeft(width - place.x() - place.width());
            }
            if (inner) {
                place.translate(-widget->parentWidget()->mapTo(m_pClient, QPoint(0, 0)));
            }
            if (widget->geometry() != place) {
                widget->setGeometry(place);
            }
        }
    }
}

int CSimpleDlg::DoModal() {
    Create();
    // A dialog opened from another one is owned by it, so it shows centred over it; the first
    // dialog is centred on the screen.
    QWidget* owner = parentWidget();
    if (owner == nullptr) {
        owner = QApplication::activeModalWidget();
        if (owner == nullptr || owner == this) {
            owner = QApplication::activeWindow();
        }
        if (owner == this) {
            owner = nullptr;
        }
        if (owner != nullptr) {
            setParent(owner, windowFlags());
        }
    }
    CentreWindowByFrame(this, owner != nullptr ? owner->window() : nullptr);
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSimpleDlg::UpdateData(bool saveAndValidate) {
    DoDataExchange(saveAndValidate);
}

void CSimpleDlg::DoDataExchange(bool /*saveAndValidate*/) {}

bool CSimpleDlg::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CSimpleDlg::OnOK() {
    UpdateData(true);
    accept();
}

void CSimpleDlg::OnCancel() {
    QDialog::reject();
}

void CSimpleDlg::reject() {
    OnCancel();
}
