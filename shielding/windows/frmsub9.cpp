/*
 * Sets up the rectangular variant of the hole-array window, with seven input rows. Two side
 * lengths stand where the circular one has a diameter, and the rows are added in the order of the
 * calculation's fields.
 */
#include "frmsub9.h"

Frmsub9::Frmsub9() : HoleArrayWindow(tr("矩形孔阵屏效计算"), shielding::HoleShape::rectangular, 7) {
    row(1, "Lab4", tr("孔深l(cm):"), "Text1");
    row(2, "Lab3", tr("频率f(kHz):"), "Text2");
    row(3, "Lab11", tr("矩形孔宽边长度w(cm):"), "Text3");
    row(4, "Label1", tr("矩形孔窄边长度k(cm):"), "Text4");
    row(5, "Lab10", tr("孔间导体宽度b(cm)"), "Text5");
    row(6, "Lab9", tr("每平方厘米面积上的孔数 n:"), "Text6");
    row(7, "Lab7", tr("干扰源到屏蔽体的距离r(cm):"), "Text7");
}
