#pragma once

#include "TextMeasure.h"

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class RandomGenerator;

// The movable-words engine: sentences cut into pieces, the words shuffled in blocks, rows laid out on
// pages with their answer and word boxes, the boxes under the mouse, the drops, and the count.
// Two window types share it: type 1 (every word serves one sentence, a word box in every row) and type 2
// (one word for several sentences, a column of word boxes at the right).

enum class MovableType
{
    OneToOne = 1,
    OneToMany = 2
};

inline constexpr int MovableTextLimit = 40;  // pieces and word boxes hold at most this many characters
inline constexpr int MovableMaxWords = 1001; // word lines an exercise may have
inline constexpr int MovableMaxPage = 99;
inline constexpr int MovableBoxTextInset = 4; // a box's text starts this far in from its left edge

struct SentencePiece
{
    QString Text;
    bool Marked = false;        // drawn underlined
    bool EndOfSentence = false; // closes the row
    bool GluedToNext = false;   // the next piece is this token's punctuation mark: both are drawn or neither
};

struct WordEntry
{
    QString BankText;   // the text in the entry's word box
    QString AnswerText; // the text in the entry's answer box
    int BankLeft = 0, AnswerLeft = 0, BankTop = 0, AnswerTop = 0, BoxHeight = 0, BoxWidth = 0;
};

// A memo's lines: split at line breaks; a final line break adds no empty last line.
QStringList movableLines(const QString &memo);

// Sentence parsing. A blank sentence line i shows, by type, word line i (type 1) or the line itself (type 2).
std::vector<SentencePiece> parseSentences(const QStringList &sentences, const QStringList &words,
                                          MovableType type);

// The shuffle: every block of `rowsPerBlock` rows gets a random arrangement of that block's word lines.
// Throws AppError when there are no word lines or more than MovableMaxWords.
std::vector<WordEntry> shuffleWords(const QStringList &words, int rowsPerBlock, RandomGenerator &random);

// The expected word of row i: the line as typed (type 1) or less its first "@" (type 2).
QString expectedWord(const QString &wordLine, MovableType type);

// The drawing area's measures.
struct MovableGeometry
{
    int W = 0, H = 0; // the drawing area
    int L = 0;        // width of every box (LangIlgis)
    int hL = 0;       // height of a text line
    int boxHeight() const { return hL + 6; }
    int rowsPerPage() const { return (H - 20) / (hL + 14); } // B
    int sentenceRight() const { return W - 2 * L - 38; }     // SR
    int answerLeft() const { return W - 2 * L - 24; }
    int bankLeft() const { return W - L - 10; }
};

// What painting a page shows. Box texts are read from the entries when drawn, so a drop needs no new layout.
struct MovablePage
{
    struct Text
    {
        QString text;
        QPoint position; // top-left corner
        bool underlined = false;
    };
    struct Box
    {
        int entry;
        bool bank; // the entry's word box; otherwise its answer box
        QRect rect;
    };
    std::vector<QRect> frames;
    std::vector<Text> texts;
    std::vector<Box> boxes;
    std::vector<int> cutRows;           // rows (by their entry) with pieces left out: no room before the box
    int nextPiece = -1, nextEntry = -1; // the first piece and entry not laid out (-1: none)
    bool offersNextPage = false;        // the next-page button is shown, else the finish button
};

// The page state of a window.
class MovablePages
{
public:
    void reset(bool hasPieces, bool hasEntries);
    // Lays out the current page (rows up to the page's height and at most B rows), stores the entries'
    // box positions and the next page's start. `bankColumnTop` is used by type 2.
    MovablePage layoutCurrent(const std::vector<SentencePiece> &pieces, std::vector<WordEntry> &entries,
                              const MovableGeometry &g, const TextMeasure &measure, MovableType type,
                              int bankColumnTop);
    bool nextPage();
    int current() const { return m_current; }
    int firstEntry() const { return m_firstEntry[size_t(m_current)]; }

private:
    int m_current = 0;
    std::array<int, MovableMaxPage + 1> m_firstPiece{}, m_firstEntry{};
};

// The column's first line for type 2: ((hL + 14) × n − (hL + 14) × k) div 2 + 20, with k the word lines
// without "@".
int bankColumnTop(const QStringList &words, int hL);

// The entry whose word box (or answer box) lies under the point, searched from the page's first entry.
int findBankBox(const std::vector<WordEntry> &entries, int from, QPoint point);
int findAnswerBox(const std::vector<WordEntry> &entries, int from, QPoint point);

struct DropTarget
{
    int entry;
    bool toBank;
};
// Where a drag may be dropped (drag-over and drop alike).
std::optional<DropTarget> acceptDrop(const std::vector<WordEntry> &entries, int from, QPoint point,
                                     MovableType type);
// The drop's effect on the texts (Sukeist).
void applyDrop(std::vector<WordEntry> &entries, int dragged, bool fromBank, DropTarget target,
               MovableType type);

struct MovableScore
{
    int right = 0, total = 0;
};
// Every entry counts in total; an entry whose answer equals its row's expected word counts right.
MovableScore countMovable(const std::vector<WordEntry> &entries, const QStringList &words, MovableType type);
