#pragma once

class QCoreApplication;

// Qt's own texts in Lithuanian: message-box buttons, the text fields' context menus, the print dialog.
// The translation Debian ships for Qt (qt_lt.qm) is loaded from Qt's translation folder; what it lacks
// (the standard buttons and the multi-line fields' menu of Qt 6) comes from a small table of our own.
// Without the Debian file, only our table applies. Called once, after the application object is made.
void installQtTranslations(QCoreApplication &app);
