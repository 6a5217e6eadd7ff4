/*
 * Lays out the circular hole-array form as six labelled rows on HoleArrayWindow. Text5 sits in row
 * four and Text4 in row five.
 */
#include "frmsub10.h"

Frmsub10::Frmsub10()
    : HoleArrayWindow(QStringLiteral("圆形孔阵屏效计算"), shielding::HoleShape::circular, 6) {
    row(1, "Lab4", QStringLiteral("孔深l(cm):"), "Text1");
    row(2, "Lab3", QStringLiteral("频率f(kHz):"), "Text2");
    row(3, "Lab6", QStringLiteral("圆形孔的直径D(cm):"), "Text3");
    row(4, "Lab10", QStringLiteral("孔间导体宽度b(cm)"), "Text5");
    row(5, "Lab9", QStringLiteral("每平方厘米面积上的孔数 n:"), "Text4");
    row(6, "Lab7", QStringLiteral("干扰源到屏蔽体的距离r(cm):"), "Text6");
}
