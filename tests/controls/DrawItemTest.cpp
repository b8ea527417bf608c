// Pixel checks of the owner-drawn menu item: each case paints one item on an image and looks at
// the pixels that tell the layers apart.
#include "controls/CImageList.h"
#include "controls/CMenuEx.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const QColor kBack(140, 190, 235);
const QColor kStrip(236, 233, 216);
const QColor kFrame(49, 106, 197);
const QColor kFill(200, 220, 253);
const QColor kSeparator(197, 194, 184);
const QColor kNormalText(255, 0, 0);
const QColor kSelText(0, 128, 0);
const QColor kEmbossShadow(128, 128, 128);
const QColor kUntouched(1, 2, 3);

// Image i of a list is one flat colour, different for every image and every list.
QColor ImageColor(int list, int image) {
    return QColor(10 * image, 40 + 60 * list, 250 - list);
}

enum class Lists { None, Normal, NormalAndHot, NormalAndDisabled, NormalHotAndDisabled };

// A font whose metrics give exactly the wanted text height, drawn without smoothing so text
// pixels carry the pen colour itself.
QFont FontOfHeight(int height) {
    for (int pixels = 6; pixels < 40; ++pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        font.setStyleStrategy(QFont::NoAntialias);
        if (QFontMetrics(font).height() == height) {
            return font;
        }
    }
    ADD_FAILURE() << "no font is " << height << " pixels high";
    return {};
}

// The box around every pixel of one colour; empty when there is none.
QRect InkBounds(const QImage& image, QColor color) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

class DrawItemTest : public testing::Test {
protected:
    DrawItemTest() {
        for (int list = 0; list < 3; ++list) {
            QPixmap strip(20 * 17, 20);
            QPainter painter(&strip);
            for (int image = 0; image < 17; ++image) {
                painter.fillRect(image * 20, 0, 20, 20, ImageColor(list, image));
            }
            painter.end();
            m_lists[list].Create(20, 20, ILC_COLOR24 | ILC_MASK, 9, 0);
            m_lists[list].Add(strip);
        }
        m_menu.SetNormalTextColor(kNormalText);
        m_menu.SetSelTextColor(kSelText);
    }

    tagMENUITEM Entry(std::uint32_t nID, const QString& text, int nImage, Lists lists) {
        tagMENUITEM entry;
        entry.nID = nID;
        entry.strText = text;
        entry.nImage = nImage;
        if (lists != Lists::None) {
            entry.pImageList = &m_lists[kNormal];
        }
        if (lists == Lists::NormalAndHot || lists == Lists::NormalHotAndDisabled) {
            entry.pHotImageList = &m_lists[kHot];
        }
        if (lists == Lists::NormalAndDisabled || lists == Lists::NormalHotAndDisabled) {
            entry.pDisabledImageList = &m_lists[kDisabled];
        }
        return entry;
    }

    QImage Draw(const tagMENUITEM& entry, unsigned state, QRect rect, int textHeight = 13,
                unsigned ctlType = ODT_MENU, Qt::LayoutDirection direction = Qt::LeftToRight) {
        QImage image(rect.width() + 4, rect.height() + 4, QImage::Format_RGB32);
        image.fill(kUntouched);
        QPainter painter(&image);
        // A menu's painter takes the menu's direction.
        painter.setLayoutDirection(direction);
        painter.setFont(FontOfHeight(textHeight));
        DrawItemRecord record;
        record.CtlType = ctlType;
        record.itemID = entry.nID;
        record.itemState = state;
        record.pDC = &painter;
        record.rcItem = rect;
        record.itemData = &entry;
        m_menu.DrawItem(record);
        return image;
    }

    static constexpr int kNormal = 0;
    static constexpr int kHot = 1;
    static constexpr int kDisabled = 2;
    CImageList m_lists[3];
    CMenuEx m_menu;
};

struct Probe {
    int x, y;
    QColor color;
};

