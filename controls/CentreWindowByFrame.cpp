#include "controls/CentreWindowByFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QRect WorkArea(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect OwnerFrame(const QWidget* owner) {
    if (owner == nullptr) {
        return {};
    }
    const QWindow* handle = owner->windowHandle();
    return handle != nullptr ? handle->frameGeometry() : owner->frameGeometry();
}

QMargins OwnerMargins(const QWidget* owner) {
    const QWindow* handle = owner != nullptr ? owner->windowHandle() : nullptr;
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Keeps placing the window by its frame until it has been mapped and placed by the frame the
// window system gave it; then it goes.
class FramePlacement : public QObject {
public:
    FramePlacement(QWidget* window, QWidget* owner)
        : QObject(window), m_window(window), m_owner(owner) {}

    void PlaceByEstimate() {
        // Until it is framed, the window is expected to get a frame like its owner's.
        const QSize frame = m_window->size().grownBy(OwnerMargins(m_owner));
        m_window->move(CentredFramePosition(frame, OwnerFrame(m_owner), WorkArea(m_owner)));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show && !m_watchingHandle) {
            // The window system's window exists once the window shows, before it maps.
            if (QWindow* handle = m_window->windowHandle()) {
                handle->installEventFilter(this);
                m_watchingHandle = true;
            }
        } else if (watched == m_window && event->type() == QEvent::Resize && !m_mapped) {
            // A box that lays itself out as it shows changes its size before it maps.
            PlaceByEstimate();
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose &&
                   m_window->windowHandle()->isExposed() && !m_mapped) {
            m_mapped = true;
            PlaceByFrame();
            deleteLater();
        }
        return false;
    }

private:
    void PlaceByFrame() {
        // The window's own frame margins are asked afresh: the widget's copy of them can date
        // from before the window manager framed the window.
        QWindow* handle = m_window->windowHandle();
        const QMargins margins = handle->frameMargins();
        const QRect frame = handle->geometry().marginsAdded(margins);
        const QPoint wanted =
            CentredFramePosition(frame.size(), OwnerFrame(m_owner), WorkArea(m_owner));
        if (wanted != frame.topLeft()) {
            handle->setPosition(wanted + QPoint(margins.left(), margins.top()));
        }
    }

    QWidget* m_window;
    QPointer<QWidget> m_owner;
    bool m_watchingHandle = false;
    bool m_mapped = false;
};

// The start, along one axis, of a span of length centred over the owner's span, then moved
// into the area's span as far as it fits.
int CentredStart(int length, int ownerStart, int ownerLength, int areaStart, int areaLength) {
    int start = ownerStart + (ownerLength - length) / 2;
    if (areaLength > 0) {
        start = std::min(start, areaStart + areaLength - length);
        start = std::max(start, areaStart);
    }
    return start;
}

} // namespace

QPoint CentredFramePosition(QSize frameSize, const QRect& ownerFrame, const QRect& workArea) {
    const QRect over = ownerFrame.isEmpty() ? workArea : ownerFrame;
    return {CentredStart(frameSize.width(), over.left(), over.width(), workArea.left(),
                         workArea.width()),
            CentredStart(frameSize.height(), over.top(), over.height(), workArea.top(),
                         workArea.height())};
}

void CentreWindowByFrame(QWidget* window, QWidget* owner) {
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    auto* placement = new FramePlacement(window, owner);
    placement->PlaceByEstimate();
    window->installEventFilter(placement);
}
