// Every shielding window with its caption and its controls: names, kinds, texts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "uitest.h"

namespace {

using uitest::WindowTest;

// The five values stand for the Qt classes that isKind casts to. The test for extra controls
// counts the same five classes with counters of its own, so a new kind needs a case in isKind and
// a counter there; without the counter its rows would raise the expected total and no widget would
// match them.
enum class Kind { label, button, textBox, option, list };

// Window and name together identify a control, because names repeat between windows: Opt1 occurs
// in several, and Com1 is a button in frmmain but a list in Frmsub9. The strings are plain UTF-8
// pointers, which lets the table be constexpr; the tests convert them with QString::fromUtf8 when
// they compare.
struct Control {
    const char* window;
    const char* name;
    Kind kind;
    const char* text;  // caption, or the text a box or list shows at first
};

// The class is tested through qobject_cast, whose pointer result turns into the bool. A subclass
// of the expected widget therefore passes too, and a null widget gives false.
bool isKind(QWidget* w, Kind kind) {
    switch (kind) {
        case Kind::label:
            return qobject_cast<QLabel*>(w);
        case Kind::button:
            return qobject_cast<QPushButton*>(w);
        case Kind::textBox:
            return qobject_cast<QLineEdit*>(w);
        case Kind::option:
            return qobject_cast<QRadioButton*>(w);
        case Kind::list:
            return qobject_cast<QComboBox*>(w);
    }
    // Reached only for a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new enumerator has no case of its own.
    return false;
}

// Two tests read this table in opposite directions: one looks up every row in its window, the
// other takes the number of rows per window as the exact number of controls allowed there. Adding
// or removing a control in a window therefore means changing its rows here as well. The order of
// the rows has no effect on either test. Names such as "Lab4(1)" are looked up as whole strings,
// with the brackets as part of the name.
constexpr Control controls[] = {
    {"frmmain", "Label1", Kind::label, "电磁兼容屏蔽效能计算(1.0版)"},
    {"frmmain", "Opt1", Kind::option, "实心屏蔽体的屏效计算"},
    {"frmmain", "Opt2", Kind::option, "非实心型屏蔽体的屏效计算"},
    {"frmmain", "Opt3", Kind::option, "双层屏蔽体的屏效计算"},
    {"frmmain", "Opt4", Kind::option, "长方体导体壳体屏效计算"},
    {"frmmain", "Com1", Kind::button, "确 定"},
    {"frmmain", "Com3", Kind::button, "返 回"},
    {"frmmain", "Com2", Kind::button, "退 出"},

    {"Frmsub1", "Lab1", Kind::label, "请选择场源情况："},
    {"Frmsub1", "Opt1", Kind::option, "在远场平面波情况"},
    {"Frmsub1", "Opt2", Kind::option, "在低阻磁场源的情况"},
    {"Frmsub1", "Opt3", Kind::option, "在高阻抗电场源的近场情况"},
    {"Frmsub1", "Comm1", Kind::button, "返 回"},
    {"Frmsub1", "Comm2", Kind::button, "确 定"},
    {"Frmsub1", "Comm4", Kind::button, "退 出"},

    {"Frmsub6", "Lab1", Kind::label, "请选择场源情况："},
    {"Frmsub6", "Opt1", Kind::option, "在低阻磁场源的情况"},
    {"Frmsub6", "Opt2", Kind::option, "在高阻抗电场源的近场情况"},
    {"Frmsub6", "Comm1", Kind::button, "返 回"},
    {"Frmsub6", "Comm2", Kind::button, "确 定"},
    {"Frmsub6", "Comm4", Kind::button, "退 出"},

    {"Frmsub8", "Label2", Kind::label, "请选择孔的形状："},
    {"Frmsub8", "Opt1", Kind::option, "矩形孔"},
    {"Frmsub8", "Opt2", Kind::option, "圆形孔"},
    {"Frmsub8", "Com5", Kind::button, "确 定"},
    {"Frmsub8", "Command3", Kind::button, "返 回"},
    {"Frmsub8", "Command4", Kind::button, "退  出"},

    {"Frmsub3", "Lab1", Kind::label, "根据以上输入参数，屏效为："},
    {"Frmsub3", "Text1", Kind::textBox, ""},
    {"Frmsub3", "Lab2", Kind::label, "dB"},
    {"Frmsub3", "Comm1", Kind::button, "返 回"},
    {"Frmsub3", "Comm2", Kind::button, "完 成"},

    {"Frmsub2", "Lab1", Kind::label, "请输入下面的参数："},
    {"Frmsub2", "Lab2", Kind::label, "频率f(MHZ):"},
    {"Frmsub2", "Text1", Kind::textBox, ""},
    {"Frmsub2", "Lab3", Kind::label, "壁厚l(cm):"},
    {"Frmsub2", "Text2", Kind::textBox, ""},
    {"Frmsub2", "Lab4", Kind::label, "屏蔽体的材料:"},
    {"Frmsub2", "Combo1", Kind::list, "--请选择--"},
    {"Frmsub2", "Lab6", Kind::label, "源到屏蔽体的距离r(cm):"},
    {"Frmsub2", "Text3", Kind::textBox, ""},
    {"Frmsub2", "Comm1", Kind::button, "返 回"},
    {"Frmsub2", "Comm2", Kind::button, "确 定"},
    {"Frmsub2", "Comm4", Kind::button, "退 出"},

    {"Frmsub9", "Lab2", Kind::label, "请输入下列参数："},
    {"Frmsub9", "Lab5", Kind::label, "材料"},
    {"Frmsub9", "Com1", Kind::list, "--请选择--"},
    {"Frmsub9", "Lab4", Kind::label, "孔深l(cm):"},
    {"Frmsub9", "Text1", Kind::textBox, "Text1"},
    {"Frmsub9", "Lab3", Kind::label, "频率f(kHz):"},
    {"Frmsub9", "Text2", Kind::textBox, "Text2"},
    {"Frmsub9", "Lab11", Kind::label, "矩形孔宽边长度w(cm):"},
    {"Frmsub9", "Text3", Kind::textBox, "Text3"},
    {"Frmsub9", "Label1", Kind::label, "矩形孔窄边长度k(cm):"},
    {"Frmsub9", "Text4", Kind::textBox, "Text4"},
    {"Frmsub9", "Lab10", Kind::label, "孔间导体宽度b(cm)"},
    {"Frmsub9", "Text5", Kind::textBox, "Text5"},
    {"Frmsub9", "Lab9", Kind::label, "每平方厘米面积上的孔数 n:"},
    {"Frmsub9", "Text6", Kind::textBox, "Text6"},
    {"Frmsub9", "Lab7", Kind::label, "干扰源到屏蔽体的距离r(cm):"},
    {"Frmsub9", "Text7", Kind::textBox, "Text7"},
    {"Frmsub9", "Comm1", Kind::button, "返 回"},
    {"Frmsub9", "Comm2", Kind::button, "确 定"},
    {"Frmsub9", "Comm4", Kind::button, "退 出"},

    {"Frmsub10", "Lab2", Kind::label, "请输入下列参数："},
    {"Frmsub10", "Lab5", Kind::label, "材料"},
    {"Frmsub10", "Com1", Kind::list, "--请选择--"},
    {"Frmsub10", "Lab4", Kind::label, "孔深l(cm):"},
    {"Frmsub10", "Text1", Kind::textBox, "Text1"},
    {"Frmsub10", "Lab3", Kind::label, "频率f(kHz):"},
    {"Frmsub10", "Text2", Kind::textBox, "Text2"},
    {"Frmsub10", "Lab6", Kind::label, "圆形孔的直径D(cm):"},
    {"Frmsub10", "Text3", Kind::textBox, "Text3"},
    {"Frmsub10", "Lab10", Kind::label, "孔间导体宽度b(cm)"},
    {"Frmsub10", "Text5", Kind::textBox, "Text5"},
    {"Frmsub10", "Lab9", Kind::label, "每平方厘米面积上的孔数 n:"},
    {"Frmsub10", "Text4", Kind::textBox, "Text4"},
    {"Frmsub10", "Lab7", Kind::label, "干扰源到屏蔽体的距离r(cm):"},
    {"Frmsub10", "Text6", Kind::textBox, "Text6"},
    {"Frmsub10", "Comm1", Kind::button, "返 回"},
    {"Frmsub10", "Comm2", Kind::button, "确 定"},
    {"Frmsub10", "Comm4", Kind::button, "退 出"},

    {"Frmsub5", "Lab1", Kind::label, "请输入下列参数："},
    {"Frmsub5", "Lab2", Kind::label, "频率f(kHz):"},
    {"Frmsub5", "Text1", Kind::textBox, ""},
    {"Frmsub5", "Label1", Kind::label, "第一层板:"},
    {"Frmsub5", "Lab3", Kind::label, "厚度l1(cm):"},
    {"Frmsub5", "Text2", Kind::textBox, ""},
    {"Frmsub5", "Lab7", Kind::label, "到源的距离r1(cm):"},
    {"Frmsub5", "Text3", Kind::textBox, ""},
    {"Frmsub5", "Lab4(1)", Kind::label, "屏蔽体的材料:"},
    {"Frmsub5", "Combo1", Kind::list, "--请选择--"},
    {"Frmsub5", "Label2", Kind::label, "第二层板:"},
    {"Frmsub5", "Label3", Kind::label, "厚度l2(cm):"},
    {"Frmsub5", "Text5", Kind::textBox, ""},
    {"Frmsub5", "Label4", Kind::label, "与第一层板的距离r2(cm):"},
    {"Frmsub5", "Text6", Kind::textBox, ""},
    {"Frmsub5", "Lab4(0)", Kind::label, "屏蔽体的材料:"},
    {"Frmsub5", "Combo2", Kind::list, "--请选择--"},
    {"Frmsub5", "Comm1", Kind::button, "返 回"},
    {"Frmsub5", "Comm2", Kind::button, "确 定"},
    {"Frmsub5", "Comm4", Kind::button, "退 出"},

    {"Frmsub7", "Lab1", Kind::label, "请输入下面的参数："},
    {"Frmsub7", "Lab2", Kind::label, "频率f(KHZ):"},
    {"Frmsub7", "Text1", Kind::textBox, ""},
    {"Frmsub7", "Lab3", Kind::label, "壁厚l(cm):"},
    {"Frmsub7", "Text2", Kind::textBox, ""},
    {"Frmsub7", "Lab4", Kind::label, "屏蔽体的材料:"},
    {"Frmsub7", "Combo1", Kind::list, "--请选择--"},
    {"Frmsub7", "Label1", Kind::label, "长方体的尺寸参数："},
    {"Frmsub7", "Label2", Kind::label, "长a(cm)"},
    {"Frmsub7", "Text3", Kind::textBox, ""},
    {"Frmsub7", "Label4", Kind::label, "宽b(cm)"},
    {"Frmsub7", "Text4", Kind::textBox, ""},
    {"Frmsub7", "Label3", Kind::label, "高h(cm)"},
    {"Frmsub7", "Text5", Kind::textBox, ""},
    {"Frmsub7", "Lab6", Kind::label, ""},
    {"Frmsub7", "Comm1", Kind::button, "返 回"},
    {"Frmsub7", "Comm2", Kind::button, "确 定"},
    {"Frmsub7", "Comm4", Kind::button, "退 出"},
};

TEST_F(WindowTest, EveryShieldingControlHasItsNameKindAndText) {
    for (const Control& c : controls) {
        // Puts window and control into every failure message, since all rows run through the same
        // few assertions.
        SCOPED_TRACE(std::string(c.window) + "." + c.name);
        QWidget* w = ui::control(uitest::win(c.window), QString::fromUtf8(c.name));
        // A missing control ends the whole test here, not just this row, so the rows after it go
        // unchecked until the name is found again. The lines below can rely on a widget being
        // there.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(isKind(w, c.kind));
        // The comparison is exact, spaces included: the exit button of Frmsub8 has two spaces
        // between its characters where the other windows have one.
        EXPECT_EQ(uitest::text(c.window, c.name), QString::fromUtf8(c.text));
    }
}

// Complements the row-by-row test: that one finds controls that are missing or wrong, this one
// finds controls nobody listed. The window names are written out again here, so a window added to
// the table has to join this list before its extras are noticed.
TEST_F(WindowTest, NoWindowHoldsControlsBeyondItsTable) {
    for (const char* window : {"frmmain", "Frmsub1", "Frmsub6", "Frmsub8", "Frmsub3", "Frmsub2", "Frmsub9",
                               "Frmsub10", "Frmsub5", "Frmsub7"}) {
        int listed = 0;
        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared by address. The bool adds 1 for a row of this window and 0 otherwise, so
        // Frmsub3 comes to 5.
        for (const Control& c : controls) listed += std::string_view(window) == c.window;
        int options = 0, buttons = 0, boxes = 0, lists = 0, labels = 0;
        // Direct children only, because composite widgets own inner widgets: an editable combo
        // box, for instance, contains a line edit that would otherwise count as a separate box. It
        // also means that a listed control must sit directly on its window to be counted.
        for (QWidget* w : uitest::win(window)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // None of the five classes derives from another, so a widget raises at most one
            // counter. Children of other classes raise none and may exist without a row in the
            // table.
            options += qobject_cast<QRadioButton*>(w) != nullptr;
            buttons += qobject_cast<QPushButton*>(w) != nullptr;
            boxes += qobject_cast<QLineEdit*>(w) != nullptr;
            lists += qobject_cast<QComboBox*>(w) != nullptr;
            labels += qobject_cast<QLabel*>(w) != nullptr;
        }
        // Only the sum matters here, as the kinds are checked row by row in the test above. For
        // Frmsub8 it is 2 options, 3 buttons and 1 label against 6 rows.
        EXPECT_EQ(options + buttons + boxes + lists + labels, listed) << window;
    }
}

// One window's expected frame: its title, and whether the user can maximise it.
struct Caption {
    const char* window;
    const char* caption;
    bool maximise;  // a maximise button on the frame
};

TEST_F(WindowTest, ShieldingWindowsHaveTheirCaptions) {
    // The source windows take their captions from the menu; the result window's design
    // caption gives way to a topic once a result is shown.
    constexpr Caption captions[] = {
        {"frmmain", "电磁屏蔽效能计算", false},      {"Frmsub8", "非实心屏蔽体的计算", true},
        {"Frmsub3", "非实心型屏蔽体效能计算", true}, {"Frmsub2", "实心屏蔽体的屏效计算", false},
        {"Frmsub9", "矩形孔阵屏效计算", true},       {"Frmsub10", "圆形孔阵屏效计算", true},
        {"Frmsub5", "双层屏蔽体的效能计算", false},  {"Frmsub7", "长方体导体壳体屏效计算", false},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.window);
        QWidget* w = uitest::win(c.window);
        // The window is fetched directly, without walking through the menu, so this is the title
        // it has before any navigation sets another.
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        // A frame without customised hints has the window system's full set of buttons.
        const Qt::WindowFlags flags = w->windowFlags();
        // With customised hints the button exists only if its own flag is set: CustomizeWindowHint
        // without WindowMaximizeButtonHint gives false, both together give true.
        const bool maximise =
            !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(maximise, c.maximise);
    }
}

