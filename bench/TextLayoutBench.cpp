// Tokenizing and laying out every page of a 6,000-character theory text and underline text with real
// font metrics, against QTextDocument laying out the same text on pages of the same size.

#include "BenchReport.h"
#include "MovableForm.h"
#include "MovableWords.h"
#include "Random.h"
#include "TheoryLayout.h"
#include "UnderlineText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <random>

namespace {

// The fixed seed 3 gives every case the same text for a given markup choice. Theory markup wraps
// about one word in nine as @word#, and underline markup prefixes about one in five with @. Every
// 12th word ends a sentence with ".\r\n", and every 5th otherwise gets a comma.
QString sampleText(bool theoryMarkup, bool underlineMarkup)
{
    const QStringList words = {"daiktavardis", "žodis",   "kalba",      "linksnis", "giminė", "skaičius",
                               "vaikas",       "knyga",   "pavyzdžiui", "rašome",   "upė",    "miestas",
                               "Vilnius",      "Nemunas", "mergaitė",   "ir"};
    std::mt19937 gen(3);
    QString text = QStringLiteral("Antraštė apie daiktavardį\r\n");
    int sentence = 0;
    while (text.size() < 6000) {
        QString word = words[int(gen() % words.size())];
        if (theoryMarkup && gen() % 9 == 0)
            word = QLatin1Char('@') + word + QLatin1Char('#');
        if (underlineMarkup && gen() % 5 == 0)
            word.prepend(QLatin1Char('@'));
        text += word;
        if (++sentence % 12 == 0)
            text += QStringLiteral(".\r\n");
        else
            text += (sentence % 5 == 0) ? QStringLiteral(", ") : QStringLiteral(" ");
    }
    // The text is cut to exactly 6,000 characters, so the last word may be cut.
    return text.left(6000);
}

QFont benchFont(int size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(size);
    return font;
}

// Tokenizing and the FontMeasure setup happen inside the loop, so both are timed along with the
// layout. Pages alternate starting from a left page, and each page's next becomes the following
// start.
void TheoryPages(benchmark::State &state)
{
    const QString text = sampleText(true, false);
    const QFont font = benchFont(14);
    int pages = 0;
    for (auto _ : state) {
        const FontMeasure measure(font);
        const QStringList tokens = tokenizeTheory(text);
        int start = 0;
        pages = 0;
        // The loop stops when start + 1 reaches the token count or after 2,000 pages.
        while (start + 1 < tokens.size() && pages < 2000) {
            const PageLayout page = layoutTheoryPage(
                tokens, start, pages % 2 ? TheoryBook::RightPage : TheoryBook::LeftPage, measure);
            start = page.next;
            ++pages;
        }
        benchmark::DoNotOptimize(start);
    }
    state.counters["pages"] = pages;
}

void UnderlinePagesBench(benchmark::State &state)
{
    const QString text = sampleText(false, true);
    const QFont font = benchFont(12);
    int pages = 0;
    for (auto _ : state) {
        const FontMeasure measure(font);
        std::vector<WordItem> items = buildWordList(text);
        int start = 0;
        pages = 0;
        // The loop stops when next comes back negative or after 100 pages.
        while (start >= 0 && pages < 100) {
            start = layoutUnderlinePage(items, start, QSize(578, 300), measure).next;
            ++pages;
        }
        benchmark::DoNotOptimize(start);
    }
    state.counters["pages"] = pages;
}

// This is the baseline. Each iteration builds a QTextDocument from plain text with no margin, and
// asking for pageCount forces the whole layout. The page count of the last iteration goes to the
// counter.
void documentLayout(benchmark::State &state, const QString &text, const QFont &font, QSizeF page)
{
    int pages = 0;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setPlainText(text);
        doc.setPageSize(page);
        pages = doc.pageCount(); // lays out the whole document
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void TheoryQTextDocument(benchmark::State &state)
{
    QString text = sampleText(true, false);
    // The markup characters are stripped so QTextDocument lays out the same visible words.
    text.remove(QLatin1Char('@')).remove(QLatin1Char('#'));
    documentLayout(state, text, benchFont(14), QSizeF(267, 425));
}

void UnderlineQTextDocument(benchmark::State &state)
{
    QString text = sampleText(false, true);
    text.remove(QLatin1Char('@'));
    documentLayout(state, text, benchFont(12), QSizeF(578, 300));
}

const QStringList &movableSentences()
{
    // Built once: 1,000 lines of 6 to 9 words (6 + i % 4), where word w of line i is words[(i +
    // 5w) % 12].
    static const QStringList sentences = [] {
        const QStringList words = {"Vaikai", "žaidžia", "kieme",   "su",        "@kamuoliu", "o",
                                   "mama",   "verda",   "sriubą,", "paukščiai", "čiulba",    "medyje."};
        QStringList out;
        for (int i = 0; i < 1000; ++i) {
            QString line;
            for (int w = 0; w < 6 + i % 4; ++w)
                line += words[(i + w * 5) % words.size()] + QLatin1Char(' ');
            out << line.trimmed();
        }
        return out;
    }();
    return sentences;
}

QStringList movableWords()
{
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << QStringLiteral("žodis%1").arg(i);
    return words;
}

void MovableExercise(benchmark::State &state)
{
    const QStringList words = movableWords();
    const QFont font = benchFont(14);
    QImage canvas(720, 460, QImage::Format_ARGB32_Premultiplied);
    int pages = 0;
    for (auto _ : state) {
        const FontMeasure measure(font);
        const MovableGeometry geometry{720, 460, 110, measure.height({})};
        const auto pieces = parseSentences(movableSentences(), words, MovableType::OneToOne);
        auto entries = shuffleWords(words, geometry.rowsPerPage(), programRandom());
        MovablePages book;
        book.reset(true, true);
        MovablePage first = book.layoutCurrent(pieces, entries, geometry, measure, MovableType::OneToOne, 20);
        pages = 1;
        // Pages are laid out while the current page offers a next one and nextPage succeeds. Only
        // the first page is painted.
        for (MovablePage page = first; page.offersNextPage && book.nextPage(); ++pages)
            page = book.layoutCurrent(pieces, entries, geometry, measure, MovableType::OneToOne, 20);
        QPainter painter(&canvas);
        paintMovablePage(painter, first, entries, measure, Qt::black);
    }
    state.counters["pages"] = pages;
}

void MovableQTextDocument(benchmark::State &state)
{
    QString text = movableSentences().join(QLatin1Char('\n'));
    text.remove(QLatin1Char('@'));
    // The page width works out to 720 − 220 − 38 = 462.
    documentLayout(state, text, benchFont(14), QSizeF(720 - 2 * 110 - 38, 460));
}

} // namespace

BENCHMARK(MovableExercise)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovableQTextDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(TheoryPages)->Unit(benchmark::kMicrosecond);
BENCHMARK(TheoryQTextDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnderlinePagesBench)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnderlineQTextDocument)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The offscreen platform lets QApplication start, and fonts and QPainter work, without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A target of 1.0 requires each custom layout to be no slower than QTextDocument on the same
    // text.
    reporter.printRatios({
        {"theory text: tokenize + lay out all pages / QTextDocument", "TheoryPages", "TheoryQTextDocument",
         1.0},
        {"underline text: word list + all pages / QTextDocument", "UnderlinePagesBench",
         "UnderlineQTextDocument", 1.0},
        {"movable words, 1,000 lines: parse, shuffle, pages, paint / QTextDocument", "MovableExercise",
         "MovableQTextDocument", 1.0},
    });
    benchmark::Shutdown();
    return 0;
}
