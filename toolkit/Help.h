#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QTextBrowser;
class QPushButton;
class QAction;

// The help file, "Pagalba/pagalba.hlp" (format: docs/help-file-format.md): numbered topics, each with
// a title and paragraphs; topic 1 is the contents page.
inline constexpr int HelpContents = 1;

struct HelpTopic
{
    QString title;
    QStringList paragraphs; // may hold links {N|text} to other topics
};
using HelpFile = QMap<int, HelpTopic>;

// Parses the text of a help file. Throws AppError for a file without topics.
HelpFile parseHelpFile(const QString &text);
// Reads and parses a help file (Windows-1257). Throws AppError naming the file when it cannot.
HelpFile readHelpFile(const QString &path);
// The topic as HTML for the viewer; links become anchors "topic:N".
QString helpTopicHtml(const HelpTopic &topic);

// The application's help file path (set by each program's main window at start-up).
void setHelpFilePath(const QString &path);
QString helpFilePath();

// Opens the help viewer at a topic, modally over the calling window. A help file that cannot be read is
// reported by the error report; an unknown topic opens the contents page.
void openHelp(QWidget *parent, int topic = HelpContents);
// While set, openHelp only tells the recorder which topic was asked for (tests).
void setHelpRecorder(std::function<void(int topic)> recorder);

// Adds the pop-up entry "Pagalba" (F1) to a window: the window's context menu shows it and F1 opens the
// topic. Returns the action, so a window can build a longer pop-up menu around it.
QAction *addHelpEntry(QWidget *window, int topic);

class HelpViewer : public QDialog
{
    Q_OBJECT
public:
    HelpViewer(const HelpFile &file, QWidget *parent = nullptr);
    void showTopic(int topic);
    int currentTopic() const { return m_current; }
    QString shownText() const;

private:
    HelpFile m_file;
    int m_current = 0;
    QList<int> m_history;
    QTextBrowser *m_browser;
    QPushButton *m_back;
};