// Samples a few controls per window instead of covering the table. Sizes are doubles read with
// pointSizeF because 10.5 would not survive the integer pointSize.
TEST_F(WindowTest, FontsFollowTheDesigns) {
    struct FontCase {
        const char* window;
        const char* control;
        double points;
        bool bold;
    };
    constexpr FontCase fonts[] = {
        {"frmmain", "Label1", 18, true},  {"frmmain", "Opt3", 10.5, true},   {"frmmain", "Com1", 9, true},
        {"Frmsub1", "Comm2", 9, true},    {"Frmsub8", "Label2", 10.5, true}, {"Frmsub3", "Text1", 12, true},
        {"Frmsub3", "Lab1", 10.5, false}, {"Frmsub6", "Comm4", 9, true},
    };
    for (const FontCase& f : fonts) {
        SCOPED_TRACE(std::string(f.window) + "." + f.control);
        const QFont font = ui::control(uitest::win(f.window), QString::fromUtf8(f.control))->font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points);
        EXPECT_EQ(font.bold(), f.bold);
    }
    // The mask drops the vertical part of the alignment. A line edit normally carries a vertical
    // flag such as AlignVCenter as well, and a plain comparison with AlignRight would then fail.
    EXPECT_EQ(ui::control<QLineEdit>(uitest::win("Frmsub3"), "Text1")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

TEST_F(WindowTest, MaterialListsHoldTheSixMetalsInOrder) {
    // The order is part of the expectation, since a material is picked by its index. The dashes
    // belong to the entries: brass has two on either side, the others three.
    const QStringList metals = {"---铜---", "---银---", "---金---", "---铁---", "--黄铜--", "---铝---"};
    // Window and list name pairs; Frmsub5 appears twice because it has one material list for each
    // of its two plates.
    const std::pair<const char*, const char*> lists[] = {{"Frmsub2", "Combo1"}, {"Frmsub9", "Com1"},
                                                         {"Frmsub10", "Com1"},  {"Frmsub5", "Combo1"},
                                                         {"Frmsub5", "Combo2"}, {"Frmsub7", "Combo1"}};
    for (const auto& [window, name] : lists) {
        SCOPED_TRACE(std::string(window) + "." + name);
        auto* list = ui::control<QComboBox>(uitest::win(window), name);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        EXPECT_EQ(entries, metals);
        // Nothing is selected at first. The prompt these lists show is therefore not an entry,
        // which is why it is absent from the six compared above.
        EXPECT_EQ(list->currentIndex(), -1);
        // Indexes start at 0, so 4 is the fifth entry, brass. Reading the text back shows that a
        // selection replaces the prompt.
        uitest::pick(window, name, 4);
        EXPECT_EQ(uitest::text(window, name), "--黄铜--");
    }
}

}  // namespace
