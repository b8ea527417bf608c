// The item tables of the owner-drawn menu: building menu 128, measuring, inserting, following
// changes made on the Qt menu, images and destruction; and the popup as it shows on screen.
#include "controls/CMenuEx.h"
#include "controls/CImageList.h"
#include "controls/MenuPlatform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// The id an entry carries when its item opens a popup. MenuPlatform::GetMenuItemID gives the same
// value for such an item, so entries and items can be compared without a special case.
constexpr std::uint32_t kSubMenu = 0xFFFFFFFF;

// A strip of count flat images of size x size, image i in its own colour.
QPixmap FlatStrip(int size, int count) {
    QPixmap strip(size * count, size);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i) {
        // Only the red part differs between images, by 10 per image. Image 16 has red 160; a strip
        // may hold at most 26 images before 10 * i passes 255.
        painter.fillRect(i * size, 0, size, size, QColor(10 * i, 100, 200));
    }
    return strip;
}

// The application's main window, whose font the texts are measured with, the image list of the
// menu, and menu 128 built with the list and the image table as the calculator does it.
class MenuTest : public testing::Test {
protected:
    // The list is filled here, before a test loads a menu, but it is not attached to m_menu. Tests
    // that need no images can therefore load the menu alone.
    MenuTest() {
        QFont font(QStringLiteral("DejaVu Sans"));
        // The size is given in pixels, so text widths do not depend on the screen's resolution.
        font.setPixelSize(13);
        m_window.setFont(font);
        m_list.Create(20, 20, ILC_COLOR24 | ILC_MASK, 9, 0);
        m_list.Add(FlatStrip(20, 17));
    }

    // The order matters. The menu must be loaded before there are entries to receive images, and
    // the list must be set before the ids, because SetImageIds changes nothing while no list is
    // set. A failed ASSERT leaves only this helper, not the test that called it.
    void BuildMenu128() {
        ASSERT_TRUE(m_menu.LoadMenu(IDR_MAIN_MENU));
        m_menu.SetImageList(&m_list);
        m_menu.SetImageIds(kMenuImageIds);
        ASSERT_NE(m_menu.GetItem(0), nullptr);
        ASSERT_NE(m_menu.GetItem(0)->pSubMenu, nullptr);
    }

    // Looks the popup up again on each call, so it stays right after a reload. It needs a loaded
    // menu whose first item has a submenu; after DestroyMenu there is no item 0 to follow.
    CMenuEx& Popup() { return *m_menu.GetItem(0)->pSubMenu; }
    QMenu* PopupMenu() { return qobject_cast<QMenu*>(Popup().GetSafeHmenu()); }
    QAction* PopupAction(int i) { return PopupMenu()->actions().at(i); }
    int TextWidth(const QString& text) const {
        return QFontMetrics(m_window.font()).horizontalAdvance(text);
    }

    // Every entry describes the item at its position and, in a popup, is that item's item data.
    void ExpectEntriesMatchItems(CMenuEx& menu) {
        QWidget* handle = menu.GetSafeHmenu();
        // The counts must agree first, because the loop uses one index for both the table and the
        // Qt actions.
        ASSERT_EQ(menu.GetItemCount(), handle->actions().size());
        for (int i = 0; i < menu.GetItemCount(); ++i) {
            EXPECT_EQ(menu.GetItem(i)->nID, MenuPlatform::GetMenuItemID(handle, i)) << i;
            // The action holds the address of its entry, not a copy. Entries must therefore keep
            // their address while the table around them grows or shrinks. Items of a bar carry no
            // item data, so null is expected there.
            const tagMENUITEM* data = MenuPlatform::GetItemData(handle->actions().at(i));
            EXPECT_EQ(data, menu.IsPopup() ? menu.GetItem(i) : nullptr) << i;
        }
    }

    // Members are destroyed from the last to the first: the menu goes while the list it points to
    // and the window that may hold its bar still exist. Keep this order.
    QDialog m_window;
    CImageList m_list;
    CMenuEx m_menu;
};

