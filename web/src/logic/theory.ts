// The theory book: the text cut into tokens, and the tokens laid out on the two pages of each spread.
// Tokens: "$" (heading: the first paragraph), then "#" (bold), then the lead (" ", or five spaces for the
// first word of every paragraph but the first) and the word; "~" ends a paragraph. In the text "@" opens a
// bold stretch, "#" closes it, a carriage return ends a paragraph and line feeds are ignored.
import type { Size } from './geometry';
import type { TextMeasure, TextStyle } from './textMeasure';

// At most this many UTF-16 units of a theory text are laid out.
export const TheoryTextLimit = 6000;

export function tokenizeTheory(text: string): string[] {
  const tokens: string[] = [];
  let word = ' ';
  let prefix = '$';
  let wordBold = false;
  let inHighlight = false;
  const input = text.slice(0, TheoryTextLimit) + '\r';
  const emitWord = (): void => {
    if (wordBold) word = '#' + word;
    tokens.push(prefix + word);
    wordBold = inHighlight;
  };
  // By UTF-16 unit, as the desktop reads the text.
  for (let k = 0; k < input.length; ++k) {
    const c = input[k];
    switch (c) {
      case '\r':
        emitWord();
        prefix = '';
        word = '     ';
        tokens.push('~');
        break;
      case '@':
        inHighlight = wordBold = true;
        break;
      case '#':
        inHighlight = false;
        break;
      case '\n':
        break;
      case ' ':
        emitWord();
        word = ' ';
        break;
      default:
        word += c;
        break;
    }
  }
  return tokens;
}

// One token placed on a page: its text without markers (leading spaces kept), top-left corner and style.
export interface PlacedToken {
  text: string;
  x: number;
  y: number;
  style: TextStyle;
}

export interface PageLayout {
  placed: PlacedToken[];
  next: number; // the first token not placed
}

// Lays out one page of the given size from token `start`.
export function layoutTheoryPage(tokens: readonly string[], start: number, page: Size, measure: TextMeasure): PageLayout {
  const placed: PlacedToken[] = [];
  let x = 0;
  let y = 0;
  let h = 0;
  let i = start;
  while (i < tokens.length) {
    let t = tokens[i];
    if (t.startsWith('~')) {
      x = 0;
      y += h;
      ++i;
      continue;
    }
    const style: TextStyle = { bold: false, sizeDelta: 0 };
    if (t.startsWith('$')) {
      style.bold = true;
      style.sizeDelta = 2;
      t = t.slice(1);
    }
    if (t.startsWith('#')) {
      style.bold = true;
      t = t.slice(1);
    }
    const w = measure.width(t, style);
    h = measure.height(style);
    if (x + w <= page.width && y + h <= page.height) {
      placed.push({ text: t, x, y, style });
      x += w;
      ++i;
    } else if (y + h > page.height) {
      break; // the page is full: token i opens the next page
    } else {
      x = 0; // only the width test failed: a new line
      y += h;
    }
  }
  return { placed, next: i };
}

// The spreads of the book: where each page starts, which spread is shown, and the arrows.
export class TheoryBook {
  static readonly MaxSpread = 999;
  static readonly LeftPage: Readonly<Size> = Object.freeze({ width: 267, height: 425 });
  static readonly RightPage: Readonly<Size> = Object.freeze({ width: 265, height: 425 });

  private tokens: readonly string[] = [];
  private current = 0;
  // Token indexes as the desktop stores them: unsigned 16-bit.
  private readonly leftStarts = new Uint16Array(TheoryBook.MaxSpread + 1);
  private readonly rightStarts = new Uint16Array(TheoryBook.MaxSpread + 1);
  private leftPage: PageLayout = { placed: [], next: 0 };
  private rightPage: PageLayout = { placed: [], next: 0 };
  private nextShown = false;

  reset(tokens: readonly string[]): void {
    this.tokens = tokens.slice();
    this.current = 0;
    this.leftStarts.fill(0);
    this.rightStarts.fill(0);
    this.leftPage = { placed: [], next: 0 };
    this.rightPage = { placed: [], next: 0 };
    this.nextShown = false;
  }

  // Lays out both pages of the current spread (left first: the right page starts where it ended).
  layoutSpread(measure: TextMeasure): void {
    const s = this.current;
    this.leftPage = layoutTheoryPage(this.tokens, this.leftStarts[s], TheoryBook.LeftPage, measure);
    this.rightStarts[s] = this.leftPage.next;
    this.rightPage = layoutTheoryPage(this.tokens, this.rightStarts[s], TheoryBook.RightPage, measure);
    const r = this.rightPage.next;
    if (s < TheoryBook.MaxSpread) this.leftStarts[s + 1] = r;
    this.nextShown = r + 1 < this.tokens.length && s < TheoryBook.MaxSpread;
  }

  // A click on an arrow: false when the spread cannot change (the sound plays all the same).
  previous(): boolean {
    if (this.current <= 0) return false;
    --this.current;
    return true;
  }

  next(): boolean {
    if (this.current >= TheoryBook.MaxSpread) return false;
    ++this.current;
    return true;
  }

  spread(): number {
    return this.current;
  }
  left(): PageLayout {
    return this.leftPage;
  }
  right(): PageLayout {
    return this.rightPage;
  }
  previousVisible(): boolean {
    return this.current > 0;
  }
  nextVisible(): boolean {
    return this.nextShown;
  }
  leftStart(spread: number): number {
    return this.leftStarts[spread];
  }
  rightStart(spread: number): number {
    return this.rightStarts[spread];
  }
}
