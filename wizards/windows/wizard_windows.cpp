/*
 * Pairs each of eight window names with a lambda that allocates a new window of the class spelled
 * the same way, and hands the pairs to the window registry. The lambdas capture nothing, so a
 * window depends on no state held here.
 */
#include "wizard_windows.h"

#include "Form1.h"
#include "Form1_chang.h"
#include "Form1_plane.h"
#include "Form2.h"
#include "Form2_chang.h"
#include "Form2_plane.h"
#include "forminput_bian.h"
#include "formoutput_bian.h"
#include "registry.h"

void registerWizardWindows() {
    // The compiler checks the class but not the string, so a misspelt name would still build.
    ui::registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
    ui::registerWindow(QStringLiteral("Form2"), [] { return new Form2; });
    ui::registerWindow(QStringLiteral("forminput_bian"), [] { return new forminput_bian; });
    ui::registerWindow(QStringLiteral("formoutput_bian"), [] { return new formoutput_bian; });
    ui::registerWindow(QStringLiteral("Form1_chang"), [] { return new Form1_chang; });
    ui::registerWindow(QStringLiteral("Form2_chang"), [] { return new Form2_chang; });
    ui::registerWindow(QStringLiteral("Form1_plane"), [] { return new Form1_plane; });
    ui::registerWindow(QStringLiteral("Form2_plane"), [] { return new Form2_plane; });
}