TEST_F(MenuTest, Menu128MakesAPlainBarItemOverAnOwnerDrawnPopup) {
    BuildMenu128();
    EXPECT_FALSE(m_menu.IsPopup());
    auto* bar = qobject_cast<QMenuBar*>(m_menu.GetSafeHmenu());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(m_menu.GetItemCount(), 1);
    const tagMENUITEM& help = *m_menu.GetItem(0);
    EXPECT_EQ(help.strText, "Help(&H)");
    EXPECT_EQ(help.nID, kSubMenu);
    EXPECT_TRUE(help.bPopup);
    // An item that opens a popup gets its text width plus 25, a plain command its text width plus
    // 10. The height of 2 leaves out the image, which is added only when the item is measured.
    EXPECT_EQ(help.sizeItem, QSize(TextWidth("Help(&H)") + 25, 2));
    EXPECT_TRUE(Popup().IsPopup());
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_FALSE(MenuPlatform::IsOwnerDrawn(bar->actions().at(0)));
    EXPECT_EQ(bar->actions().at(0)->text(), "Help(&H)");
    EXPECT_EQ(bar->actions().at(0)->menu(), PopupMenu());

    struct Row {
        const char* text;
        std::uint32_t nID;
        int nImage;
    };
    // Help gets 7 because ID_HELP stands at index 7 of kMenuImageIds. About and Update are not in
    // that table and keep -1, which means no image.
    const std::array<Row, 3> rows{
        {{"About", ID_APP_ABOUT, -1}, {"Update", ID_CHECKUPDATE, -1}, {"Help", ID_HELP, 7}}};
    ASSERT_EQ(Popup().GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const tagMENUITEM& entry = *Popup().GetItem(i);
        EXPECT_EQ(entry.strText, rows[i].text);
        EXPECT_EQ(entry.nID, rows[i].nID);
        EXPECT_EQ(entry.nImage, rows[i].nImage) << rows[i].text;
        EXPECT_EQ(entry.sizeItem, QSize(TextWidth(rows[i].text) + 10, 2));
        EXPECT_EQ(entry.pImageList, &m_list);
        EXPECT_FALSE(entry.bPopup);
        EXPECT_TRUE(MenuPlatform::IsOwnerDrawn(PopupAction(i)));
        EXPECT_TRUE(PopupAction(i)->isEnabled());
        EXPECT_EQ(MenuPlatform::GetCommandId(PopupAction(i)), rows[i].nID);
    }
    ExpectEntriesMatchItems(Popup());
    // An index outside the table gives null on either side, so callers can test the result instead
    // of the index.
    EXPECT_EQ(Popup().GetItem(3), nullptr);
    EXPECT_EQ(Popup().GetItem(-1), nullptr);
}

TEST_F(MenuTest, ImageIdsNeedAnImageListAndTheLastDuplicateWins) {
    ASSERT_TRUE(m_menu.LoadMenu(IDR_MAIN_MENU));
    m_menu.SetImageIds(kMenuImageIds);
    // No list is set yet, so the table given above was ignored and Help has no image.
    EXPECT_EQ(Popup().GetItem(2)->nImage, -1);
    m_menu.SetImageList(nullptr);
    EXPECT_EQ(Popup().GetItem(2)->pImageList, nullptr);
    // Without a list, the image size falls back to 20 x 20, so the room for the image column stays
    // the same.
    EXPECT_EQ(m_menu.GetImageSize(), QSize(20, 20));

    m_menu.SetHotImageList(&m_list);
    // The position in the table is the image number. ID_HELP stands at 0 and at 3, and the later
    // one wins, so Help gets 3. The id 1 belongs to no item and is passed over.
    const std::array<std::uint32_t, 4> ids{ID_HELP, ID_APP_ABOUT, 1, ID_HELP};
    m_menu.SetImageIds(ids);
    EXPECT_EQ(Popup().GetItem(0)->nImage, 1);
    EXPECT_EQ(Popup().GetItem(1)->nImage, -1);
    EXPECT_EQ(Popup().GetItem(2)->nImage, 3);
    EXPECT_EQ(m_menu.GetItem(0)->nImage, -1);
    // An id missing from a later table keeps its image.
    const std::array<std::uint32_t, 1> other{ID_CHECKUPDATE};
    m_menu.SetImageIds(other);
    EXPECT_EQ(Popup().GetItem(0)->nImage, 1);
    // Each call numbers from the start of its own table, so Update, alone in the second one, gets
    // image 0.
    EXPECT_EQ(Popup().GetItem(1)->nImage, 0);
}

