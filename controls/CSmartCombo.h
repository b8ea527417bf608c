// The expression box: an editable drop-down box that completes the typed text from the
// expression history, selecting the added tail, and paints itself flat (a one-pixel rounded frame
// and an image for its drop-down button) instead of the style's 3-D look.
#pragma once

#include "services/HistoryBrowser.h"

#include <QComboBox>
#include <QPixmap>
#include <QRgb>

class CSmartCombo : public QComboBox {
    Q_OBJECT

public:
    static constexpr QRgb kFrameColor = qRgb(120, 160, 180);
    // The drop-down button image: drawn this far from the right and the top edge.
    static constexpr int kButtonMargin = 2;

    explicit CSmartCombo(QWidget* parent = nullptr);
    ~CSmartCombo() override;

    // The live history the completion reads, owned by the main window; null completes nothing.
    void SetHistory(const HistoryList* history) { m_pHistory = history; }

    // Ends browsing the history with Up and Down: the history changed, or a calculation ran.
    void ResetBrowsing() { m_browser.Reset(); }

    // The selection start seen at the previous user edit.
    unsigned LastSelStart() const { return m_nLastSelStart; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

signals:
    // The drop-down list is about to open, before it is filled in and laid out.
    void PopupAboutToShow();
    // Shift+Delete on the entry at index of the open drop-down list.
    void HistoryEntryDeleteRequested(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the drop-down button is (its image and the margin beside it) and where the edit
    // field goes, clear of the frame and the button.
    QRect ButtonRect() const;
    QRect EditFieldRect() const;
    // Runs after each user edit of the text (typing, deleting, pasting), not after the program
    // sets the text.
    void OnEditChange();

    const HistoryList* m_pHistory = nullptr;
    HistoryBrowser m_browser;
    bool m_bCompleting = false;
    unsigned m_nLastSelStart = 0;
    QPixmap m_buttonImage;
};
