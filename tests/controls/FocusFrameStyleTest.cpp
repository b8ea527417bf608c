#include "controls/FocusFrameStyle.h"

#include "controls/CHyperLink.h"
#include "controls/ProgramPalette.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct FocusCase {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusFrame : public testing::TestWithParam<FocusCase> {
protected:
    static void SetUpTestSuite() { QApplication::setStyle(new FocusFrameStyle); }
};

// A control drawn without and with the keyboard focus, in a window of the program's palette
// where a box held the focus before: what changes is a frame in the window-text colour, and
// nothing else, so a focused default button is not drawn as the default button alone is.
TEST_P(FocusFrame, ShowsAsAFrameInTheWindowTextColourAndNothingElse) {
    QWidget window;
    window.setPalette(ProgramPalette());
    window.resize(300, 120);
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 80, 100, 24);
    QWidget* control = GetParam().make(&window);
    control->setGeometry(10, 10, 200, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(other->hasFocus());
    const QImage unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    const QImage focused = control->grab().toImage();
    ASSERT_EQ(unfocused.size(), focused.size());

    const QRgb frame = ProgramPalette().color(QPalette::WindowText).rgb();
    int framePixels = 0;
    int otherChanges = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                continue;
            }
            ++(focused.pixel(x, y) == frame ? framePixels : otherChanges);
        }
    }
    // A dotted frame around even a two-letter text has a score of dots.
    EXPECT_GT(framePixels, 20);
    EXPECT_EQ(otherChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusFrame,
    testing::Values(FocusCase{"DefaultPushButton",
                              [](QWidget* parent) {
                                  auto* button =
                                      new QPushButton(QStringLiteral("Calculate"), parent);
                                  button->setDefault(true);
                                  return button;
                              }},
                    FocusCase{"PushButton",
                              [](QWidget* parent) {
                                  return new QPushButton(QStringLiteral("Exit"), parent);
                              }},
                    FocusCase{"CheckBox",
                              [](QWidget* parent) {
                                  return new QCheckBox(QStringLiteral("Copy the result"), parent);
                              }},
                    FocusCase{"RadioButton",
                              [](QWidget* parent) {
                                  auto* radio = new QRadioButton(QStringLiteral("64"), parent);
                                  radio->setChecked(true);
                                  return radio;
                              }},
                    FocusCase{"Link",
                              [](QWidget* parent) {
                                  auto* link = new CHyperLink(parent);
                                  link->setText(QStringLiteral("http://quorvel.example/"));
                                  link->setGeometry(10, 10, 200, 40);
                                  link->PreSubclassWindow();
                                  return link;
                              }}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

} // namespace
