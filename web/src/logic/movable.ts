// The movable-words engine: sentences cut into pieces, the words shuffled in blocks, rows laid out on
// pages with their answer and word boxes, the boxes under the pointer, the drops, and the count.
// Two window types share it: type 1 (every word serves one sentence, a word box in every row) and type 2
// (one word for several sentences, a column of word boxes at the right).
import { AppError } from './appError';
import type { Point, Rect } from './geometry';
import type { RandomGenerator } from './random';
import { isPunctuationMark, RegularStyle } from './textMeasure';
import type { TextMeasure } from './textMeasure';

export const MovableType = { OneToOne: 1, OneToMany: 2 } as const;
export type MovableType = (typeof MovableType)[keyof typeof MovableType];

// Whether a stored window type ("Tipas") is one this engine runs.
export function isMovableType(type: number): type is MovableType {
  return type === MovableType.OneToOne || type === MovableType.OneToMany;
}

export const MovableTextLimit = 40; // pieces and word boxes hold at most this many UTF-16 units
export const MovableMaxWords = 1001; // word lines an exercise may have
export const MovableMaxPage = 99;
export const MovableBoxTextInset = 4; // a box's text starts this far in from its left edge

export const MovableTexts = {
  noWords: 'Pratime nėra nė vieno žodžio.',
  tooManyWords: (n: number, limit: number): string => `Pratime per daug žodžių: ${n}, telpa ${limit}.`,
};

export interface SentencePiece {
  text: string;
  marked: boolean; // drawn underlined
  endOfSentence: boolean; // closes the row
  gluedToNext: boolean; // the next piece is this token's punctuation mark: both are drawn or neither
}

export interface WordEntry {
  bankText: string; // the text in the entry's word box
  answerText: string; // the text in the entry's answer box
  bankLeft: number;
  answerLeft: number;
  bankTop: number;
  answerTop: number;
  boxHeight: number;
  boxWidth: number;
}

