// The base of every dialog of the program: it builds the dialog's controls from its template
// (dialog units turned into pixels from the dialog font), gives the dialog the program icon and
// the flat light-grey background, and runs it modally. Derived dialogs bind their members in
// DoDataExchange and set themselves up in OnInitDialog, as the template-driven dialogs they are.
#pragma once

#include "controls/ProgramPalette.h"
#include "resources/DialogTemplate.h"

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>

#include <utility>
#include <vector>

class QWidget;

class CSimpleDlg : public QDialog {
    Q_OBJECT

public:
    // When a dialog takes the program icon from the desktop's icon theme, which may draw the
    // program its own way. Reading the theme costs several milliseconds the first time, so the
    // first window shows the icon compiled in and turns to the theme's once it has drawn itself.
    enum class IconLookup { AtOnce, AfterFirstPaint };

    explicit CSimpleDlg(int templateId, QWidget* parent = nullptr,
                        IconLookup iconLookup = IconLookup::AtOnce);

    // Builds the controls and runs DoDataExchange and OnInitDialog once; DoModal calls it, and
    // tests call it to look at a dialog without running its loop.
    bool Create();
    // Runs the dialog modally; IDOK or IDCANCEL.
    int DoModal();

    QWidget* GetDlgItem(int id) const;
    template <typename Widget> Widget* GetDlgItemAs(int id) const {
        return qobject_cast<Widget*>(GetDlgItem(id));
    }

    // Exchanges member values with the controls (towards them when saveAndValidate is false).
    void UpdateData(bool saveAndValidate);

    // Dialog units to pixels with the dialog's font, as a template's layout is computed.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;
    QPoint DialogBaseUnits() const;
    // The point size the templates are laid out for.
    static constexpr int kTemplatePointSize = 9;
    // The font every dialog shows its texts in: the desktop's font, at its size when the desktop
    // sets one and at 9 points otherwise. The layout follows it, as dialog units do.
    static QFont DialogFont();

    // The widget the controls sit on; a menu bar, when there is one, sits above it.
    QWidget* ClientArea() const { return m_pClient; }

    // The index of the template row a control was made from, kept on the control.
    static constexpr const char* kTemplateRowProperty = "templateRow";

    static constexpr int kBackground = static_cast<int>(kDialogBackground & 0xFFFFFF);

    void reject() override;

protected:
    virtual void DoDataExchange(bool saveAndValidate);
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Makes the control of a template row; a derived dialog returns its own control class for the
    // ids it subclasses and leaves the rest to the base.
    virtual QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

    const DialogTemplate* Template() const { return m_pTemplate; }
    // A text of the template as the installed catalogues give it in the user's language; as
    // written when none has it.
    QString TemplateText(const char* text) const;

    bool event(QEvent* event) override;
    // The arrow keys on a radio button move the choice within its group.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QRect MapWithBaseUnits(QPoint base, int x, int y, int cx, int cy);
    void BuildControls();
    // Gives each edit and combo box, which show no text of their own, the name a screen reader
    // announces: from its label, or from the group box around it.
    void
    NameBoxesByTheirLabels(const std::vector<std::pair<const ControlTemplate*, QWidget*>>& created);
    // Puts radio buttons into the group boxes that frame them, and keeps each group one Tab stop.
    void GroupRadioButtons(const std::vector<std::pair<const ControlTemplate*, QWidget*>>& created);
    void KeepRadioTabStops(QWidget* radio);
    // Gives a translated text that is wider than its control the room it needs, and mirrors the
    // dialog when it is laid out right to left.
    void MakeRoomAndMirror();
    void ApplyDialogLook();
    void FollowIconTheme();

    const DialogTemplate* m_pTemplate;
    QWidget* m_pClient = nullptr;
    // The controls as made from the template's rows, in its order; the dialog owns them.
    std::vector<std::pair<const ControlTemplate*, QWidget*>> m_controls;
    bool m_bCreated = false;
    bool m_bIconThemePending;
};
