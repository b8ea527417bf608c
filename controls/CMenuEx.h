// The main window's menu: a menu that rebuilds a menu template or an existing menu item by item,
// so that every item of its popups is drawn by the program (light blue items, a beige image
// column, a framed highlight, an image from an image list). Each item has a tagMENUITEM entry
// with its text, id, measured size, image lists and image index; entry i describes item i of the
// Qt menu, whose action carries the entry as its item data. The menu bar keeps the platform's
// look: only popup items are owner-drawn.
#pragma once

#include "controls/CImageList.h"
#include "resources/MenuTemplates.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CMenuExStyle;
class QMenu;
class QPainter;
struct tagMENUITEM;

inline constexpr unsigned ODT_MENU = 1;
inline constexpr unsigned ODS_SELECTED = 0x1;
inline constexpr unsigned ODS_GRAYED = 0x2;
inline constexpr unsigned ODS_DISABLED = 0x4;
inline constexpr unsigned ODS_CHECKED = 0x8;

// What the menu asks when it needs an owner-drawn item's size.
struct MeasureItemRecord {
    unsigned CtlType = ODT_MENU;
    std::uint32_t itemID = 0;
    int itemWidth = 0;
    int itemHeight = 0;
    const tagMENUITEM* itemData = nullptr;
};

// What the menu hands over when an owner-drawn item needs painting: the painter carries the
// menu's font, rcItem is the item's rectangle, itemState the ODS_ bits.
struct DrawItemRecord {
    unsigned CtlType = ODT_MENU;
    std::uint32_t itemID = 0;
    unsigned itemState = 0;
    QPainter* pDC = nullptr;
    QRect rcItem;
    const tagMENUITEM* itemData = nullptr;
};

class CMenuEx {
public:
    CMenuEx();
    CMenuEx(const CMenuEx&) = delete;
    CMenuEx& operator=(const CMenuEx&) = delete;
    virtual ~CMenuEx();

    // Builds this menu as a copy of menu template nIDResource; false for an unknown template,
    // which leaves the menu as it was.
    bool LoadMenu(std::uint32_t nIDResource);
    // Builds this menu as a copy of pMenu (a QMenuBar or QMenu) and deletes pMenu with its
    // sub-menus; false for no menu.
    bool LoadMenu(QWidget* pMenu);
    // Appends a copy of every item of pSource; a sub-menu of pSource moves into the copy, so it
    // leaves pSource. Stops at the first failure with false.
    bool CopyMenuItems(QWidget* pSource);
    bool AppendMenu(std::uint32_t nFlags, std::uint32_t nIDNewItem = 0,
                    const QString& strText = {});
    // A sub-menu item; the menu takes pPopup over as LoadMenu does.
    bool AppendMenu(std::uint32_t nFlags, QMenu* pPopup, const QString& strText);
    // Inserts one item and its entry at nPosition (at or past the end it is appended); nFlags
    // must hold MF_BYPOSITION, else nothing happens and the result is false.
    bool InsertMenu(int nPosition, std::uint32_t nFlags, std::uint32_t nIDNewItem = 0,
                    const QString& strText = {});
    bool InsertMenu(int nPosition, std::uint32_t nFlags, QMenu* pPopup, const QString& strText);
    // Brings the entries of a popup back in line with its items after changes made on the Qt
    // menu directly; runs by itself whenever the popup is about to show. A menu bar is left alone.
    void SyncMenuItems();
    // The entry at nPosition; none at or beyond the number of entries.
    tagMENUITEM* GetItem(int nPosition) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Frees every entry and sub-menu, destroys the platform image lists of the image lists set
    // on the tree and forgets them (the owner keeps the list objects alive until this has run,
    // by calling it before the lists go) and deletes the Qt menu; false when there was no Qt
    // menu to delete.
    virtual bool DestroyMenu();

    // Each sets one image list on the whole tree; none changes nothing.
    void SetImageList(CImageList* pImageList);
    void SetDisabledImageList(CImageList* pImageList);
    void SetHotImageList(CImageList* pImageList);
    // Gives every command of the tree the index of its id in ids (a later duplicate wins); does
    // nothing while no image list is set.
    void SetImageIds(std::span<const std::uint32_t> ids);

