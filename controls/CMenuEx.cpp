#include "controls/CMenuEx.h"

#include "controls/CMenuExStyle.h"
#include "controls/MenuPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

constexpr std::uint32_t kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED;
const QColor kSeparatorColor(197, 194, 184);
// The two tones of embossed text: a light copy one pixel down and right, the grey text over it.
const QColor kEmbossLight(255, 255, 255);
const QColor kEmbossShadow(128, 128, 128);
const QString kCheckMark = QStringLiteral("\u221A");
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs;

// The window the application runs in: the active one, else the first dialog or main window.
QWidget* ApplicationMainWindow() {
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<QDialog*>(active) != nullptr ||
        qobject_cast<QMainWindow*>(active) != nullptr) {
        return active;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(widget) != nullptr ||
            qobject_cast<QMainWindow*>(widget) != nullptr) {
            return widget;
        }
    }
    return nullptr;
}

// Texts are measured, and popups drawn, with the main window's font, or the menu font when
// the application has no window yet.
QFont MenuTextFont() {
    const QWidget* window = ApplicationMainWindow();
    return window != nullptr ? window->font() : QApplication::font("QMenu");
}

// The width of a whole text, its "&" and any tab counted as characters: an entry's measured
// width, taken once when the entry is made.
int MeasureTextWidth(const QString& text) {
    return QFontMetrics(MenuTextFont()).horizontalAdvance(text);
}

// A part of an item, placed as drawn left to right; in a right-to-left menu its mirror image
// within the item, so the image strip stands at the right and the text ends left of it.
QRect InItem(const QPainter& dc, const QRect& rcItem, const QRect& part) {
    if (dc.layoutDirection() != Qt::RightToLeft) {
        return part;
    }
    const int offset = part.left() - rcItem.left();
    return {rcItem.left() + rcItem.width() - offset - part.width(), part.top(), part.width(),
            part.height()};
}

void DrawEmbossedText(QPainter& dc, const QRect& rect, int flags, const QString& text) {
    dc.setPen(kEmbossLight);
    dc.drawText(rect.translated(1, 1), flags, text);
    dc.setPen(kEmbossShadow);
    dc.drawText(rect, flags, text);
}

// A 1-pixel frame around a solid fill, the whole of rect covered.
void DrawFramedBox(QPainter& dc, const QRect& rect, QColor frame, QColor fill) {
    dc.fillRect(rect, frame);
    dc.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

QColor MenuTextColor() {
    return QApplication::palette("QMenu").color(QPalette::WindowText);
}

} // namespace

CMenuEx::CMenuEx() : m_crSelText(MenuTextColor()), m_crText(MenuTextColor()) {}

CMenuEx::~CMenuEx() {
    DestroyMenu();
}

bool CMenuEx::LoadMenu(std::uint32_t nIDResource) {
    std::unique_ptr<QMenuBar> source = MenuPlatform::LoadMenu(nIDResource);
    if (source == nullptr) {
        return false;
    }
    return LoadMenu(source.release());
}

bool CMenuEx::LoadMenu(QWidget* pMenu) {
    if (pMenu == nullptr || pMenu == m_pMenu) {
        return false;
    }
    // Tracked rather than owned: a source inside this menu's own tree goes with DestroyMenu.
    const QPointer<QWidget> source(pMenu);
    if (m_pMenu != nullptr) {
        DestroyMenu();
    }
    CreateHandle();
    const bool copied = CopyMenuItems(source.data());
    delete source.data();
    return copied;
}

void CMenuEx::CreateHandle() {
    if (!m_bPopup) {
        m_pMenu = MenuPlatform::CreateMenu().release();
        return;
    }
    std::unique_ptr<QMenu> popup = MenuPlatform::CreatePopupMenu();
    if (m_pStyle == nullptr) {
        m_pStyle = std::make_unique<CMenuExStyle>(*this);
    }
    popup->setStyle(m_pStyle.get());
    popup->setFont(MenuTextFont());
    // The popup is the connection's context, so the connection ends with it.
    QObject::connect(popup.get(), &QMenu::aboutToShow, popup.get(), [this] { SyncMenuItems(); });
    m_pMenu = popup.release();
}

