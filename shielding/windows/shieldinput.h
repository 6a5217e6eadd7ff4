#pragma once
// The checks a calculator window makes before it computes. Each failing check shows
// its message under the window's title and refuses; nothing is computed then.
#include <QComboBox>
#include <QLineEdit>
#include <QStringView>
#include <initializer_list>
#include <vector>

namespace shieldwin {

struct NumberField {
    const QLineEdit* box;
    float* value;
};

// "请输入参数!" when one of the boxes is empty.
bool allFilled(QWidget* win, QStringView title, const std::vector<const QLineEdit*>& boxes);

// Each box's text as a single-precision number, an empty box giving 0;
// "输入的参数不合理!" when a text is not a complete number.
bool readNumbers(QWidget* win, QStringView title, const std::vector<NumberField>& fields);

// "请选择屏蔽体的材料!" when one of the lists has no metal picked.
bool materialsPicked(QWidget* win, QStringView title, std::initializer_list<const QComboBox*> lists);

// "输入的参数不合理!": the inputs give no finite effectiveness.
void refuseInputs(QWidget* win, QStringView title);

}  // namespace shieldwin
