/*
 * Cuts strip bitmaps into separate pixmaps of one size and draws them by index. Create fixes that
 * size and must come before Add; after DeleteImageList, Create may set another.
 */
#include "controls/CImageList.h"

#include <QPainter>

bool CImageList::Create(int cx, int cy, unsigned /*nFlags*/, int /*nInitial*/, int /*nGrow*/) {
    if (m_bCreated || cx <= 0 || cy <= 0) {
        return false;
    }
    m_bCreated = true;
    m_sizeImage = QSize(cx, cy);
    return true;
}

int CImageList::Add(const QPixmap& bitmap) {
    if (!m_bCreated || bitmap.isNull() || bitmap.height() < m_sizeImage.height()) {
        return -1;
    }
    // Create's size check keeps this divisor above zero. A strip 50 wide with images 16 wide gives
    // 3, and the last 2 columns are dropped.
    const int count = bitmap.width() / m_sizeImage.width();
    if (count == 0) {
        return -1;
    }
    const int first = GetImageCount();
    for (int i = 0; i < count; ++i) {
        m_images.push_back(bitmap.copy(QRect(QPoint(i * m_sizeImage.width(), 0), m_sizeImage)));
    }
    return first;
}

bool CImageList::DeleteImageList() {
    if (!m_bCreated) {
        return false;
    }
    m_bCreated = false;
    m_images.clear();
    m_sizeImage = QSize();
    return true;
}

bool CImageList::GetImageInfo(int nImage, QRect& rcImage) const {
    if (nImage < 0 || nImage >= GetImageCount()) {
        return false;
    }
    // Computed as if all added strips were one: at width 16, image 2 starts at x = 32.
    rcImage = QRect(QPoint(nImage * m_sizeImage.width(), 0), m_sizeImage);
    return true;
}

bool CImageList::Draw(QPainter& dc, int nImage, QPoint pt, unsigned /*nStyle*/) const {
    if (nImage < 0 || nImage >= GetImageCount()) {
        return false;
    }
    dc.drawPixmap(pt, m_images[static_cast<std::size_t>(nImage)]);
    return true;
}