bool CMenuEx::CopyMenuItems(QWidget* pSource) {
    int position = 0;
    while (position < MenuPlatform::GetMenuItemCount(pSource)) {
        const int countBefore = MenuPlatform::GetMenuItemCount(pSource);
        const std::uint32_t id = MenuPlatform::GetMenuItemID(pSource, position);
        const std::uint32_t state = MenuPlatform::GetMenuState(pSource, position);
        const QString text = MenuPlatform::GetMenuString(pSource, position);
        bool appended = false;
        if (id == 0) {
            appended = AppendMenu(MF_SEPARATOR);
        } else if (id == MenuPlatform::kSubMenuId) {
            appended = AppendMenu((state & 0xFF) | MF_POPUP,
                                  MenuPlatform::GetSubMenu(pSource, position), text);
        } else {
            appended = AppendMenu(state & kStateBits, id, text);
        }
        if (!appended) {
            return false;
        }
        // A sub-menu moves into the copy and so leaves the source; the next item then takes
        // its place.
        if (MenuPlatform::GetMenuItemCount(pSource) == countBefore) {
            ++position;
        }
    }
    return true;
}

bool CMenuEx::AppendMenu(std::uint32_t nFlags, std::uint32_t nIDNewItem, const QString& strText) {
    return InsertMenu(GetItemCount(), nFlags | MF_BYPOSITION, nIDNewItem, strText);
}

bool CMenuEx::AppendMenu(std::uint32_t nFlags, QMenu* pPopup, const QString& strText) {
    return InsertMenu(GetItemCount(), nFlags | MF_BYPOSITION, pPopup, strText);
}

std::unique_ptr<tagMENUITEM> CMenuEx::NewSeparatorEntry() const {
    auto entry = std::make_unique<tagMENUITEM>();
    entry->sizeItem = QSize(0, m_nSeparatorHeight);
    return entry;
}

std::unique_ptr<tagMENUITEM> CMenuEx::NewCommandEntry(std::uint32_t nID,
                                                      const QString& strText) const {
    auto entry = std::make_unique<tagMENUITEM>();
    entry->strText = strText;
    entry->nID = nID;
    entry->sizeItem = QSize(MeasureTextWidth(strText) + 10, 2);
    entry->pImageList = m_pImageList;
    entry->pDisabledImageList = m_pDisabledImageList;
    entry->pHotImageList = m_pHotImageList;
    return entry;
}

std::unique_ptr<tagMENUITEM> CMenuEx::NewSubMenuEntry(QMenu* pPopup, const QString& strText) const {
    auto entry = NewCommandEntry(MenuPlatform::kSubMenuId, strText);
    entry->sizeItem.rwidth() += 15;
    entry->bPopup = true;
    entry->pSubMenu = std::make_unique<CMenuEx>();
    entry->pSubMenu->m_bPopup = true;
    entry->pSubMenu->LoadMenu(pPopup);
    return entry;
}

bool CMenuEx::InsertMenu(int nPosition, std::uint32_t nFlags, std::uint32_t nIDNewItem,
                         const QString& strText) {
    if ((nFlags & MF_BYPOSITION) == 0 || (nFlags & MF_POPUP) != 0) {
        return false;
    }
    const bool separator = (nFlags & MF_SEPARATOR) != 0;
    std::unique_ptr<tagMENUITEM> entry =
        separator ? NewSeparatorEntry() : NewCommandEntry(nIDNewItem, strText);
    QWidget* menu = m_pMenu.data();
    // The item lands at nPosition or, past the end, last; that is the item to convert.
    const int position =
        std::clamp(nPosition, 0, std::max(0, MenuPlatform::GetMenuItemCount(menu)));
    bool done = MenuPlatform::InsertMenu(menu, position, nFlags & ~MF_OWNERDRAW, entry->nID,
                                         nullptr, entry->strText);
    if (done && m_bPopup) {
        // The item keeps the state it was given, so a grayed or checked command stays so.
        const std::uint32_t flags = separator ? MF_SEPARATOR : (nFlags & kStateBits);
        done = MenuPlatform::ModifyMenu(menu, position, flags | MF_BYPOSITION | MF_OWNERDRAW,
                                        entry->nID, {}, entry.get());
    }
    if (!done) {
        return false;
    }
    m_items.insert(m_items.begin() + std::min(position, GetItemCount()), std::move(entry));
    return true;
}