TEST_F(MenuTest, ImageSizeComesFromTheFirstListUnlessAnotherIsSet) {
    CImageList small;
    small.Create(16, 16, ILC_COLOR24, 1, 0);
    small.Add(FlatStrip(16, 2));
    ASSERT_TRUE(m_menu.LoadMenu(IDR_MAIN_MENU));
    m_menu.SetDisabledImageList(&small);
    // The list was set on the bar and is read on the popup: setting a list reaches down into the
    // submenus.
    EXPECT_EQ(Popup().GetImageSize(), QSize(16, 16));
    m_menu.SetImageList(&m_list);
    // The normal list decides the size as soon as it is set, although the disabled list came
    // first. A hot list set later does not change it again.
    EXPECT_EQ(Popup().GetImageSize(), QSize(20, 20));
    m_menu.SetHotImageList(&small);
    EXPECT_EQ(Popup().GetImageSize(), QSize(20, 20));
    EXPECT_EQ(Popup().GetItem(1)->pDisabledImageList, &small);
    EXPECT_EQ(Popup().GetItem(1)->pHotImageList, &small);
    EXPECT_EQ(Popup().GetItem(1)->pImageList, &m_list);
    m_menu.DestroyMenu(); // while the local list still lives
}

struct MeasureCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::uint32_t nID;
    // The size stored in the entry, before room for the image is added.
    QSize sizeItem;
    int lists; // 0 none, 1 normal 20 x 20, 2 hot 16 x 16 only, 3 normal without images
    unsigned ctlType;
    QSize expected;
};

// Takes the parameter through WithParamInterface, because the MenuTest base already brings
// testing::Test and the list of 20 x 20 images.
class MeasureMenuItem : public MenuTest, public testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureMenuItem, AddsImageZeroOfTheFirstListSet) {
    const MeasureCase& c = GetParam();
    // The second list is created but gets no images, which is a different case from having no list
    // at all.
    CImageList small, empty;
    small.Create(16, 16, ILC_COLOR24, 1, 0);
    small.Add(FlatStrip(16, 2));
    empty.Create(20, 20, ILC_COLOR24, 1, 0);
    tagMENUITEM entry;
    entry.nID = c.nID;
    entry.sizeItem = c.sizeItem;
    entry.pImageList = c.lists == 1 ? &m_list : c.lists == 3 ? &empty : nullptr;
    entry.pHotImageList = c.lists == 2 ? &small : nullptr;
    MeasureItemRecord record;
    record.CtlType = c.ctlType;
    // The 7 and 9 are marks: a record that is not for a menu must come back with exactly these
    // values, while a menu record has both replaced.
    record.itemWidth = 7;
    record.itemHeight = 9;
    record.itemData = &entry;
    CMenuEx::MeasureMenuItem(record);
    EXPECT_EQ(QSize(record.itemWidth, record.itemHeight), c.expected);
}

// The expected size is the stored size plus one image. With the normal list, 44 + 20 = 64 and 2 +
// 20 = 22; with only the hot list of 16 x 16 images, 60 and 18. A missing list and a list without
// images both count as 20 x 20. A separator, with id 0, keeps its 0 x 10 because it has no image.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureMenuItem,
    testing::Values(
        MeasureCase{"SeparatorAsMeasured", 0, QSize(0, 10), 1, ODT_MENU, QSize(0, 10)},
        MeasureCase{"CommandWithTheList", ID_APP_ABOUT, QSize(44, 2), 1, ODT_MENU, QSize(64, 22)},
        MeasureCase{"CommandWithoutAList", ID_APP_ABOUT, QSize(44, 2), 0, ODT_MENU, QSize(64, 22)},
        MeasureCase{"SubMenuItemWithTheList", kSubMenu, QSize(59, 2), 1, ODT_MENU, QSize(79, 22)},
        MeasureCase{"HotListOnly", ID_HELP, QSize(44, 2), 2, ODT_MENU, QSize(60, 18)},
        MeasureCase{"ListWithoutImagesKeepsRoom", ID_HELP, QSize(44, 2), 3, ODT_MENU,
                    QSize(64, 22)},
        MeasureCase{"NotAMenuRecord", ID_HELP, QSize(44, 2), 1, 0, QSize(7, 9)}),
    [](const testing::TestParamInfo<MeasureCase>& info) { return info.param.name; });

TEST_F(MenuTest, MeasuringAboutGivesItsTextWidthPlus30By22) {
    BuildMenu128();
    MeasureItemRecord record;
    // CtlType is left at its default, which has to count as a menu record for the size to be
    // filled in. The 30 is the 10 added to the text when the entry is made plus 20 for the image.
    record.itemData = Popup().GetItem(0);
    CMenuEx::MeasureMenuItem(record);
    EXPECT_EQ(QSize(record.itemWidth, record.itemHeight), QSize(TextWidth("About") + 30, 22));
}