// A memo's lines: split at line feeds, a carriage return before one dropped; a final line break adds no
// empty last line (and an empty memo has no line).
export function movableLines(memo: string): string[] {
  const lines = memo.split('\n').map((line) => (line.endsWith('\r') ? line.slice(0, -1) : line));
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

function appendPiece(pieces: SentencePiece[], text: string, marked: boolean, end: boolean, glued: boolean): void {
  pieces.push({ text: text.slice(0, MovableTextLimit), marked, endOfSentence: end, gluedToNext: glued });
}

// Sentence parsing. A blank sentence line i shows, by type, word line i (type 1) or the line itself
// (type 2). Tokens are split at spaces; the first "@" of a token marks it; a punctuation mark ending a
// token becomes a piece of its own, glued to the word before it.
export function parseSentences(sentences: readonly string[], words: readonly string[], type: MovableType): SentencePiece[] {
  const pieces: SentencePiece[] = [];
  for (let i = 0; i < sentences.length; ++i) {
    const line = sentences[i];
    let end = line.length;
    while (end > 0 && line[end - 1] === ' ') --end;
    if (end === 0) {
      const blank = type === MovableType.OneToOne ? (words[i] ?? '') : sentences[i];
      appendPiece(pieces, blank, false, true, false);
      continue;
    }
    let rest = line.slice(0, end) + ' ';
    while (rest !== ' ') {
      let k = 0;
      while (k < rest.length && rest[k] === ' ') ++k;
      while (k < rest.length && rest[k] !== ' ') ++k;
      let token = rest.slice(0, k);
      rest = rest.slice(k);
      let marked = false;
      const at = token.indexOf('@');
      if (at >= 0) {
        token = token.slice(0, at) + token.slice(at + 1);
        marked = true;
      }
      const isLast = rest === ' ';
      let lead = 0;
      while (lead < token.length && token[lead] === ' ') ++lead;
      token = token.slice(lead);
      const last = token.charAt(token.length - 1);
      if (token !== '' && isPunctuationMark(last)) {
        appendPiece(pieces, token.slice(0, -1), marked, false, true);
        appendPiece(pieces, last, false, isLast, false);
      } else {
        appendPiece(pieces, token, marked, isLast, false);
      }
    }
  }
  return pieces;
}

function emptyEntry(bankText: string): WordEntry {
  return { bankText, answerText: '', bankLeft: 0, answerLeft: 0, bankTop: 0, answerTop: 0, boxHeight: 0, boxWidth: 0 };
}

// The shuffle: every block of `rowsPerBlock` rows gets a random arrangement of that block's word lines.
// Throws AppError when there are no word lines or more than MovableMaxWords.
export function shuffleWords(words: readonly string[], rowsPerBlock: number, random: RandomGenerator): WordEntry[] {
  const n = words.length;
  if (n === 0) throw new AppError(MovableTexts.noWords);
  if (n > MovableMaxWords) throw new AppError(MovableTexts.tooManyWords(n, MovableMaxWords));
  const b = Math.max(1, rowsPerBlock);
  const used = new Array<boolean>(n).fill(false);
  const entries: WordEntry[] = [];
  let base = 0;
  for (let i = 0; i < n; ++i) {
    if (i > 0 && i % b === 0) base += b;
    let r = -1;
    for (let attempt = 0; attempt < 10000 && r < 0; ++attempt) {
      const candidate = base + random(b);
      if (candidate < n && !used[candidate]) r = candidate;
    }
    // A generator that never hits a free place: take the block's first free one.
    for (let j = base; r < 0 && j < Math.min(n, base + b); ++j) if (!used[j]) r = j;
    used[r] = true;
    entries.push(emptyEntry(words[r].slice(0, MovableTextLimit)));
  }
  return entries;
}

// The expected word of row i: the line as typed (type 1) or less its first "@" (type 2).
export function expectedWord(wordLine: string, type: MovableType): string {
  if (type !== MovableType.OneToMany) return wordLine;
  const at = wordLine.indexOf('@');
  return at >= 0 ? wordLine.slice(0, at) + wordLine.slice(at + 1) : wordLine;
}

// The drawing area's measures, named as the desktop names them.
export interface MovableGeometry {
  W: number; // width of the drawing area
  H: number; // its height
  L: number; // width of every box
  hL: number; // height of a text line
}

// Integer division as the desktop's: the quotient cut toward zero (and + 0 makes a -0 plain 0).
const div = (a: number, b: number): number => Math.trunc(a / b) + 0;

export const boxHeight = (g: MovableGeometry): number => g.hL + 6;
export const rowsPerPage = (g: MovableGeometry): number => div(g.H - 20, g.hL + 14);
export const sentenceRight = (g: MovableGeometry): number => g.W - 2 * g.L - 38;
export const answerLeft = (g: MovableGeometry): number => g.W - 2 * g.L - 24;
export const bankLeft = (g: MovableGeometry): number => g.W - g.L - 10;

// What painting a page shows. Box texts are read from the entries when drawn, so a drop needs no new layout.
export interface MovableText {
  text: string;
  x: number; // top-left corner
  y: number;
  underlined: boolean;
}

export interface MovableBox {
  entry: number;
  bank: boolean; // the entry's word box; otherwise its answer box
  rect: Rect;
}

export interface MovablePage {
  frames: Rect[];
  texts: MovableText[];
  boxes: MovableBox[];
  cutRows: number[]; // rows (by their entry) with pieces left out: no room before the box
  nextPiece: number; // the first piece not laid out (-1: none)
  nextEntry: number; // the first entry not laid out (-1: none)
  offersNextPage: boolean; // the next-page button is shown, else the finish button
}

// The page state of a window.
export class MovablePages {
  private currentPage = 0;
  private readonly firstPieces = new Array<number>(MovableMaxPage + 1).fill(0);
  private readonly firstEntries = new Array<number>(MovableMaxPage + 1).fill(0);

  reset(hasPieces: boolean, hasEntries: boolean): void {
    this.currentPage = 0;
    this.firstPieces.fill(-1);
    this.firstEntries.fill(-1);
    this.firstPieces[0] = hasPieces ? 0 : -1;
    this.firstEntries[0] = hasEntries ? 0 : -1;
  }

  // Lays out the current page (rows up to the page's height and at most rowsPerPage rows), stores the
  // entries' box positions and the next page's start. `columnTop` (bankColumnTop) is used by type 2.
  layoutCurrent(
    pieces: readonly SentencePiece[],
    entries: WordEntry[],
    g: MovableGeometry,
    measure: TextMeasure,
    type: MovableType,
    columnTop: number,
  ): MovablePage {
    const page: MovablePage = {
      frames: [],
      texts: [],
      boxes: [],
      cutRows: [],
      nextPiece: -1,
      nextEntry: -1,
      offersNextPage: false,
    };
    const bh = boxHeight(g);
    const sr = sentenceRight(g);
    const perPage = rowsPerPage(g);
    const np = pieces.length;
    const ne = entries.length;
    let piece = this.firstPieces[this.currentPage];
    let entry = this.firstEntries[this.currentPage];
    const frameAt = (top: number): void => {
      page.frames.push({ x: 7, y: top - 3, width: sr - 7, height: bh });
    };
    let x = 8;
    let y = 20;
    let rows = 0;
    if (y + bh <= g.H && piece >= 0) frameAt(y);
    while (piece >= 0 && piece < np && entry >= 0 && entry < ne) {
      // A page shows at most rowsPerPage rows, so each page's word boxes hold that page's words.
      if (y + g.hL > g.H || rows >= perPage) break;
      for (let rowEnded = false; !rowEnded && piece < np; ++piece) {
        const p = pieces[piece];
        if (p.text === '' || !isPunctuationMark(p.text.charAt(0))) {
          page.texts.push({ text: ' ', x, y, underlined: false });
          x += measure.width(' ', RegularStyle);
        }
        const w = measure.width(p.text, RegularStyle);
        const w2 = p.gluedToNext && piece + 1 < np ? measure.width(pieces[piece + 1].text, RegularStyle) : 0;
        if (x + w + w2 <= sr) page.texts.push({ text: p.text, x, y, underlined: p.marked });
        else if (page.cutRows.length === 0 || page.cutRows[page.cutRows.length - 1] !== entry) page.cutRows.push(entry);
        if (p.endOfSentence) rowEnded = true;
        else x += w;
      }
      const e = entries[entry];
      e.answerLeft = answerLeft(g);
      e.answerTop = y - 3;
      e.boxWidth = g.L;
      e.boxHeight = bh;
      page.boxes.push({ entry, bank: false, rect: { x: e.answerLeft, y: e.answerTop, width: g.L, height: bh } });
      if (type === MovableType.OneToOne) {
        e.bankLeft = bankLeft(g);
        e.bankTop = y - 3;
        page.boxes.push({ entry, bank: true, rect: { x: e.bankLeft, y: e.bankTop, width: g.L, height: bh } });
      } else {
        e.bankLeft = e.bankTop = -300; // outside the drawing area: the column holds the words
      }
      ++entry;
      ++rows;
      x = 8;
      y += g.hL + 14;
      if (y + g.hL <= g.H && piece < np && rows < perPage) frameAt(y);
    }
    if (piece >= np) piece = -1;
    if (entry >= ne) entry = -1;
    if (type === MovableType.OneToMany) {
      let top = columnTop;
      for (let i = this.firstEntries[this.currentPage]; i >= 0 && i < ne; ++i) {
        const we = entries[i];
        if (we.bankText.includes('@')) continue;
        we.bankLeft = bankLeft(g);
        we.bankTop = top - 3;
        page.boxes.push({ entry: i, bank: true, rect: { x: we.bankLeft, y: we.bankTop, width: g.L, height: bh } });
        top += g.hL + 14;
      }
    }
    if (this.currentPage >= MovableMaxPage) {
      page.offersNextPage = false;
    } else {
      this.firstPieces[this.currentPage + 1] = piece;
      this.firstEntries[this.currentPage + 1] = entry;
      page.offersNextPage = piece >= 0 && entry >= 0;
    }
    page.nextPiece = piece;
    page.nextEntry = entry;
    return page;
  }

  nextPage(): boolean {
    if (this.currentPage >= MovableMaxPage) return false;
    ++this.currentPage;
    return true;
  }

  current(): number {
    return this.currentPage;
  }
  firstEntry(): number {
    return this.firstEntries[this.currentPage];
  }
}

// The column's first line for type 2: ((hL + 14) × n − (hL + 14) × k) div 2 + 20, with k the word lines
// without "@".
export function bankColumnTop(words: readonly string[], hL: number): number {
  const n = words.length;
  let k = 0;
  for (const w of words) if (!w.includes('@')) ++k;
  return div((hL + 14) * n - (hL + 14) * k, 2) + 20;
}

function inside(left: number, top: number, e: WordEntry, p: Point): boolean {
  return left <= p.x && p.x < left + e.boxWidth && top <= p.y && p.y < top + e.boxHeight;
}

// The entry whose word box (or answer box) lies under the point, searched from the page's first entry.
export function findBankBox(entries: readonly WordEntry[], from: number, point: Point): number {
  for (let i = Math.max(0, from); from >= 0 && i < entries.length; ++i)
    if (inside(entries[i].bankLeft, entries[i].bankTop, entries[i], point)) return i;
  return -1;
}

export function findAnswerBox(entries: readonly WordEntry[], from: number, point: Point): number {
  for (let i = Math.max(0, from); from >= 0 && i < entries.length; ++i)
    if (inside(entries[i].answerLeft, entries[i].answerTop, entries[i], point)) return i;
  return -1;
}

export interface DropTarget {
  entry: number;
  toBank: boolean;
}

// Whether a box takes a dropped word: an empty word box always; an answer box when empty, or for the
// one-word-for-several type whatever it holds.
export function takesDrop(entries: readonly WordEntry[], target: DropTarget, type: MovableType): boolean {
  const e = entries[target.entry];
  return target.toBank ? e.bankText === '' : type === MovableType.OneToMany || e.answerText === '';
}

// Where a drag may be dropped (drag-over and drop alike), or null.
export function acceptDrop(entries: readonly WordEntry[], from: number, point: Point, type: MovableType): DropTarget | null {
  const bank: DropTarget = { entry: findBankBox(entries, from, point), toBank: true };
  if (bank.entry >= 0 && takesDrop(entries, bank, type)) return bank;
  const answer: DropTarget = { entry: findAnswerBox(entries, from, point), toBank: false };
  if (answer.entry >= 0 && takesDrop(entries, answer, type)) return answer;
  return null;
}

// The drop's effect on the texts. Type 1 swaps the dragged text with the target box's; type 2 copies a
// word from the column into an answer box, swaps two answers, and ignores a drop on a word box.
export function applyDrop(entries: WordEntry[], dragged: number, fromBank: boolean, target: DropTarget, type: MovableType): void {
  const source = entries[dragged];
  const to = entries[target.entry];
  const sourceText = fromBank ? source.bankText : source.answerText;
  if (type === MovableType.OneToOne) {
    const targetText = target.toBank ? to.bankText : to.answerText;
    if (target.toBank) to.bankText = sourceText;
    else to.answerText = sourceText;
    if (fromBank) source.bankText = targetText;
    else source.answerText = targetText;
    return;
  }
  if (target.toBank) return; // a drop on a word box changes nothing
  if (fromBank) {
    to.answerText = source.bankText; // a copy: the word stays in the column
  } else {
    const t = to.answerText;
    to.answerText = source.answerText;
    source.answerText = t;
  }
}

export interface MovableScore {
  right: number;
  total: number;
}

// Every entry counts in total; an entry whose answer equals its row's expected word counts right.
export function countMovable(entries: readonly WordEntry[], words: readonly string[], type: MovableType): MovableScore {
  const score: MovableScore = { right: 0, total: 0 };
  for (let i = 0; i < entries.length; ++i) {
    ++score.total;
    if (i < words.length && entries[i].answerText === expectedWord(words[i], type)) ++score.right;
  }
  return score;
}