bool CMenuEx::InsertMenu(int nPosition, std::uint32_t nFlags, QMenu* pPopup,
                         const QString& strText) {
    if ((nFlags & MF_BYPOSITION) == 0 || pPopup == nullptr) {
        return false;
    }
    // The popup is taken over from here on, even when its item cannot be inserted.
    std::unique_ptr<tagMENUITEM> entry = NewSubMenuEntry(pPopup, strText);
    QWidget* menu = m_pMenu.data();
    const int position =
        std::clamp(nPosition, 0, std::max(0, MenuPlatform::GetMenuItemCount(menu)));
    const std::uint32_t flags = (nFlags & ~(MF_OWNERDRAW | MF_SEPARATOR)) | MF_POPUP;
    auto* subMenu = qobject_cast<QMenu*>(entry->pSubMenu->GetSafeHmenu());
    bool done = MenuPlatform::InsertMenu(menu, position, flags, 0, subMenu, strText);
    if (done && m_bPopup) {
        done = MenuPlatform::ModifyMenu(menu, position, flags | MF_BYPOSITION | MF_OWNERDRAW, 0, {},
                                        entry.get());
    }
    if (!done) {
        return false;
    }
    m_items.insert(m_items.begin() + std::min(position, GetItemCount()), std::move(entry));
    return true;
}

void CMenuEx::SyncMenuItems() {
    QWidget* menu = m_pMenu.data();
    if (!m_bPopup || menu == nullptr) {
        return;
    }
    for (int i = 0; i < MenuPlatform::GetMenuItemCount(menu); ++i) {
        const std::uint32_t id = MenuPlatform::GetMenuItemID(menu, i);
        const std::uint32_t state = MenuPlatform::GetMenuState(menu, i);
        const QString text = MenuPlatform::GetMenuString(menu, i);
        tagMENUITEM* e = GetItem(i);
        if (e == nullptr || e->nID != id) {
            std::unique_ptr<tagMENUITEM> entry;
            if (id == 0) {
                entry = NewSeparatorEntry();
                MenuPlatform::ModifyMenu(menu, i, MF_SEPARATOR | MF_BYPOSITION | MF_OWNERDRAW, 0,
                                         {}, entry.get());
            } else if (id == MenuPlatform::kSubMenuId) {
                // The new sub-menu object takes the item's sub-menu over, which removes the item;
                // its own sub-menu takes the place.
                entry = NewSubMenuEntry(MenuPlatform::GetSubMenu(menu, i), text);
                auto* subMenu = qobject_cast<QMenu*>(entry->pSubMenu->GetSafeHmenu());
                MenuPlatform::InsertMenu(menu, i,
                                         (state & 0xFF) | MF_POPUP | MF_BYPOSITION | MF_OWNERDRAW,
                                         0, subMenu, text, entry.get());
            } else {
                entry = NewCommandEntry(id, text);
                MenuPlatform::ModifyMenu(menu, i, state | MF_BYPOSITION | MF_OWNERDRAW, id, {},
                                         entry.get());
            }
            m_items.insert(m_items.begin() + i, std::move(entry));
        } else if (id != MenuPlatform::kSubMenuId &&
                   (text != e->strText || (state & MF_OWNERDRAW) == 0)) {
            // Relabelled, or turned back into a plain item: the entry takes the new text, and
            // its width with it, and the item is owner-drawn again.
            if (text != e->strText) {
                e->strText = text;
                e->sizeItem =
                    id == 0 ? QSize(0, m_nSeparatorHeight) : QSize(MeasureTextWidth(text) + 10, 2);
            }
            MenuPlatform::ModifyMenu(menu, i, state | MF_BYPOSITION | MF_OWNERDRAW, id, {}, e);
        }
    }
    const int count = std::max(0, MenuPlatform::GetMenuItemCount(menu));
    if (count < GetItemCount()) {
        m_items.erase(m_items.begin() + count, m_items.end());
    }
}

tagMENUITEM* CMenuEx::GetItem(int nPosition) const {
    if (nPosition < 0 || nPosition >= GetItemCount()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(nPosition)].get();
}