struct LayerCase {
    std::string name;
    std::uint32_t nID;
    int nImage;
    Lists lists;
    unsigned state;
    QRect rect;
    std::vector<Probe> probes;
};

class DrawItemLayers : public DrawItemTest, public testing::WithParamInterface<LayerCase> {};

TEST_P(DrawItemLayers, PaintsTheExpectedPixels) {
    const LayerCase& c = GetParam();
    const QImage image =
        Draw(Entry(c.nID, QStringLiteral("Help"), c.nImage, c.lists), c.state, c.rect);
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(image.pixelColor(probe.x, probe.y), probe.color)
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

const QColor kNormal7 = ImageColor(0, 7);
const QColor kHot7 = ImageColor(1, 7);
const QColor kDisabled7 = ImageColor(2, 7);

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawItemLayers,
    testing::Values(
        // A separator ignores the selection and draws a one-pixel line from x = 30 at t + h/2 - 1.
        LayerCase{"SeparatorLineBesideTheColumn",
                  0,
                  -1,
                  Lists::Normal,
                  ODS_SELECTED,
                  QRect(0, 0, 100, 10),
                  {{0, 0, kStrip},
                   {21, 9, kStrip},
                   {22, 9, kBack},
                   {29, 4, kBack},
                   {30, 4, kSeparator},
                   {99, 4, kSeparator},
                   {100, 4, kUntouched},
                   {30, 3, kBack},
                   {30, 5, kBack},
                   {99, 9, kBack},
                   {100, 9, kUntouched}}},
        LayerCase{"SeparatorOnAnOffsetRect",
                  0,
                  -1,
                  Lists::None,
                  0,
                  QRect(2, 1, 60, 9),
                  {{2, 1, kStrip},
                   {23, 9, kStrip},
                   {24, 9, kBack},
                   {32, 4, kSeparator},
                   {31, 4, kBack},
                   {32, 5, kBack},
                   {61, 4, kSeparator},
                   {62, 4, kUntouched},
                   {1, 1, kUntouched}}},
        // Frame and fill cover the whole item, column included; image 7 sits at (1, 1).
        LayerCase{"SelectedCommandWithImage",
                  ID_HELP,
                  7,
                  Lists::Normal,
                  ODS_SELECTED,
                  QRect(0, 0, 120, 22),
                  {{0, 0, kFrame},
                   {119, 21, kFrame},
                   {0, 21, kFrame},
                   {119, 0, kFrame},
                   {21, 11, kFill},
                   {25, 1, kFill},
                   {118, 20, kFill},
                   {1, 1, kNormal7},
                   {20, 20, kNormal7},
                   {21, 21, kFrame}}},
        LayerCase{"SelectedCommandTakesTheHotImage",
                  ID_HELP,
                  7,
                  Lists::NormalHotAndDisabled,
                  ODS_SELECTED,
                  QRect(0, 0, 120, 22),
                  {{1, 1, kHot7}, {20, 20, kHot7}, {0, 0, kFrame}}},
        LayerCase{
            "UnselectedCommandKeepsTheNormalImage",
            ID_HELP,
            7,
            Lists::NormalAndHot,
            0,
            QRect(0, 0, 120, 22),
            {{0, 0, kStrip}, {21, 21, kStrip}, {22, 0, kBack}, {1, 1, kNormal7}, {119, 21, kBack}}},
        // Grayed: never a selection; the disabled image first, then the hot one, then the normal.
        LayerCase{"GrayedSelectedTakesTheDisabledImage",
                  ID_HELP,
                  7,
                  Lists::NormalHotAndDisabled,
                  ODS_SELECTED | ODS_GRAYED,
                  QRect(0, 0, 120, 22),
                  {{0, 0, kStrip}, {119, 0, kBack}, {25, 1, kBack}, {1, 1, kDisabled7}}},
        LayerCase{"GrayedSelectedWithoutDisabledListTakesTheHotImage",
                  ID_HELP,
                  7,
                  Lists::NormalAndHot,
                  ODS_SELECTED | ODS_GRAYED,
                  QRect(0, 0, 120, 22),
                  {{0, 0, kStrip}, {119, 21, kBack}, {1, 1, kHot7}}},
        LayerCase{"GrayedSelectedWithNormalListOnly",
                  ID_HELP,
                  7,
                  Lists::Normal,
                  ODS_SELECTED | ODS_GRAYED,
                  QRect(0, 0, 120, 22),
                  {{0, 0, kStrip}, {1, 1, kNormal7}}},
        LayerCase{"DisabledOnlyGetsNoSelection",
                  ID_HELP,
                  7,
                  Lists::NormalAndDisabled,
                  ODS_SELECTED | ODS_DISABLED,
                  QRect(0, 0, 120, 22),
                  {{0, 0, kStrip}, {119, 21, kBack}, {1, 1, kNormal7}}},
        // Checked: the framed box replaces the image.
        LayerCase{"CheckedShowsTheBoxInsteadOfTheImage",
                  ID_HELP,
                  7,
                  Lists::Normal,
                  ODS_CHECKED,
                  QRect(0, 0, 120, 22),
                  {{0, 0, kStrip},
                   {1, 1, kFrame},
                   {20, 20, kFrame},
                   {20, 1, kFrame},
                   {2, 2, kFill},
                   {19, 19, kFill},
                   {21, 21, kStrip}}},
        LayerCase{"NoImageLeavesTheColumn",
                  ID_APP_ABOUT,
                  -1,
                  Lists::Normal,
                  0,
                  QRect(0, 0, 120, 22),
                  {{1, 1, kStrip}, {20, 20, kStrip}, {10, 10, kStrip}}}),
    [](const testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

TEST_F(DrawItemTest, ARecordThatIsNoMenuItemDrawsNothing) {
    const QImage image = Draw(Entry(ID_HELP, QStringLiteral("Help"), 7, Lists::Normal),
                              ODS_SELECTED, QRect(0, 0, 120, 22), 13, 0);
    QImage untouched(image.size(), QImage::Format_RGB32);
    untouched.fill(kUntouched);
    EXPECT_EQ(image, untouched);
}

struct TextCase {
    std::string name;
    unsigned state;
    int itemHeight;
    int textHeight;
    int expectedTop;
    QColor ink;
};

class DrawItemText : public DrawItemTest, public testing::WithParamInterface<TextCase> {};

// The text sits at x = 30 with its box top at t + (h - text height) / 2, rounded toward zero, in
// the selected or normal colour; drawn from a baseline point, the same text lands on the same
// pixels only if the box top is right.
TEST_P(DrawItemText, StartsAtTheColumnEdgeCentredByIntegerHalving) {
    const TextCase& c = GetParam();
    const QString text = QStringLiteral("Help");
    const QImage image = Draw(Entry(ID_HELP, text, -1, Lists::None), c.state,
                              QRect(0, 0, 120, c.itemHeight), c.textHeight);
    const QColor other = c.ink == kSelText ? kNormalText : kSelText;
    EXPECT_FALSE(InkBounds(image, other).isValid());

    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(kUntouched);
    QPainter painter(&expected);
    const QFont font = FontOfHeight(c.textHeight);
    painter.setFont(font);
    painter.setPen(c.ink);
    painter.setClipRect(QRect(0, 0, 120, c.itemHeight)); // the text is cut at the item's bottom
    painter.drawText(QPoint(30, c.expectedTop + QFontMetrics(font).ascent()), text);
    painter.end();
    const QRect ink = InkBounds(image, c.ink);
    ASSERT_TRUE(ink.isValid());
    EXPECT_EQ(ink, InkBounds(expected, c.ink));
    EXPECT_GE(ink.left(), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawItemText,
    testing::Values(TextCase{"SelectedEvenDifference", ODS_SELECTED, 22, 14, 4, kSelText},
                    TextCase{"NormalEvenDifference", 0, 22, 14, 4, kNormalText},
                    TextCase{"OddDifferenceRoundsDown", 0, 22, 15, 3, kNormalText},
                    TextCase{"DisabledOnlyIsDrawnNormally", ODS_DISABLED | ODS_SELECTED, 22, 15, 3,
                             kSelText},
                    TextCase{"TallerTextStartsAboveTheItem", 0, 12, 15, -1, kNormalText}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST_F(DrawItemTest, GrayedTextIsEmbossedInsteadOfColoured) {
    const QImage image = Draw(Entry(ID_HELP, QStringLiteral("Help"), -1, Lists::None),
                              ODS_GRAYED | ODS_SELECTED, QRect(0, 0, 120, 22), 15);
    EXPECT_FALSE(InkBounds(image, kNormalText).isValid());
    EXPECT_FALSE(InkBounds(image, kSelText).isValid());
    const QRect shadow = InkBounds(image, kEmbossShadow);
    const QRect light = InkBounds(image, QColor(255, 255, 255));
    ASSERT_TRUE(shadow.isValid());
    ASSERT_TRUE(light.isValid());
    EXPECT_GE(shadow.left(), 30);
    // The light copy lies one pixel down and to the right of the grey text.
    EXPECT_EQ(light.bottomRight(), shadow.bottomRight() + QPoint(1, 1));
}

TEST_F(DrawItemTest, MnemonicMarkerUnderlinesInsteadOfShowing) {
    const QRect marked = InkBounds(
        Draw(Entry(ID_HELP, QStringLiteral("&Hi"), -1, Lists::None), 0, QRect(0, 0, 120, 22), 15),
        kNormalText);
    const QRect plain = InkBounds(
        Draw(Entry(ID_HELP, QStringLiteral("Hi"), -1, Lists::None), 0, QRect(0, 0, 120, 22), 15),
        kNormalText);
    ASSERT_TRUE(marked.isValid());
    EXPECT_EQ(marked.top(), plain.top());
    EXPECT_GT(marked.bottom(), plain.bottom());
    EXPECT_LE(marked.right(), plain.right());
}

TEST_F(DrawItemTest, TabMovesTheAcceleratorTextToATabStop) {
    const QRect tabbed = InkBounds(Draw(Entry(ID_HELP, QStringLiteral("Help\tF1"), -1, Lists::None),
                                        0, QRect(0, 0, 300, 22), 15),
                                   kNormalText);
    const QRect spaced = InkBounds(Draw(Entry(ID_HELP, QStringLiteral("Help F1"), -1, Lists::None),
                                        0, QRect(0, 0, 300, 22), 15),
                                   kNormalText);
    EXPECT_GT(tabbed.right(), spaced.right() + 20);
}

// The check mark lies in the box, in the text colour of the state, or embossed when grayed.
TEST_F(DrawItemTest, CheckMarkInsideTheBox) {
    const QRect box(1, 1, 20, 20);
    const QRect normal = InkBounds(
        Draw(Entry(ID_HELP, QString(), 7, Lists::Normal), ODS_CHECKED, QRect(0, 0, 120, 22), 15),
        kNormalText);
    ASSERT_TRUE(normal.isValid());
    EXPECT_TRUE(box.adjusted(1, 1, -1, -1).contains(normal)) << normal.x() << "," << normal.y();
    // Centred across, and centred down in a box whose top is raised by 4 pixels.
    QImage expected(124, 26, QImage::Format_RGB32);
    expected.fill(kUntouched);
    QPainter painter(&expected);
    const QFont font = FontOfHeight(15);
    const QFontMetrics metrics(font);
    const QString mark = QStringLiteral("\u221A");
    painter.setFont(font);
    painter.setPen(kNormalText);
    painter.drawText(QRect(QPoint(1 + (20 - metrics.horizontalAdvance(mark)) / 2,
                                  1 + (20 - metrics.height()) / 2 - 4),
                           QPoint(20, 20)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mark);
    painter.end();
    EXPECT_EQ(normal, InkBounds(expected, kNormalText));

    const QImage selected = Draw(Entry(ID_HELP, QString(), 7, Lists::Normal),
                                 ODS_CHECKED | ODS_SELECTED, QRect(0, 0, 120, 22), 15);
    EXPECT_TRUE(box.contains(InkBounds(selected, kSelText)));
    EXPECT_FALSE(InkBounds(selected, kNormalText).isValid());

    const QImage grayed = Draw(Entry(ID_HELP, QString(), 7, Lists::Normal),
                               ODS_CHECKED | ODS_GRAYED, QRect(0, 0, 120, 22), 15);
    // Embossed text starts at the top of the mark's box, which lies above the frame.
    const QRect shadow = InkBounds(grayed, kEmbossShadow);
    ASSERT_TRUE(shadow.isValid());
    EXPECT_GT(shadow.left(), box.left());
    EXPECT_LT(shadow.right(), box.right());
    EXPECT_LT(shadow.top(), normal.top());
    EXPECT_FALSE(InkBounds(grayed, kNormalText).isValid());
    EXPECT_FALSE(InkBounds(grayed, kNormal7).isValid());
}

// The colour setters of a menu bar reach the popup that draws the items.
// Right to left, the item is its mirror image: the image strip and the image at the right, the
// text ending as far left of the strip as it starts right of it left to right (at 70 for 30);
// the glyphs themselves are not mirrored.
TEST_F(DrawItemTest, RightToLeftMirrorsTheItem) {
    const QRect rect(0, 0, 100, 20);
    const QImage image = Draw(Entry(7, QStringLiteral("Help"), 7, Lists::Normal), 0, rect, 13,
                              ODT_MENU, Qt::RightToLeft);
    EXPECT_EQ(image.pixelColor(0, 0), kBack);
    EXPECT_EQ(image.pixelColor(77, 10), kBack);
    EXPECT_EQ(image.pixelColor(78, 0), kStrip);
    EXPECT_EQ(InkBounds(image, ImageColor(0, 7)), QRect(79, 1, 20, 20));
    const QRect text = InkBounds(image, kNormalText);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LE(text.x() + text.width(), 70);
    EXPECT_GE(text.x() + text.width(), 66);
    // Left to right the same item reads from the strip's other side.
    const QImage leftToRight = Draw(Entry(7, QStringLiteral("Help"), 7, Lists::Normal), 0, rect);
    EXPECT_EQ(InkBounds(leftToRight, ImageColor(0, 7)), QRect(1, 1, 20, 20));
    const QRect leftToRightText = InkBounds(leftToRight, kNormalText);
    EXPECT_GE(leftToRightText.x(), 30);
    EXPECT_LE(leftToRightText.x(), 34);
    EXPECT_EQ(leftToRightText.height(), text.height());
}

TEST(DrawItemColours, SettersRecolourTheWholeTree) {
    CMenuEx bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_MAIN_MENU));
    const QColor back(10, 20, 30), strip(40, 50, 60), frame(70, 80, 90), fill(100, 110, 120);
    bar.SetBackColor(back);
    bar.SetStripColor(strip);
    bar.SetFrameColor(frame);
    bar.SetFillColor(fill);
    CMenuEx& popup = *bar.GetItem(0)->pSubMenu;
    const tagMENUITEM& entry = *popup.GetItem(0);
    QImage image(120, 22, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawItemRecord record;
    record.itemID = entry.nID;
    record.pDC = &painter;
    record.rcItem = QRect(0, 0, 120, 22);
    record.itemData = &entry;
    popup.DrawItem(record);
    EXPECT_EQ(image.pixelColor(5, 5), strip);
    EXPECT_EQ(image.pixelColor(100, 1), back);
    record.itemState = ODS_SELECTED;
    popup.DrawItem(record);
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0), frame);
    EXPECT_EQ(image.pixelColor(100, 1), fill);
}

} // namespace
