/*
 * Lays out the seven input rows for rectangular holes; the order of the calls is the order in
 * which the base class hands the texts to the calculation.
 */
#include "frmsub9.h"

Frmsub9::Frmsub9()
    : HoleArrayWindow(QStringLiteral("矩形孔阵屏效计算"), shielding::HoleShape::rectangular, 7) {
    row(1, "Lab4", QStringLiteral("孔深l(cm):"), "Text1");
    row(2, "Lab3", QStringLiteral("频率f(kHz):"), "Text2");
    row(3, "Lab11", QStringLiteral("矩形孔宽边长度w(cm):"), "Text3");
    row(4, "Label1", QStringLiteral("矩形孔窄边长度k(cm):"), "Text4");
    row(5, "Lab10", QStringLiteral("孔间导体宽度b(cm)"), "Text5");
    row(6, "Lab9", QStringLiteral("每平方厘米面积上的孔数 n:"), "Text6");
    row(7, "Lab7", QStringLiteral("干扰源到屏蔽体的距离r(cm):"), "Text7");
}
