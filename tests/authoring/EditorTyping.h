#pragma once

// Typing into the editors' controls as a teacher does, key by key.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

// Types a text key by key; letters beyond ASCII come as the text of a key event, as a keyboard layout gives.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80 && c != QLatin1Char('\n'))
            QTest::keyClick(w, char(c.unicode()));
        else if (c == QLatin1Char('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Selects all of a one-line edit and types over it.
inline void typeOver(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
}

inline void typeAtEnd(QPlainTextEdit *memo, const QString &text)
{
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    typeText(memo, text);
}

