#pragma once

#include "MenuFile.h"
#include "Table.h"

#include <QMainWindow>
#include <QTime>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;

// The player's main window: the menu bar built from the menu file and the menu table, the program menu,
// the background picture, and the status line with its clock.
class TPagrindineForma : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int CommandCapacity = 3000;
    struct CommandEntry
    {
        int menuElementId = 0;
        quint16 commandId = 0;
    };

    explicit TPagrindineForma(QWidget *parent = nullptr);
    ~TPagrindineForma() override;

    // Handles a chosen menu command: runs every exercise of the element's list in its window, then grades
    // the counted answers. Returns the menu element Id whose record it found, or 0 (nothing ran).
    int RunMenuCommand(quint16 commandId);

    // The clock's tick; the clock itself can be replaced (tests).
    void TimerLaikasTimer();
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

    void ApplyAppearance();
    int commandCount() const { return m_commandCount; }
    const CommandEntry &commandEntry(int number) const { return m_commandTable[size_t(number - 1)]; }
    bool programMenuMerged() const { return m_programMenuMerged; }
    QString clockText() const;
    QString statusText() const;
    QFont statusFont() const;
    QPixmap backgroundPicture() const;

    // Program menu actions (also reachable through the menu bar).
    void Turinys1Click();
    void Programosnustatymai1Click();
    void Apie1Click();
    void Baigtidarb1Click();

    QAction *programMenuAction() const;

protected:
    Table MenuTable{QStringLiteral("Meniu")};
    Table NesTable{QStringLiteral("Nesioj")};

private:
    void FormCreate();
    bool BuildMenu();
    void createProgramMenu();
    void addCommandEntry(int menuElementId, quint16 commandId);
    void runListLine(const ListLine &line, int &right, int &total);
    QAction *newCommandAction(const QString &caption, QObject *owner);

    std::array<CommandEntry, CommandCapacity> m_commandTable{};
    int m_commandCount = 0;
    quint16 m_nextCommandId = 1;
    bool m_programMenuMerged = false;

    QFrame *Panel1;
    QLabel *Image1;
    QFrame *StatusLine;
    QLabel *m_statusLabel;
    QLabel *LaikasPanel;
    QTimer *TimerLaikas;
    QMenu *Programa1;
    QAction *Apie1, *Turinys1, *Programosnustatymai1, *Baigtidarb2;
    std::function<QTime()> m_clock = [] { return QTime::currentTime(); };
};
