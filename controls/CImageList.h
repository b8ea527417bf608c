// A list of equally sized images cut from one strip bitmap, drawn by index. Like the platform's
// image lists it can be destroyed while its object lives on: a destroyed list holds no images and
// draws nothing, and destroying it again does nothing.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

inline constexpr unsigned ILC_MASK = 0x1;
inline constexpr unsigned ILC_COLOR24 = 0x18;
inline constexpr unsigned ILD_NORMAL = 0x0;
inline constexpr unsigned ILD_TRANSPARENT = 0x1;

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() = default;

    // Makes an empty list of cx x cy images. The colour flags, the initial room and the growth
    // step are accepted for the platform's sake; the list grows as images are added. False for a
    // size that is not positive or when the list already exists.
    bool Create(int cx, int cy, unsigned nFlags, int nInitial, int nGrow);
    // Cuts bitmap into as many whole images as fit side by side and appends them; the index of
    // the first one, or -1 when the list does not exist or the bitmap holds no whole image.
    int Add(const QPixmap& bitmap);
    // Destroys the images; false when there was no list to destroy.
    bool DeleteImageList();

    bool IsCreated() const { return m_bCreated; }
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // The rectangle of image nImage within the strip the list holds; false for no such image.
    bool GetImageInfo(int nImage, QRect& rcImage) const;
    // Paints image nImage with its top-left corner at pt. The images carry no mask, so they are
    // opaque whatever the style. False for no such image.
    bool Draw(QPainter& dc, int nImage, QPoint pt, unsigned nStyle) const;

private:
    bool m_bCreated = false;
    QSize m_sizeImage;
    std::vector<QPixmap> m_images;
};