TEST_F(MenuTest, InsertingNeedsAPositionAndAMenu) {
    // With no menu loaded there is nothing to insert into: the call fails and leaves no entry
    // behind.
    CMenuEx unloaded;
    EXPECT_FALSE(unloaded.AppendMenu(MF_STRING, 5, QStringLiteral("X")));
    EXPECT_EQ(unloaded.GetItemCount(), 0);

    BuildMenu128();
    // Without MF_BYPOSITION the first argument would be a command id, and that form is refused.
    // Both the table and the Qt menu must stay at three items, since an item added to only one of
    // them would break the match by position.
    EXPECT_FALSE(Popup().InsertMenu(0, MF_STRING, 5, QStringLiteral("X")));
    EXPECT_FALSE(Popup().InsertMenu(0, MF_SEPARATOR));
    EXPECT_EQ(Popup().GetItemCount(), 3);
    EXPECT_EQ(PopupMenu()->actions().size(), 3);
}

TEST_F(MenuTest, InsertingByPositionKeepsTableAndItemsTogether) {
    BuildMenu128();
    // The separator first lands between About and Update. The insertion at 0 then moves it to 2,
    // and position 99, past the end, appends. The result is First, About, separator, Update, Help,
    // Last.
    ASSERT_TRUE(Popup().InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR));
    ASSERT_TRUE(Popup().InsertMenu(0, MF_BYPOSITION | MF_GRAYED, 42, QStringLiteral("First")));
    ASSERT_TRUE(Popup().InsertMenu(99, MF_BYPOSITION | MF_CHECKED, 43, QStringLiteral("Last")));
    ExpectEntriesMatchItems(Popup());
    ASSERT_EQ(Popup().GetItemCount(), 6);
    const tagMENUITEM& separator = *Popup().GetItem(2);
    EXPECT_EQ(separator.nID, 0u);
    // A separator has no text and a fixed size of 0 x 10, which measuring passes on unchanged.
    EXPECT_EQ(separator.sizeItem, QSize(0, 10));
    EXPECT_TRUE(separator.strText.isEmpty());
    EXPECT_TRUE(PopupAction(2)->isSeparator());
    EXPECT_TRUE(MenuPlatform::IsOwnerDrawn(PopupAction(2)));
    // A state given at insertion survives the conversion to owner-drawn.
    EXPECT_FALSE(PopupAction(0)->isEnabled());
    EXPECT_TRUE(PopupAction(5)->isChecked());
    EXPECT_EQ(Popup().GetItem(5)->strText, "Last");
    // Entries made after the list was set take it over.
    EXPECT_EQ(Popup().GetItem(0)->pImageList, &m_list);

    // On the bar an item stays a plain string item, though it gets an entry.
    ASSERT_TRUE(m_menu.AppendMenu(MF_STRING, 44, QStringLiteral("Bar item")));
    ExpectEntriesMatchItems(m_menu);
    EXPECT_FALSE(MenuPlatform::IsOwnerDrawn(m_menu.GetSafeHmenu()->actions().at(1)));
}