    // Fills in the size of an owner-drawn item from its entry: the measured size plus the size
    // of image 0 of its first image list (20 x 20 without one); a separator as measured.
    static void MeasureMenuItem(MeasureItemRecord& record);
    // Paints one owner-drawn item: background with the image column, selection, text or
    // separator line, image or check mark.
    virtual void DrawItem(const DrawItemRecord& record);

    // Each recolours the whole tree.
    void SetBackColor(QColor crBack) { SetTreeColor(&CMenuEx::m_crBack, crBack); }
    void SetNormalTextColor(QColor crText) { SetTreeColor(&CMenuEx::m_crText, crText); }
    void SetSelTextColor(QColor crSelText) { SetTreeColor(&CMenuEx::m_crSelText, crSelText); }
    void SetStripColor(QColor crStrip) { SetTreeColor(&CMenuEx::m_crStrip, crStrip); }
    void SetFrameColor(QColor crFrame) { SetTreeColor(&CMenuEx::m_crFrame, crFrame); }
    void SetFillColor(QColor crFill) { SetTreeColor(&CMenuEx::m_crFill, crFill); }

    // The Qt menu: a QMenuBar for a menu bar, a QMenu for a popup; none before LoadMenu.
    QWidget* GetSafeHmenu() const { return m_pMenu.data(); }
    bool IsPopup() const { return m_bPopup; }
    QSize GetImageSize() const { return m_sizeImage; }

protected:
    void DrawBackground(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const;
    void DrawSelection(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const;
    void DrawItemText(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const;
    void DrawItemImage(QPainter& dc, const QRect& rcItem, const DrawItemRecord& record) const;

private:
    std::unique_ptr<tagMENUITEM> NewSeparatorEntry() const;
    std::unique_ptr<tagMENUITEM> NewCommandEntry(std::uint32_t nID, const QString& strText) const;
    std::unique_ptr<tagMENUITEM> NewSubMenuEntry(QMenu* pPopup, const QString& strText) const;
    void CreateHandle();
    template <typename Setter> void ForEachSubMenu(Setter setter);
    void SetTreeImageList(CImageList* CMenuEx::*menuList, CImageList* tagMENUITEM::*entryList,
                          CImageList* pImageList);
    void SetTreeColor(QColor CMenuEx::*field, QColor color);

    bool m_bPopup = false;
    int m_nSeparatorHeight = 10;
    QColor m_crBack{140, 190, 235};
    QColor m_crSelText;
    QColor m_crText;
    QColor m_crStrip{236, 233, 216};
    QColor m_crFrame{49, 106, 197};
    QColor m_crFill{200, 220, 253};
    QSize m_sizeImage{20, 20};
    CImageList* m_pImageList = nullptr;
    CImageList* m_pDisabledImageList = nullptr;
    CImageList* m_pHotImageList = nullptr;
    std::vector<std::unique_ptr<tagMENUITEM>> m_items;

    // The style of a popup must outlive its Qt menu, so it is declared before it.
    std::unique_ptr<CMenuExStyle> m_pStyle;
    // Tracked, not owned outright: a menu bar installed in a window also belongs to the window.
    QPointer<QWidget> m_pMenu;
};

// One item of a CMenuEx, the item data of its owner-drawn action.
struct tagMENUITEM {
    QString strText;       // as in the menu, with its "&" marker and any tab; empty for a separator
    std::uint32_t nID = 0; // 0 for a separator, 0xFFFFFFFF for a sub-menu item
    QSize sizeItem;        // measured size before the image is added
    CImageList* pImageList = nullptr;
    CImageList* pDisabledImageList = nullptr;
    CImageList* pHotImageList = nullptr;
    int nImage = -1;     // index in the image lists; -1 for none
    bool bPopup = false; // the item opens pSubMenu
    std::unique_ptr<CMenuEx> pSubMenu;
};
