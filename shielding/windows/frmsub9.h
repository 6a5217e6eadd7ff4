#pragma once
#include "holearraywindow.h"

// The rectangular hole-array calculator.
class Frmsub9 : public HoleArrayWindow {
    Q_OBJECT
  public:
    Frmsub9();
};
