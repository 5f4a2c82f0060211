#pragma once

// An authoring installation in a scratch folder, and helpers that answer the program's modal dialogs
// as a teacher would.

#include "Main.h"
#include "Paieska.h"
#include "Pasw.h"
#include "Pranes.h"
#include "StoreFixture.h"
#include "TableJson.h"
#include "WidgetTestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

class AuthoringInstallation : public TestInstallation
{
public:
    // A menu of one catalog with two elements and one element on the bar, one record in every table.
    AuthoringInstallation()
    {
        saveStore(StoreTable::Menu, {{{"Id", 1},
                                      {"Matomas", true},
                                      {"Pasiekiamas", true},
                                      {"Komandos", "00001          Teorijos langas\r\n"}},
                                     {{"Id", 2}, {"Matomas", true}, {"Pasiekiamas", true}},
                                     {{"Id", 3}, {"Matomas", true}, {"Pasiekiamas", true}}});
        saveStore(StoreTable::Theory, {{{"Id", 1}, {"Teorija", "Pirmas puslapis"}}});
        saveStore(StoreTable::Underline, {{{"Id", 1}, {"Caption", "Testas"}, {"Tekstas", "Žodis"}}});
        saveStore(StoreTable::Movable, {{{"Id", 1}, {"Uzduotis", "Sudėliok"}, {"Tipas", 1}}});
        saveStore(StoreTable::SimpleWindows, {{{"TestoId", 1}, {"LangCaption", "Testas"}}});
        saveStore(StoreTable::SimpleQuestions, {{{"TestoID", 1}, {"KlausimoID", 1}, {"Klausimas", "Kas?"}}});
        saveStore(StoreTable::SimpleAnswers,
                  {{{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "Atsakymas"}}});
        setMenuFile(QStringLiteral("Lietuvių kalba\r\n\tDaiktavardis[00001]\r\n\tVeiksmažodis[00002]\r\n"
                                   "Gamta[00003]\r\n"));
    }
    void setMenuFile(const QString &text) { writeFile(MenuFile, encodeWindows1257(text)); }
    // The web player's three files, as the build puts them into an installation, and the two pictures a
    // package always takes (the book and the simple exercise's background).
    void addWebPlayer()
    {
        QDir().mkpath(InstallDir + "Grotuvas");
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (const QString &file : {TheoryDir + "Piesin/knyga.bmp", SimpleDir + "FONAS.BMP"}) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            picture.save(file, "BMP");
        }
        writeFile(InstallDir + "Grotuvas/index.html", "<!DOCTYPE html>");
        writeFile(InstallDir + "Grotuvas/tilvora.js", "void 0;");
        writeFile(InstallDir + "Grotuvas/tilvora.css", "body{}");
    }
    void setSettings(const QByteArray &bytes) { writeFile(SettingsFile, bytes); }
    QByteArray menuFile() const { return fileBytes(MenuFile); }

    // The records of a table file as JSON (empty when it cannot be read).
    static QByteArray tableJson(StoreTable which)
    {
        Table t(storeFileName(which));
        try {
            t.load(storeFilePath(which));
        } catch (const AppError &) {
            return {};
        }
        return tableToJson(t);
    }
    static QList<int> menuIds()
    {
        Table t(QStringLiteral("Meniu"));
        loadStoreTable(t, StoreTable::Menu);
        QList<int> ids;
        for (size_t i = 0; i < t.allRecords().size(); ++i)
            ids << qRound(t.valueAt(i, t.field("Id")).toDouble());
        return ids;
    }
    // Every file of the installation's store and menu, byte for byte.
    static QList<QByteArray> storeBytes()
    {
        QList<QByteArray> all;
        for (StoreTable t : AllStoreTables)
            all << fileBytes(storeFilePath(t));
        all << fileBytes(MenuFile);
        return all;
    }
};

// Answers every question dialog that appears, in order ("Taip" for true); when the answers run out it
// answers "Ne". The questions asked are kept.
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(QList<bool> answers = {}) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<TKlausDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            asked << dialog->message();
            titles << dialog->windowTitle();
            const bool yes = m_answers.isEmpty() ? false : m_answers.takeFirst();
            (yes ? dialog->TaipBtn : dialog->NeBtn)->click();
        });
        m_timer.start(5);
    }
    QStringList asked, titles;

private:
    QList<bool> m_answers;
    QTimer m_timer;
};

// Types the password into the password dialog once it appears and presses "Gerai".
inline void typePassword(const QString &password)
{
    whenShown([password](QWidget *w) {
        auto *dialog = qobject_cast<TPasswordDlg *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->Password->echoMode(), QLineEdit::Password);
        dialog->Password->setText(password); // typed keys cannot carry every Lithuanian letter
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
}

// Searches with the given text through the search dialog (Ctrl+P).
inline void searchFor(TMainForm &w, const QString &text)
{
    whenShown([text](QWidget *dialog) {
        auto *search = qobject_cast<TPaieskosForma *>(dialog);
        QVERIFY(search);
        search->Edit1->setText(text);
        QTest::mouseClick(search->OKBtn, Qt::LeftButton);
    });
    w.activateWindow(); // the window's shortcut works in the active window
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
}

template <typename T = QWidget> T *child(const QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

inline void click(const TMainForm &w, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
}

inline QStringList outlineTexts(const TMainForm &w)
{
    QStringList texts;
    for (const OutlineItem &i : w.outline().items())
        texts << QString(i.level - 1, QLatin1Char('\t')) + i.text;
    return texts;
}

inline QString selectedText(const TMainForm &w)
{
    return w.outline().selected() < 0 ? QString() : w.outline().item(w.outline().selected()).text;
}

// Clicks the tree item with the given text, as the teacher does with the mouse.
inline void clickItem(TMainForm &w, const QString &text)
{
    auto *tree = child<QTreeWidget>(w, "MeniuOutline");
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(found.size() == 1, qPrintable(text));
    tree->scrollToItem(found.first());
    const QRect r = tree->visualItemRect(found.first());
    QVERIFY2(r.isValid(), qPrintable(text));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
}

// Starts the program's main window and lets the teacher in.
// After a dialog: the dialog is gone for good and the main window is the active one again, so that its
// window shortcuts reach it (a closing dialog takes the activation with it).
inline void reactivate(QWidget &w)
{
    QTRY_VERIFY(!QApplication::activeModalWidget());
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
}

inline void letIn(TMainForm &w)
{
    typePassword(QStringLiteral("gonduvi"));
    QVERIFY(w.FormShow());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}
