/*
 * Sets up the circular variant of the hole-array window, with six input rows. The order of the
 * row() calls, not the numbers in the box names, fixes the order in which the texts reach the
 * calculation, so Text5 goes before Text4.
 */
#include "frmsub10.h"

Frmsub10::Frmsub10() : HoleArrayWindow(tr("圆形孔阵屏效计算"), shielding::HoleShape::circular, 6) {
    row(1, "Lab4", tr("孔深l(cm):"), "Text1");
    row(2, "Lab3", tr("频率f(kHz):"), "Text2");
    row(3, "Lab6", tr("圆形孔的直径D(cm):"), "Text3");
    row(4, "Lab10", tr("孔间导体宽度b(cm)"), "Text5");
    row(5, "Lab9", tr("每平方厘米面积上的孔数 n:"), "Text4");
    row(6, "Lab7", tr("干扰源到屏蔽体的距离r(cm):"), "Text6");
}
