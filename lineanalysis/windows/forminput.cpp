#include "forminput.h"

forminput::forminput() : ui::Window(QStringLiteral("多导体传输线频率响应程序"), 11000, 8000) {}
