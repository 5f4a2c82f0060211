/*
 * Turns help text into numbered topics, renders a topic as HTML with "topic:" links, and shows it
 * in a modal viewer with contents and back navigation. parseHelpFile builds the HelpFile map,
 * which readHelpFile fills from disk; HelpViewer keeps its own copy and converts each shown topic
 * through helpTopicHtml. openHelp and addHelpEntry are the entry points. The file path comes from
 * helpPath, set earlier by setHelpFilePath, and while a recorder is set, openHelp only reports the
 * topic to it instead of reading or showing anything.
 */
#include "Help.h"

#include "AppError.h"
#include "Encoding.h"
#include "Konstant.h"
#include "Messages.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Empty until setHelpFilePath is called; openHelp passes it to findPath as it stands.
QString helpPath;
// While non-empty, openHelp only calls it with the topic number.
std::function<void(int)> helpRecorder;

} // namespace

HelpFile parseHelpFile(const QString &text)
{
    // A header is '=' then digits, whitespace and the title, e.g. "=12  Printing" gives topic 12
    // titled "Printing"; the anchors keep an '=' inside ordinary text from matching.
    static const QRegularExpression header(QStringLiteral("^=(\\d+)\\s+(.*)$"));
    HelpFile file;
    HelpTopic *topic = nullptr;
    QString paragraph;
    // Stores the collected paragraph in the current topic; text under no topic (before the first
    // header, or under a repeated number) is dropped here.
    auto endParagraph = [&] {
        if (topic && !paragraph.isEmpty())
            topic->paragraphs << paragraph;
        paragraph.clear();
    };
    // Lines are split on LF only; a trailing CR is cut, so CRLF text parses the same.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Lines starting with ';' are skipped without ending the paragraph being built.
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            endParagraph();
            const int number = m.captured(1).toInt();
            topic = file.contains(number) ? nullptr : &file[number]; // a repeated number keeps the first
            if (topic)
                topic->title = m.captured(2).trimmed();
            continue;
        }
        // A blank line ends a paragraph; other lines are trimmed and joined with single spaces, so
        // "a" then "  b" becomes "a b".
        if (line.trimmed().isEmpty())
            endParagraph();
        else if (line.trimmed().startsWith(QLatin1String("- "))) { // a list item: a paragraph of its own
            endParagraph();
            // The item keeps its leading "- ", which helpTopicHtml uses to spot list items;
            // following lines join onto it until a blank line or the next item.
            paragraph = line.trimmed();
        } else
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
    }
    endParagraph();
    // A text with no valid header throws, so a map from this parser is never empty, which the
    // firstKey fallback in showTopic relies on.
    if (file.isEmpty())
        throw AppError(QStringLiteral("Pagalbos faile nėra nė vienos temos."));
    return file;
}

HelpFile readHelpFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Negaliu atidaryti pagalbos failo „%1“.").arg(path));
    // The bytes are decoded as Windows-1257 before parsing; a file that cannot be opened throws
    // with the path as given.
    return parseHelpFile(decodeWindows1257(f.readAll()));
}

QString helpTopicHtml(const HelpTopic &topic)
{
    // A link is {N|text} with N all digits and text free of '}', so "{7|see here}" becomes an
    // anchor to topic:7 labelled "see here".
    static const QRegularExpression link(QStringLiteral("\\{(\\d+)\\|([^}]*)\\}"));
    QString html = QStringLiteral("<h2 style='color:#1d4f91'>%1</h2>").arg(topic.title.toHtmlEscaped());
    bool inList = false;
    for (const QString &p : topic.paragraphs) {
        QString body;
        // at marks the end of the last link; the text between links is HTML-escaped, so only the
        // generated anchors are markup.
        qsizetype at = 0;
        auto it = link.globalMatch(p);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            body += p.mid(at, m.capturedStart() - at).toHtmlEscaped();
            body +=
                QStringLiteral("<a href='topic:%1'>%2</a>").arg(m.captured(1), m.captured(2).toHtmlEscaped());
            at = m.capturedEnd();
        }
        body += p.mid(at).toHtmlEscaped();
        // Items in a row make one list.
        const bool item = body.startsWith(QLatin1String("- "));
        // A list opens on the first item of a run and closes on the first non-item after it:
        // paragraph, item, item, paragraph gives p, ul, li, li, /ul, p.
        if (item != inList)
            html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
        inList = item;
        if (item)
            html += QStringLiteral("<li>%1</li>").arg(body.mid(2));
        else
            html += QStringLiteral("<p>%1</p>").arg(body);
    }
    // Closes a list that runs to the end of the topic.
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

