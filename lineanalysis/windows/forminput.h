#pragma once
#include <QString>
#include <cstdint>

#include "linetask.h"
#include "window.h"

// The line-analysis input window. Its public variables are what the wizards and the
// results window read and set.
class forminput : public ui::Window {
    Q_OBJECT
public:
    forminput();

    int16_t nn = 0;          // NP1, conductors including the reference
    int16_t dynamicSet = 0;  // swept quantity: 0 length, 1 frequency, -10 a wizard quantity
    int16_t boolen = 0;      // 1 when a wizard wrote nine sweep sets
    QString name11;          // plot-title suffix naming the swept quantity
    QString str_L;           // L matrix file of the chosen wizard, e.g. "c:\pcb_L.det"
    QString str_c;           // its C matrix file

    LineTask task;
};