TEST_F(MenuTest, LoadingAMenuCopiesEveryKindOfItemAndConsumesTheSource) {
    // The source is built with MenuPlatform alone, so its items have no entries and LoadMenu has
    // to make them all. Both popups are children of the bar and go when it is deleted.
    auto* source = new QMenuBar;
    auto* file = new QMenu(source);
    MenuPlatform::InsertMenu(file, 0, MF_STRING, 1, nullptr, QStringLiteral("Open"));
    MenuPlatform::InsertMenu(file, 1, MF_SEPARATOR, 0, nullptr, {});
    MenuPlatform::InsertMenu(file, 2, MF_GRAYED, 2, nullptr, QStringLiteral("Save\tCtrl+S"));
    auto* recent = new QMenu(source);
    MenuPlatform::InsertMenu(recent, 0, MF_CHECKED, 3, nullptr, QStringLiteral("a.txt"));
    // The id given here is 0, but an item with a popup reads back as kSubMenu, as the list of ids
    // below expects.
    MenuPlatform::InsertMenu(file, 3, MF_POPUP, 0, recent, QStringLiteral("Recent"));
    MenuPlatform::InsertMenu(file, 4, MF_STRING, 4, nullptr, QStringLiteral("Exit"));
    MenuPlatform::InsertMenu(source, 0, MF_POPUP, 0, file, QStringLiteral("&File"));
    MenuPlatform::InsertMenu(source, 1, MF_STRING, 5, nullptr, QStringLiteral("&Go"));
    // A QPointer turns null when its object is deleted. That makes it possible to check afterwards
    // that the source is gone without touching it.
    const QPointer<QMenuBar> watch(source);

    // A menu is loaded first so that the second load also has something to replace; the old bar
    // must be deleted with it.
    ASSERT_TRUE(m_menu.LoadMenu(IDR_MAIN_MENU));
    const QPointer<QWidget> oldBar(m_menu.GetSafeHmenu());
    ASSERT_TRUE(m_menu.LoadMenu(source));
    // No event loop runs in between, so the source is already deleted when LoadMenu returns. A
    // caller must not use or delete it after a successful load.
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(oldBar.isNull());

    ASSERT_EQ(m_menu.GetItemCount(), 2);
    EXPECT_EQ(m_menu.GetItem(1)->nID, 5u);
    CMenuEx& copy = *m_menu.GetItem(0)->pSubMenu;
    ExpectEntriesMatchItems(copy);
    const std::array<std::uint32_t, 5> ids{1, 0, 2, kSubMenu, 4};
    ASSERT_EQ(copy.GetItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copy.GetItem(i)->nID, ids[i]) << i;
    }
    // The tab and the shortcut after it stay part of the entry's text.
    EXPECT_EQ(copy.GetItem(2)->strText, "Save\tCtrl+S");
    EXPECT_FALSE(copy.GetSafeHmenu()->actions().at(2)->isEnabled());
    EXPECT_EQ(copy.GetItem(3)->strText, "Recent");
    EXPECT_EQ(copy.GetItem(3)->sizeItem.width(), TextWidth("Recent") + 25);
    CMenuEx& nested = *copy.GetItem(3)->pSubMenu;
    ASSERT_EQ(nested.GetItemCount(), 1);
    EXPECT_TRUE(nested.GetSafeHmenu()->actions().at(0)->isChecked());
    EXPECT_TRUE(MenuPlatform::IsOwnerDrawn(copy.GetSafeHmenu()->actions().at(3)));
}

TEST_F(MenuTest, LoadingFromNothingFailsAndKeepsTheMenu) {
    BuildMenu128();
    EXPECT_FALSE(m_menu.LoadMenu(999u));
    EXPECT_FALSE(m_menu.LoadMenu(static_cast<QWidget*>(nullptr)));
    // A load consumes its source, so taking the menu's own handle would destroy what is being
    // copied. It is refused like a null source, and the present menu stays.
    EXPECT_FALSE(m_menu.LoadMenu(m_menu.GetSafeHmenu()));
    EXPECT_EQ(m_menu.GetItemCount(), 1);
    EXPECT_EQ(Popup().GetItemCount(), 3);
}

TEST_F(MenuTest, SyncDropsEntriesOfRemovedItems) {
    BuildMenu128();
    // Removed from the end, so that index 1 still means Update when its turn comes.
    PopupMenu()->removeAction(PopupAction(2));
    PopupMenu()->removeAction(PopupAction(1));
    // Changes made directly on the QMenu do not reach the table by themselves. The popup is not
    // opened here, so the test calls the sync that opening would run.
    Popup().SyncMenuItems();
    ASSERT_EQ(Popup().GetItemCount(), 1);
    EXPECT_EQ(Popup().GetItem(0)->strText, "About");
    ExpectEntriesMatchItems(Popup());
}

TEST_F(MenuTest, SyncTakesTheNewTextOfAnItemMadePlainAgain) {
    BuildMenu128();
    const tagMENUITEM* update = Popup().GetItem(1);
    const QString text = QStringLiteral("Check for a newer version");
    ASSERT_TRUE(
        MenuPlatform::ModifyMenu(PopupMenu(), 1, MF_BYPOSITION | MF_STRING, ID_CHECKUPDATE, text));
    ASSERT_FALSE(MenuPlatform::IsOwnerDrawn(PopupAction(1)));
    Popup().SyncMenuItems();
    // The entry is updated in place: same address, new text and new size, and the item is
    // owner-drawn again. The pointer taken before the change therefore stays valid.
    EXPECT_EQ(Popup().GetItem(1), update);
    EXPECT_EQ(update->strText, text);
    EXPECT_EQ(update->sizeItem, QSize(TextWidth(text) + 10, 2));
    EXPECT_TRUE(MenuPlatform::IsOwnerDrawn(PopupAction(1)));
    ExpectEntriesMatchItems(Popup());
    EXPECT_EQ(Popup().GetItem(2)->nImage, 7);
}