bool CMenuEx::DestroyMenu() {
    for (CImageList* list : {m_pImageList, m_pDisabledImageList, m_pHotImageList}) {
        if (list != nullptr) {
            list->DeleteImageList();
        }
    }
    // The lists are done with; forgetting them lets the owner drop the list objects once the
    // menu is destroyed, before the menu object itself goes.
    m_pImageList = m_pDisabledImageList = m_pHotImageList = nullptr;
    for (const std::unique_ptr<tagMENUITEM>& entry : m_items) {
        if (entry->pSubMenu != nullptr) {
            entry->pSubMenu->DestroyMenu();
        }
    }
    m_items.clear();
    if (m_pMenu == nullptr) {
        return false;
    }
    delete m_pMenu.data();
    return true;
}

template <typename Setter> void CMenuEx::ForEachSubMenu(Setter setter) {
    for (const std::unique_ptr<tagMENUITEM>& entry : m_items) {
        if (entry->pSubMenu != nullptr) {
            setter(*entry->pSubMenu);
        }
    }
}

void CMenuEx::SetTreeImageList(CImageList* CMenuEx::*menuList, CImageList* tagMENUITEM::*entryList,
                               CImageList* pImageList) {
    if (pImageList == nullptr) {
        return;
    }
    this->*menuList = pImageList;
    // The normal list sets the image size; another one only while neither other list is set.
    const auto unsetOrThis = [this, menuList](CImageList* CMenuEx::*list) {
        return list == menuList || this->*list == nullptr;
    };
    const bool takeSize =
        menuList == &CMenuEx::m_pImageList ||
        (unsetOrThis(&CMenuEx::m_pImageList) && unsetOrThis(&CMenuEx::m_pDisabledImageList) &&
         unsetOrThis(&CMenuEx::m_pHotImageList));
    if (QRect rcImage; takeSize && pImageList->GetImageInfo(0, rcImage)) {
        m_sizeImage = rcImage.size();
    }
    for (const std::unique_ptr<tagMENUITEM>& entry : m_items) {
        (*entry).*entryList = pImageList;
    }
    ForEachSubMenu([=](CMenuEx& sub) { sub.SetTreeImageList(menuList, entryList, pImageList); });
}

void CMenuEx::SetImageList(CImageList* pImageList) {
    SetTreeImageList(&CMenuEx::m_pImageList, &tagMENUITEM::pImageList, pImageList);
}

void CMenuEx::SetDisabledImageList(CImageList* pImageList) {
    SetTreeImageList(&CMenuEx::m_pDisabledImageList, &tagMENUITEM::pDisabledImageList, pImageList);
}

void CMenuEx::SetHotImageList(CImageList* pImageList) {
    SetTreeImageList(&CMenuEx::m_pHotImageList, &tagMENUITEM::pHotImageList, pImageList);
}

void CMenuEx::SetImageIds(std::span<const std::uint32_t> ids) {
    if (m_pImageList == nullptr && m_pDisabledImageList == nullptr && m_pHotImageList == nullptr) {
        return;
    }
    for (const std::unique_ptr<tagMENUITEM>& entry : m_items) {
        if (entry->bPopup) {
            if (entry->pSubMenu != nullptr) {
                entry->pSubMenu->SetImageIds(ids);
            }
            continue;
        }
        for (std::size_t j = 0; j < ids.size(); ++j) {
            if (entry->nID == ids[j]) {
                entry->nImage = static_cast<int>(j);
            }
        }
    }
}

void CMenuEx::MeasureMenuItem(MeasureItemRecord& record) {
    if (record.CtlType != ODT_MENU || record.itemData == nullptr) {
        return;
    }
    const tagMENUITEM& entry = *record.itemData;
    record.itemWidth = entry.sizeItem.width();
    record.itemHeight = entry.sizeItem.height();
    if (entry.nID == 0) {
        return;
    }
    const CImageList* list = entry.pImageList != nullptr           ? entry.pImageList
                             : entry.pDisabledImageList != nullptr ? entry.pDisabledImageList
                                                                   : entry.pHotImageList;
    // A list without images is taken as no list, so the item keeps room for an image.
    QRect rcImage(0, 0, 20, 20);
    if (list != nullptr && !list->GetImageInfo(0, rcImage)) {
        rcImage = QRect(0, 0, 20, 20);
    }
    record.itemWidth += rcImage.width();
    record.itemHeight += rcImage.height();
    // A large desktop font needs taller items than the image does; the text keeps a pixel
    // above and below it.
    record.itemHeight = std::max(record.itemHeight, QFontMetrics(MenuTextFont()).height() + 2);
}

