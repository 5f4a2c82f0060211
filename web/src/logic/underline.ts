// The underline/strike-out exercise: the text cut into word items, laid out page by page, the hit test
// that finds the word under the pointer, and the score. In the text "@" marks the word it stands in as one
// to mark, a carriage return ends a paragraph and line feeds are ignored.
import type { Point, Size } from './geometry';
import { isPunctuationMark, RegularStyle } from './textMeasure';
import type { TextMeasure } from './textMeasure';

export const UnderlineTextLimit = 6000; // UTF-16 units of the text that are read
export const WordItemLimit = 80; // a longer word is cut

export interface WordItem {
  text: string; // the word (without "@"), a separator, or " " for a paragraph ending without a word
  pupilMarked: boolean;
  mustMark: boolean; // an "@" stood in the word
  paragraphEnd: boolean; // a line break follows
  keepWithNext: boolean; // placed only where the next item fits on the same line too
  x: number; // where the item was last laid out, and its measures
  y: number;
  height: number;
  width: number;
}

// Space ! , - . : ; ?
export function isUnderlineSeparator(c: string): boolean {
  return c === ' ' || isPunctuationMark(c);
}

export function buildWordList(text: string): WordItem[] {
  const items: WordItem[] = [];
  const addWord = (w: string, mustMark: boolean, paragraphEnd: boolean, keepWithNext: boolean): void => {
    items.push({
      text: w.slice(0, WordItemLimit),
      pupilMarked: false,
      mustMark,
      paragraphEnd,
      keepWithNext,
      x: 0,
      y: 0,
      height: 0,
      width: 0,
    });
  };
  let word = '';
  let mustMark = false;
  const input = text.slice(0, UnderlineTextLimit) + '\r';
  // By UTF-16 unit, as the desktop reads the text.
  for (let k = 0; k < input.length; ++k) {
    const c = input[k];
    if (c === '\r') {
      addWord(word === '' ? ' ' : word, mustMark, true, false);
      word = '';
      mustMark = false;
    } else if (c === '@') {
      mustMark = true;
    } else if (c === '\n') {
      // ignored
    } else if (isUnderlineSeparator(c)) {
      if (word !== '') addWord(word, mustMark, false, true);
      mustMark = false;
      addWord(c, false, false, false);
      word = '';
    } else {
      word += c;
    }
  }
  return items;
}

// What drawing a page puts where. Items are referred to by their index in the list.
export interface UnderlinePiece {
  item: number; // -1 for the gap drawn before a word
  text: string;
  x: number;
  y: number;
}

export interface UnderlinePage {
  pieces: UnderlinePiece[];
  next: number; // the first item not drawn, or -1 when none is left
}

// Lays out the page that starts at item `start` (-1: none) in a text area of the given size, storing each
// item's x, y, width and height as it goes.
export function layoutUnderlinePage(items: WordItem[], start: number, area: Size, measure: TextMeasure): UnderlinePage {
  const pieces: UnderlinePiece[] = [];
  const n = items.length;
  const spaceWidth = measure.width(' ', RegularStyle);
  let item = start < 0 ? n : start;
  let x = 0;
  let y = 0;
  while (item < n) {
    if (x === 0 && items[item].text === ' ') {
      ++item; // a space is not drawn at the start of a line (one at a time)
      if (item >= n) break;
    }
    const it = items[item];
    if (x > 0 && !isUnderlineSeparator(it.text.charAt(0))) {
      pieces.push({ item: -1, text: ' ', x, y });
      x += spaceWidth;
    }
    const w = measure.width(it.text, RegularStyle);
    it.width = w;
    const following = it.keepWithNext && item + 1 < n ? measure.width(items[item + 1].text, RegularStyle) : 0;
    const h = measure.height(RegularStyle);
    it.height = h;
    if (x + w + following <= area.width && y + h <= area.height) {
      pieces.push({ item, text: it.text, x, y });
      it.x = x;
      it.y = y;
      ++item;
      if (it.paragraphEnd) {
        x = 0;
        y += h;
      } else {
        x += w;
      }
    } else if (y + h > area.height) {
      break; // the page is full: this item opens the next page
    } else {
      x = 0; // only the width failed: a new line, and the item is tried again
      y += h;
    }
  }
  return { pieces, next: item < n ? item : -1 };
}

// Whether the pupil can mark an item: not a separator, and none of "x", "X", "*" in it.
export function isMarkable(item: WordItem): boolean {
  const t = item.text;
  return t !== '' && !isUnderlineSeparator(t.charAt(0)) && !t.includes('x') && !t.includes('X') && !t.includes('*');
}

// The markable item of the page under the point, or -1: the first item of the page (from pageStart to
// pageEnd, -1: to the end) that covers the point, if it can be marked.
export function underlineHitTest(items: readonly WordItem[], pageStart: number, pageEnd: number, point: Point): number {
  if (pageStart < 0) return -1;
  const end = pageEnd < 0 ? items.length : pageEnd;
  for (let i = pageStart; i < end; ++i) {
    const it = items[i];
    if (it.x <= point.x && point.x < it.x + it.width && it.y <= point.y && point.y < it.y + it.height) {
      return isMarkable(it) ? i : -1;
    }
  }
  return -1;
}

export interface Score {
  right: number;
  total: number;
}

// Every must-mark item counts in total and, when marked, one point; a marked item that must not be
// marked takes one point away.
export function scoreUnderline(items: readonly WordItem[]): Score {
  const score: Score = { right: 0, total: 0 };
  for (const it of items) {
    if (it.mustMark) {
      ++score.total;
      if (it.pupilMarked) ++score.right;
    } else if (it.pupilMarked) {
      --score.right;
    }
  }
  return score;
}

// The pages shown so far, forward only, at most 100.
export class UnderlinePages {
  static readonly MaxPage = 99;

  private readonly starts: number[] = new Array<number>(UnderlinePages.MaxPage + 1).fill(0);
  private currentPage = 0;
  private currentEnd = 0;
  private itemsLeft = false;

  reset(itemCount: number): void {
    this.starts.fill(-1);
    this.starts[0] = itemCount > 0 ? 0 : -1;
    this.currentPage = 0;
    this.currentEnd = -1;
    this.itemsLeft = false;
  }

  // Lays out the current page and records where the next one starts.
  layoutCurrent(items: WordItem[], area: Size, measure: TextMeasure): UnderlinePage {
    const page = layoutUnderlinePage(items, this.starts[this.currentPage], area, measure);
    if (this.currentPage < UnderlinePages.MaxPage) this.starts[this.currentPage + 1] = page.next;
    this.currentEnd = page.next;
    this.itemsLeft = page.next >= 0;
    return page;
  }

  // False on the last possible page.
  nextPage(): boolean {
    if (this.currentPage >= UnderlinePages.MaxPage) return false;
    ++this.currentPage;
    return true;
  }

  current(): number {
    return this.currentPage;
  }
  start(page: number): number {
    return this.starts[page];
  }
  // The first item not on the current page, for the hit test.
  end(): number {
    return this.currentEnd;
  }
  // After the current page was laid out: true when the next-page button is offered, false for finish.
  offersNextPage(): boolean {
    return this.itemsLeft && this.currentPage < UnderlinePages.MaxPage;
  }
}