TEST_F(MenuTest, SyncFollowsATextChangedOnTheAction) {
    BuildMenu128();
    // Here the item stays owner-drawn, so a changed text must be noticed by itself.
    PopupAction(0)->setText(QStringLiteral("About the calculator"));
    Popup().SyncMenuItems();
    EXPECT_EQ(Popup().GetItem(0)->strText, "About the calculator");
    EXPECT_TRUE(MenuPlatform::IsOwnerDrawn(PopupAction(0)));
}

TEST_F(MenuTest, SyncReplacesEntriesFromAChangedIdOn) {
    BuildMenu128();
    const tagMENUITEM* about = Popup().GetItem(0);
    const tagMENUITEM* help = Popup().GetItem(2);
    // The id no longer agrees with the entry at position 1. From there on the old entries are
    // dropped and new ones made from the items, so Help is replaced too, although its own id did
    // not change. Pointers to those entries must not be used afterwards.
    MenuPlatform::SetCommandId(PopupAction(1), 32779);
    Popup().SyncMenuItems();
    ASSERT_EQ(Popup().GetItemCount(), 3);
    ExpectEntriesMatchItems(Popup());
    EXPECT_EQ(Popup().GetItem(0), about);
    EXPECT_NE(Popup().GetItem(2), help);
    EXPECT_EQ(Popup().GetItem(1)->nID, 32779u);
    EXPECT_EQ(Popup().GetItem(1)->nImage, -1);
    // New entries start without an image, and the sync does not apply the id table again; Help had
    // 7 before.
    EXPECT_EQ(Popup().GetItem(2)->nImage, -1);
    // The texts stay with their items.
    EXPECT_EQ(Popup().GetItem(1)->strText, "Update");
    EXPECT_EQ(Popup().GetItem(2)->strText, "Help");
}

TEST_F(MenuTest, SyncGivesItemsAddedOnTheMenuTheirOwnEntries) {
    BuildMenu128();
    const tagMENUITEM* help = Popup().GetItem(2);
    auto* added = new QAction(QStringLiteral("Options"), PopupMenu());
    MenuPlatform::SetCommandId(added, 32772);
    // An action that has no entry yet is given one at its place, and the entries behind it only
    // move. Help goes from position 2 to 3 with the same address and keeps image 7, unlike after a
    // changed id.
    PopupMenu()->insertAction(PopupAction(0), added);
    PopupMenu()->addSeparator();
    auto* extra = new QMenu(PopupMenu());
    extra->addAction(QStringLiteral("Inside"));
    PopupMenu()->addMenu(extra)->setText(QStringLiteral("More"));
    Popup().SyncMenuItems();
    ASSERT_EQ(Popup().GetItemCount(), 6);
    ExpectEntriesMatchItems(Popup());
    EXPECT_EQ(Popup().GetItem(0)->strText, "Options");
    EXPECT_EQ(Popup().GetItem(3), help);
    EXPECT_EQ(help->nImage, 7);
    EXPECT_EQ(Popup().GetItem(4)->sizeItem, QSize(0, 10));
    const tagMENUITEM& more = *Popup().GetItem(5);
    EXPECT_TRUE(more.bPopup);
    EXPECT_EQ(more.strText, "More");
    ASSERT_NE(more.pSubMenu, nullptr);
    // The added QMenu gets a table of its own, with one entry for the action inside it.
    EXPECT_EQ(more.pSubMenu->GetItemCount(), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(MenuPlatform::IsOwnerDrawn(PopupAction(i))) << i;
    }
}

TEST_F(MenuTest, SyncLeavesTheBarAlone) {
    BuildMenu128();
    m_menu.GetSafeHmenu()->addAction(QStringLiteral("Loose"));
    // On a bar the sync does nothing: the bar now has two actions but its table still has one
    // entry, and the new action stays plain.
    m_menu.SyncMenuItems();
    EXPECT_EQ(m_menu.GetItemCount(), 1);
    EXPECT_FALSE(MenuPlatform::IsOwnerDrawn(m_menu.GetSafeHmenu()->actions().at(1)));
}