void CMenuEx::SetTreeColor(QColor CMenuEx::*field, QColor color) {
    this->*field = color;
    ForEachSubMenu([field, color](CMenuEx& sub) { sub.SetTreeColor(field, color); });
}

void CMenuEx::DrawItem(const DrawItemRecord& record) {
    if (record.CtlType != ODT_MENU || record.pDC == nullptr || record.itemData == nullptr) {
        return;
    }
    QPainter& dc = *record.pDC;
    dc.save();
    DrawBackground(dc, record.rcItem, record);
    DrawSelection(dc, record.rcItem, record);
    DrawItemText(dc, record.rcItem, record);
    DrawItemImage(dc, record.rcItem, record);
    dc.restore();
}

void CMenuEx::DrawBackground(QPainter& dc, const QRect& rcItem, const DrawItemRecord&) const {
    dc.fillRect(rcItem, m_crBack);
    dc.fillRect(
        InItem(dc, rcItem,
               QRect(rcItem.left(), rcItem.top(), m_sizeImage.width() + 2, rcItem.height())),
        m_crStrip);
}

void CMenuEx::DrawSelection(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const {
    if (record.itemData->nID == 0 || (record.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0 ||
        (record.itemState & ODS_SELECTED) == 0) {
        return;
    }
    DrawFramedBox(dc, rcItem, m_crFrame, m_crFill);
}

void CMenuEx::DrawItemText(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const {
    const tagMENUITEM& entry = *record.itemData;
    const int left = rcItem.left() + m_sizeImage.width() + 10;
    const int right = rcItem.left() + rcItem.width();
    const int top = rcItem.top();
    const int height = rcItem.height();
    if (entry.nID == 0) {
        dc.fillRect(InItem(dc, rcItem, QRect(left, top + height / 2 - 1, right - left, 1)),
                    kSeparatorColor);
        return;
    }
    const int textHeight = QFontMetrics(dc.font()).height();
    const int textTop = top + (height - textHeight) / 2;
    // The text starts at the top of its box, which reaches down to the item's bottom.
    const QRect box =
        InItem(dc, rcItem, QRect(left, textTop, right - left, top + height - textTop));
    if ((record.itemState & ODS_GRAYED) != 0) {
        DrawEmbossedText(dc, box, kTextFlags, entry.strText);
        return;
    }
    dc.setPen((record.itemState & ODS_SELECTED) != 0 ? m_crSelText : m_crText);
    dc.drawText(box, kTextFlags, entry.strText);
}

void CMenuEx::DrawItemImage(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const {
    const tagMENUITEM& entry = *record.itemData;
    const QPoint origin =
        InItem(dc, rcItem, QRect(rcItem.topLeft() + QPoint(1, 1), m_sizeImage)).topLeft();
    if ((record.itemState & ODS_CHECKED) != 0) {
        const QRect box(origin, m_sizeImage);
        DrawFramedBox(dc, box, m_crFrame, m_crFill);
        const QFontMetrics metrics(dc.font());
        const QPoint markTopLeft(box.left() +
                                     (box.width() - metrics.horizontalAdvance(kCheckMark)) / 2,
                                 box.top() + (box.height() - metrics.height()) / 2 - 4);
        // The mark's box keeps the box's bottom-right corner.
        const QRect markBox(markTopLeft, box.bottomRight());
        if ((record.itemState & ODS_GRAYED) != 0) {
            DrawEmbossedText(dc, markBox, kTextFlags, kCheckMark);
            return;
        }
        dc.setPen((record.itemState & ODS_SELECTED) != 0 ? m_crSelText : m_crText);
        dc.drawText(markBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, kCheckMark);
        return;
    }
    if (entry.nImage < 0) {
        return;
    }
    const CImageList* list = entry.pImageList;
    if ((record.itemState & ODS_GRAYED) != 0 && entry.pDisabledImageList != nullptr) {
        list = entry.pDisabledImageList;
    } else if ((record.itemState & ODS_SELECTED) != 0 && entry.pHotImageList != nullptr) {
        list = entry.pHotImageList;
    }
    if (list != nullptr) {
        list->Draw(dc, entry.nImage, origin, ILD_TRANSPARENT);
    }
}
