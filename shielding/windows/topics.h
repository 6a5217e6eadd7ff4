#pragma once
// The captions of the shielding menu's entries. Each is copied into the source
// window's caption and later into the result window's, and compared exactly to find
// the way forward and back.
#include <QStringView>

namespace topic {

constexpr QStringView solid = u"实心屏蔽体的屏效计算";
constexpr QStringView holeArray = u"非实心型屏蔽体的屏效计算";
constexpr QStringView doubleLayer = u"双层屏蔽体的屏效计算";
constexpr QStringView enclosure = u"长方体导体壳体屏效计算";

}  // namespace topic
