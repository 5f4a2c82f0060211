// The theory book: two pages side by side over the book picture, or one page at a time on a narrow
// screen, laid out with the desktop's page layout and turned with the same sounds. Grades nothing.
import { TheoryBook, tokenizeTheory } from '../logic/theory';
import type { TextMeasure, TextStyle } from '../logic/textMeasure';
import { Exercise, Media, mediaUrl, text } from './course';
import { availableWidth, button, el, exerciseWindow } from './dom';
import { playRandomSound } from './sound';
import { pageOf, Texts } from './texts';

// The desktop's default theory font: 14 points.
const BasePx = (14 * 96) / 72;
const Family = "'DejaVu Sans', Verdana, 'Segoe UI', Arial, sans-serif";

function cssFont(style: TextStyle): string {
  const px = BasePx + (style.sizeDelta * 96) / 72;
  return `${style.bold ? 'bold ' : ''}${px.toFixed(2)}px ${Family}`;
}

// Measures with a canvas in the font the page is drawn with, so that what is laid out fits as drawn.
class CanvasMeasure implements TextMeasure {
  private readonly context = document.createElement('canvas').getContext('2d')!;
  private readonly cache = new Map<string, number>();
  width(t: string, style: TextStyle): number {
    const key = `${style.bold}|${style.sizeDelta}|${t}`;
    let w = this.cache.get(key);
    if (w === undefined) {
      this.context.font = cssFont(style);
      w = Math.ceil(this.context.measureText(t).width);
      this.cache.set(key, w);
    }
    return w;
  }
  height(style: TextStyle): number {
    return Math.ceil((BasePx + (style.sizeDelta * 96) / 72) * 1.25);
  }
}

const BookWidth = 714;
const PageWidth = [267, 265];

export function runTheory(screen: HTMLElement, exercise: Exercise, media: Media): Promise<void> {
  const w = exerciseWindow(screen, Texts.theoryCaption, Texts.theoryDescription, 'theory');
  const book = new TheoryBook();
  book.reset(tokenizeTheory(text(exercise.fields, 'Teorija'))); // cut at the text limit there
  const measure = new CanvasMeasure();
  // Two pages when the book fits; otherwise one page at a time, enlarged to the screen's width.
  const single = availableWidth(screen) < BookWidth;
  let side = 0; // the page shown in single-page mode: 0 left, 1 right
  const bookEl = el('div', { class: single ? 'book single' : 'book' });
  if (!single && media.knyga) {
    bookEl.append(el('img', { class: 'book-picture', src: mediaUrl(media.knyga), alt: Texts.bookPicture }));
  }
  const pages = [0, 1].map((i) =>
    el('div', { class: `page page${i + 1}`, role: 'region', 'aria-label': i === 0 ? Texts.leftPage : Texts.rightPage }),
  );
  const previous = button('◀', 'turn previous', () => turn(-1));
  const next = button('▶', 'turn next', () => turn(1));
  previous.setAttribute('aria-label', Texts.previousPage);
  next.setAttribute('aria-label', Texts.nextPage);
  previous.title = Texts.previousPage;
  next.title = Texts.nextPage;
  const status = el('p', { class: 'page-number', 'aria-live': 'polite' });
  bookEl.append(...pages, previous, next);
  w.client.append(bookEl, status);

  const fill = (page: HTMLElement, placed: ReturnType<TheoryBook['left']>['placed']): void => {
    page.replaceChildren(
      ...placed.map((t) => {
        const s = el('span', { text: t.text });
        s.style.left = `${t.x}px`;
        s.style.top = `${t.y}px`;
        s.style.font = cssFont(t.style);
        return s;
      }),
    );
  };
  const draw = (): void => {
    book.layoutSpread(measure);
    fill(pages[0], book.left().placed);
    fill(pages[1], book.right().placed);
    const spread = book.spread();
    if (single) {
      pages[0].hidden = side !== 0;
      pages[1].hidden = side !== 1;
      previous.hidden = spread === 0 && side === 0;
      next.hidden = side === 1 && !book.nextVisible();
      status.textContent = pageOf(2 * spread + side + 1, 2 * spread + 2 + (book.nextVisible() ? 1 : 0));
    } else {
      previous.hidden = !book.previousVisible();
      next.hidden = !book.nextVisible();
      status.textContent = '';
    }
  };
  const turn = (step: number): void => {
    playRandomSound(media.puslapis); // on every turn, also when nothing changes
    if (single) {
      const at = side + step;
      if (at === 2) {
        if (book.next()) side = 0;
      } else if (at === -1) {
        if (book.previous()) side = 1;
      } else {
        side = at;
      }
    } else if (step < 0) {
      book.previous();
    } else {
      book.next();
    }
    draw();
    // The arrow just used may have gone (first or last page): the focus goes to the other one.
    const used = step < 0 ? previous : next;
    const other = step < 0 ? next : previous;
    if (used.hidden && !other.hidden) other.focus();
  };
  const scale = (): void => {
    const room = availableWidth(screen);
    const natural = single ? PageWidth[0] + 32 : BookWidth;
    const s = single ? room / natural : Math.min(1, room / natural);
    bookEl.style.setProperty('--scale', String(s));
  };
  scale();
  draw();
  return new Promise((resolve) => {
    const listening = new AbortController();
    const close = (): void => {
      listening.abort();
      resolve();
    };
    document.addEventListener(
      'keydown',
      (e) => {
        if (e.key === 'Escape') close();
        else if (e.key === 'PageDown' || e.key === 'ArrowRight') !next.hidden && turn(1);
        else if (e.key === 'PageUp' || e.key === 'ArrowLeft') !previous.hidden && turn(-1);
        else return;
        e.preventDefault();
      },
      { signal: listening.signal },
    );
    window.addEventListener('resize', scale, { signal: listening.signal });
    w.footer.append(button(Texts.closeTheory, 'finish', close));
  });
}