void setHelpFilePath(const QString &path)
{
    helpPath = path;
}
QString helpFilePath()
{
    return helpPath;
}
void setHelpRecorder(std::function<void(int)> recorder)
{
    helpRecorder = std::move(recorder);
}

void openHelp(QWidget *parent, int topic)
{
    if (helpRecorder) {
        helpRecorder(topic);
        return;
    }
    // A read or parse error is caught and shown by the error report instead of propagating; the
    // viewer lives only for its modal exec.
    runReported(parent, [&] {
        HelpViewer viewer(readHelpFile(findPath(helpPath)), parent);
        viewer.showTopic(topic);
        viewer.exec();
    });
}

QAction *addHelpEntry(QWidget *window, int topic)
{
    auto *action = new QAction(QStringLiteral("Pagalba"), window);
    action->setShortcut(QKeySequence(Qt::Key_F1));
    // With a window-wide shortcut, F1 fires only while this window is active, so each window opens
    // its own topic.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [window, topic] { openHelp(window, topic); });
    window->addAction(action);
    // Only a window still on the default policy is switched to show its actions as its context
    // menu; any other policy is kept.
    if (window->contextMenuPolicy() == Qt::DefaultContextMenu)
        window->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

HelpViewer::HelpViewer(const HelpFile &file, QWidget *parent)
    : QDialog(parent), m_file(file), m_browser(new QTextBrowser(this)),
      m_back(new QPushButton(QStringLiteral("Atgal"), this))
{
    setWindowTitle(QStringLiteral("Pagalba"));
    resize(560, 480);
    // A click on a "topic:N" anchor is not followed by the browser; the handler below acts only on
    // the topic scheme.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.scheme() == QLatin1String("topic"))
            showTopic(url.path().toInt());
    });
    auto *contents = new QPushButton(QStringLiteral("Turinys"), this);
    auto *close = new QPushButton(QStringLiteral("Uždaryti"), this);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(HelpContents); });
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_history.isEmpty())
            return;
        const int previous = m_history.takeLast();
        m_current = 0; // so the step back is not put on the history again
        showTopic(previous);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the help; it never jumps to the contents or back by itself.
    contents->setAutoDefault(false);
    m_back->setAutoDefault(false);
    close->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    // Back stays disabled until showTopic has put something on the history.
    m_back->setEnabled(false);
}

void HelpViewer::showTopic(int topic)
{
    // An unknown number falls back to the contents topic, or to the lowest-numbered topic when
    // there is no topic 1.
    if (!m_file.contains(topic))
        topic = m_file.contains(HelpContents) ? HelpContents : m_file.firstKey();
    // m_current is 0 only before the first topic and during a back step, so neither is pushed;
    // showing the same topic again is not pushed either.
    if (m_current != 0 && m_current != topic)
        m_history << m_current;
    m_current = topic;
    m_back->setEnabled(!m_history.isEmpty());
    const HelpTopic &t = m_file[topic];
    setWindowTitle(QStringLiteral("Pagalba – %1").arg(t.title));
    m_browser->setHtml(helpTopicHtml(t));
}

QString HelpViewer::shownText() const
{
    // The rendered topic as plain text, without markup.
    return m_browser->toPlainText();
}
