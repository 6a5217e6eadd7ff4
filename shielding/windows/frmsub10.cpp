#include "frmsub10.h"

using shielding::HoleArray;

Frmsub10::Frmsub10()
    : HoleArrayWindow(QStringLiteral("圆形孔阵屏效计算"), shielding::HoleShape::circular,
                      {u"圆形孔阵的屏效计算", u"圆形孔阵的屏效计算"}, 6) {
    row(1, "Lab4", QStringLiteral("孔深l(cm):"), "Text1", &HoleArray::l);
    row(2, "Lab3", QStringLiteral("频率f(kHz):"), "Text2", &HoleArray::f);
    row(3, "Lab6", QStringLiteral("圆形孔的直径D(cm):"), "Text3", &HoleArray::w);  // the diameter D
    row(4, "Lab10", QStringLiteral("孔间导体宽度b(cm)"), "Text5", &HoleArray::b);
    row(5, "Lab9", QStringLiteral("每平方厘米面积上的孔数 n:"), "Text4", &HoleArray::n);
    row(6, "Lab7", QStringLiteral("干扰源到屏蔽体的距离r(cm):"), "Text6", &HoleArray::r);
}
