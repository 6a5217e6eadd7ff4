#pragma once
// Marks a text of a Qt-free table for the translators: here it stays the Chinese literal;
// the window or the command line that shows it looks it up with
// QCoreApplication::translate(context, text). lupdate reads it as QT_TRANSLATE_NOOP.
#define EMCALC_TR(context, text) text