TEST_F(MenuTest, DestroyFreesTheTreeAndTheSharedImageList) {
    BuildMenu128();
    // The bar and the popup are watched separately, since destroying the menu has to delete the
    // whole tree.
    const QPointer<QWidget> bar(m_menu.GetSafeHmenu());
    const QPointer<QWidget> popup(PopupMenu());
    EXPECT_TRUE(m_menu.DestroyMenu());
    EXPECT_TRUE(bar.isNull());
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(m_menu.GetItemCount(), 0);
    EXPECT_EQ(m_menu.GetSafeHmenu(), nullptr);
    // DestroyMenu also empties the list it was given, although the CImageList object belongs to
    // the caller. Another user of the same list would lose its images.
    EXPECT_FALSE(m_list.IsCreated());
    EXPECT_EQ(m_list.GetImageCount(), 0);
    // The list is gone, so destroying it once more does nothing; so does destroying the menu.
    EXPECT_FALSE(m_list.DeleteImageList());
    EXPECT_FALSE(m_menu.DestroyMenu());
}

// The calculator's window destroys its menu first, then its image list; the menu object itself
// goes last and must not reach for the list again.
TEST_F(MenuTest, AMenuDestroyedBeforeItsListLeavesTheListAloneAfterwards) {
    auto list = std::make_unique<CImageList>();
    list->Create(20, 20, ILC_COLOR24, 1, 0);
    list->Add(FlatStrip(20, 1));
    {
        CMenuEx menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_MAIN_MENU));
        menu.SetImageList(list.get());
        // The same list is set in three roles and on two levels, so destroying the menu meets it
        // several times but may delete its images only once.
        menu.SetHotImageList(list.get());
        menu.GetItem(0)->pSubMenu->SetDisabledImageList(list.get());
        EXPECT_TRUE(menu.DestroyMenu());
        EXPECT_FALSE(list->IsCreated());
        // Frees the list while the menu object still exists. The menu's destructor runs at the
        // closing brace, and a pointer kept until then would refer to freed memory.
        list.reset();
    }
    SUCCEED();
}

TEST_F(MenuTest, TheDestructorDeletesTheQtMenus) {
    QPointer<QWidget> popup;
    {
        CMenuEx menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_MAIN_MENU));
        popup = menu.GetItem(0)->pSubMenu->GetSafeHmenu();
        ASSERT_FALSE(popup.isNull());
    }
    EXPECT_TRUE(popup.isNull());
}

TEST(ImageList, CutsBitmap131IntoSeventeenImages) {
    CImageList list;
    ASSERT_TRUE(list.Create(kMenuImageSize, kMenuImageSize, ILC_COLOR24 | ILC_MASK, 9, 0));
    const QPixmap strip(QString::fromUtf8(kMenuImagesPath.data(), kMenuImagesPath.size()));
    ASSERT_EQ(strip.size(), QSize(340, 20));
    EXPECT_EQ(strip.toImage().pixelColor(0, 0), QColor(240, 238, 225));
    // Add returns the index of the first image it added. The strip is 340 wide, which makes 340 /
    // 20 = 17 images, more than the 9 asked for at creation.
    EXPECT_EQ(list.Add(strip), 0);
    EXPECT_EQ(list.GetImageCount(), 17);
    QRect rcImage;
    ASSERT_TRUE(list.GetImageInfo(16, rcImage));
    // Image 16 is the last one and starts at 16 * 20 = 320.
    EXPECT_EQ(rcImage, QRect(320, 0, 20, 20));
    EXPECT_FALSE(list.GetImageInfo(17, rcImage));
    // A strip narrower than one image holds none, so nothing is added and -1 comes back.
    EXPECT_EQ(list.Add(QPixmap(19, 20)), -1);
    EXPECT_FALSE(list.Create(20, 20, ILC_COLOR24, 1, 0));
}

// The calculator's menu as it shows: a window with the bar, the popup opened offscreen and
// grabbed. Item i of the popup is at actionGeometry(i).
class ShownMenu : public MenuTest {
protected:
    void SetUp() override {
        // The base class has already filled the list, and Create fails on a list that exists. It
        // must be emptied before the real strip can be loaded, and all of this comes before the
        // menu takes the list.
        m_list.DeleteImageList();
        m_list.Create(kMenuImageSize, kMenuImageSize, ILC_COLOR24 | ILC_MASK, 9, 0);
        m_list.Add(QPixmap(QString::fromUtf8(kMenuImagesPath.data(), kMenuImagesPath.size())));
        ASSERT_EQ(m_list.GetImageCount(), 17);
        BuildMenu128();
        auto* layout = new QVBoxLayout(&m_window);
        layout->setMenuBar(m_menu.GetSafeHmenu());
        m_window.show();
    }

