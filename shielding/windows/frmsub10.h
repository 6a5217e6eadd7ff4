#pragma once
#include "holearraywindow.h"

// The circular hole-array calculator.
class Frmsub10 : public HoleArrayWindow {
    Q_OBJECT
  public:
    Frmsub10();
};
