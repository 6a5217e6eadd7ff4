#include "wizard_windows.h"

#include <QApplication>
#include <QThread>

#include "Form1.h"
#include "Form1_chang.h"
#include "Form2.h"
#include "Form2_chang.h"
#include "Module1_pcb.h"
#include "forminput_bian.h"
#include "formoutput_bian.h"
#include "registry.h"

void registerWizardWindows() {
    ui::registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
    ui::registerWindow(QStringLiteral("Form2"), [] { return new Form2; });
    ui::registerWindow(QStringLiteral("forminput_bian"), [] { return new forminput_bian; });
    ui::registerWindow(QStringLiteral("formoutput_bian"), [] { return new formoutput_bian; });
    ui::registerWindow(QStringLiteral("Form1_chang"), [] { return new Form1_chang; });
    ui::registerWindow(QStringLiteral("Form2_chang"), [] { return new Form2_chang; });
    // Whichever wizard's inversion meets a singular matrix, the printed-circuit-board
    // wizard's window tells of it (it is created for that, unseen, when it is not there).
    // An inversion off the GUI thread has the window print when the GUI thread gets to it,
    // before it hears that the calculation has ended.
    setSingularMatrixReport([] {
        auto print = [] {
            if (auto* pcb = ui::windowAs<Form1>(QStringLiteral("Form1")))
                pcb->print(QStringLiteral("SINGULAR MATRIX"));
        };
        if (QThread::currentThread() == qApp->thread())
            print();
        else
            QMetaObject::invokeMethod(qApp, print, Qt::QueuedConnection);
    });
}