    QImage ShowPopup() {
        // Opening the popup, not just grabbing it, matters: this is when the table is brought in
        // line with the items.
        PopupMenu()->popup(m_window.mapToGlobal(QPoint(0, 0)));
        return PopupMenu()->grab().toImage();
    }

    // Closes the popup before the menu and the window are destroyed.
    void TearDown() override { PopupMenu()->hide(); }

    QImage ImageOf(int nImage) {
        QImage image(20, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        m_list.Draw(painter, nImage, QPoint(0, 0), ILD_TRANSPARENT);
        return image;
    }
};

TEST_F(ShownMenu, ItemsAreLightBlueWithTheBeigeColumnAndOnlyHelpHasItsImage) {
    const QImage shot = ShowPopup();
    ASSERT_EQ(PopupMenu()->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QRect item = PopupMenu()->actionGeometry(PopupAction(i));
        EXPECT_EQ(item.height(), 22) << i;
        // Only a lower limit, as an item can be wider than its own text needs.
        EXPECT_GE(item.width(), TextWidth(Popup().GetItem(i)->strText) + 30) << i;
        EXPECT_EQ(shot.pixelColor(item.right() - 1, item.top() + 1), QColor(140, 190, 235)) << i;
        EXPECT_EQ(shot.pixelColor(item.left() + 21, item.bottom()), QColor(236, 233, 216)) << i;
        // The image lies one pixel inside the item, which gives the height of 1 + 20 + 1 = 22.
        // Both sides are brought to the same format so that the images compare by their pixels.
        const QImage column = shot.copy(item.left() + 1, item.top() + 1, 20, 20)
                                  .convertToFormat(QImage::Format_RGB32);
        if (i == 2) {
            EXPECT_EQ(column, ImageOf(7));
        } else {
            QImage beige(20, 20, QImage::Format_RGB32);
            beige.fill(QColor(236, 233, 216));
            EXPECT_EQ(column, beige) << i;
        }
    }
}

TEST_F(ShownMenu, TheHighlightedItemIsFramedAndAGrayedOneIsNot) {
    ShowPopup();
    PopupMenu()->setActiveAction(PopupAction(1));
    QImage shot = PopupMenu()->grab().toImage();
    QRect item = PopupMenu()->actionGeometry(PopupAction(1));
    EXPECT_EQ(shot.pixelColor(item.topLeft()), QColor(49, 106, 197));
    EXPECT_EQ(shot.pixelColor(item.right() - 1, item.top() + 1), QColor(200, 220, 253));
    // The highlight covers the image column too; unselected, this column is beige.
    EXPECT_EQ(shot.pixelColor(item.left() + 21, item.top() + 1), QColor(200, 220, 253));

    PopupAction(1)->setEnabled(false);
    PopupMenu()->setActiveAction(PopupAction(1));
    shot = PopupMenu()->grab().toImage();
    item = PopupMenu()->actionGeometry(PopupAction(1));
    // The corner shows the beige of the column, so a disabled item gets no frame even when it is
    // made the active one.
    EXPECT_EQ(shot.pixelColor(item.topLeft()), QColor(236, 233, 216));
    EXPECT_EQ(shot.pixelColor(item.right() - 1, item.top() + 1), QColor(140, 190, 235));
    // A disabled action is drawn grayed: embossed grey text, none in the text colour.
    const QColor textColour = QApplication::palette("QMenu").color(QPalette::WindowText);
    int grey = 0, coloured = 0;
    for (int y = item.top(); y <= item.bottom(); ++y) {
        // Starts 30 pixels in, to count text pixels only and stay clear of the image column.
        for (int x = item.left() + 30; x <= item.right(); ++x) {
            grey += shot.pixelColor(x, y) == QColor(128, 128, 128) ? 1 : 0;
            coloured += shot.pixelColor(x, y) == textColour ? 1 : 0;
        }
    }
    EXPECT_GT(grey, 0);
    EXPECT_EQ(coloured, 0);
}

TEST_F(ShownMenu, OpeningThePopupBringsItsTableInLine) {
    // No sync is called in this test; opening the popup has to drop the entry.
    PopupMenu()->removeAction(PopupAction(2));
    ShowPopup();
    EXPECT_EQ(Popup().GetItemCount(), 2);
    ExpectEntriesMatchItems(Popup());
}

} // namespace
