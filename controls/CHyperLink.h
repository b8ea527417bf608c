// A static text of a dialog turned into a web link: drawn in link colours with an underlined
// font, a pointing hand over it, the address as its tooltip, the hover colour while the mouse is
// over it, and a click that opens the address in the browser and marks the link visited. Tab
// reaches it, and Space or Enter opens it then.
//
// The control is made for a template's static text and then attached (PreSubclassWindow) when
// the dialog binds it; the accessors that change the look act at once on an attached control and
// only store their value before.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class CHyperLink : public QLabel {
    Q_OBJECT

public:
    // Opens an address with a show command; above 32 means the browser has it, 32 or less is the
    // launch error code.
    using Launcher = std::function<int(const std::string& address, int showCommand)>;

    static constexpr QRgb kDisabledColor = 0x808080;
    // The room between the text and the control's edges, where the focus frame is drawn.
    static constexpr int kFocusMarginX = 2;
    static constexpr int kFocusMarginY = 1;

    explicit CHyperLink(QWidget* parent = nullptr);
    ~CHyperLink() override;

    // The subclassing steps, run once when the dialog binds the control: address and text from
    // each other, the underlined link font, the fit to the text, the hand cursor, the tooltip.
    void PreSubclassWindow();
    bool IsAttached() const { return m_bAttached; }

    void SetLinkUrl(const QString& address);
    QString GetLinkUrl() const { return m_strUrl; }

    // An invalid hover colour (QColor()) stands for the system highlight colour at the call.
    void SetLinkColors(const QColor& normal, const QColor& visited, const QColor& hover);
    QColor GetNormalColor() const { return m_crNormal; }
    QColor GetVisitedColor() const { return m_crVisited; }
    QColor GetHoverColor() const { return m_crHover; }

    void MarkVisited(bool visited = true);
    bool IsVisited() const { return m_bVisited; }

    // Without a cursor, the platform's pointing hand is taken.
    void SetHandCursor(std::optional<QCursor> cursor = std::nullopt);
    std::optional<QCursor> GetHandCursor() const { return m_handCursor; }

    void SetUnderlined(bool underlined = true);
    bool IsUnderlined() const { return m_bUnderline; }

    void SetFitToText(bool fit = true);
    bool IsFitToText() const { return m_bFitToText; }

    // Shrinks (or grows) the control to its text and the focus frame's margins as its alignment
    // says; nothing before the control is attached or with fit-to-text off.
    void FitWindowToText();

    // The colour the text is drawn in: disabled grey before the hover colour before the visited
    // colour before the normal one.
    QColor TextColor(bool hovered) const;

    // The opening of the address; OpenUrl unless replaced (tests put a stand-in here).
    void SetLauncher(Launcher launcher);

    // The full text of the message shown when opening fails with a launch code.
    static std::string OpenErrorMessage(int launchCode);

    // Alignment of a template's static style bits: centre or right, and centred vertically.
    static Qt::Alignment AlignmentFromStyle(unsigned templateStyle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    virtual void OnLinkClicked();
    virtual void ShowOpenError(int launchCode);

private:
    // A screen reader's press opens the link as a click does.
    friend class HyperLinkAccessible;

    void BuildLinkFont();
    void LoadHandCursor();
    void OnSetCursor();

    QColor m_crNormal{0, 0, 238};
    QColor m_crVisited{85, 26, 139};
    QColor m_crHover;
    bool m_bVisited = false;
    bool m_bUnderline = true;
    bool m_bFitToText = true;
    QString m_strUrl;
    QFont m_linkFont;
    std::optional<QCursor> m_handCursor;
    Launcher m_launcher;
    bool m_bAttached = false;
};
