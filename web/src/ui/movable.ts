// Movable words of both types: sentences with answer boxes, and the words to put into them, moved by
// dragging (mouse, pen or touch), by tapping a word and then a box, or from the keyboard (Space or Enter
// picks a word up and puts it down, Esc puts it back). The rows never hide their boxes: on a narrow
// screen a row's boxes go under its sentence.
import { applyDrop, countMovable, MovableType, movableLines, parseSentences, shuffleWords, takesDrop } from '../logic/movable';
import { mathRandom } from '../logic/random';
import { Exercise, mediaUrl, text, whole } from './course';
import { button, el, exerciseWindow } from './dom';
import { boxName, Texts } from './texts';
import type { Score } from './runner';

interface Box {
  entry: number;
  bank: boolean;
  element: HTMLButtonElement;
}

export function runMovable(screen: HTMLElement, exercise: Exercise, background: string | undefined): Promise<Score> {
  const f = exercise.fields;
  // The runner starts this window for types 1 and 2 only.
  const type = whole(f, 'Tipas') === 2 ? MovableType.OneToMany : MovableType.OneToOne;
  const sentences = movableLines(text(f, 'Sakiniai'));
  const words = movableLines(text(f, 'Zodziai'));
  // The shuffle mixes the words within blocks of as many rows as the stored window shows on a page.
  const rowsPerBlock = Math.max(1, Math.floor((whole(f, 'Aukstis') - 20) / 33));
  const entries = shuffleWords(words, rowsPerBlock, mathRandom); // throws for no words or too many
  const pieces = parseSentences(sentences, words, type);
  const w = exerciseWindow(screen, text(f, 'Uzduotis'), Texts.movableDescription, `movable type${type}`);
  const area = el('div', { class: 'movable-area', role: 'group', 'aria-label': Texts.movableArea });
  if (background) area.style.backgroundImage = `url("${mediaUrl(background)}")`;
  // The stored sizes where the screen has room: the window's width, and every box's width.
  if (whole(f, 'Ilgis') > 0) area.style.maxWidth = `${whole(f, 'Ilgis')}px`;
  if (whole(f, 'LangIlgis') > 0) area.style.setProperty('--box-width', `${whole(f, 'LangIlgis')}px`);
  const rows = el('ol', { class: 'rows' });
  const boxes: Box[] = [];
  const makeBox = (entry: number, bank: boolean): HTMLButtonElement => {
    const b = el('button', { type: 'button', class: bank ? 'box bank' : 'box answer' });
    b.dataset.entry = String(entry);
    b.dataset.bank = String(bank);
    boxes.push({ entry, bank, element: b });
    return b;
  };
  let row = 0;
  let sentence = el('span', { class: 'sentence' });
  const endRow = (): void => {
    const li = el('li', { class: 'row' }, sentence);
    const boxesOfRow = el('span', { class: 'row-boxes' });
    if (row < entries.length) {
      boxesOfRow.append(makeBox(row, false));
      if (type === MovableType.OneToOne) boxesOfRow.append(makeBox(row, true));
    }
    li.append(boxesOfRow);
    rows.append(li);
    ++row;
    sentence = el('span', { class: 'sentence' });
  };
  for (const p of pieces) {
    if (sentence.childNodes.length > 0 && !(p.text.length === 1 && '!,-.:;?'.includes(p.text))) sentence.append(' ');
    sentence.append(p.marked ? el('u', { text: p.text }) : p.text);
    if (p.endOfSentence) endRow();
  }
  if (sentence.childNodes.length > 0) endRow();
  while (row < entries.length) endRow(); // word lines beyond the sentences still get their boxes
  area.append(rows);
  if (type === MovableType.OneToMany) {
    const column = el('div', { class: 'word-column', role: 'group', 'aria-label': Texts.wordColumn });
    entries.forEach((e, i) => {
      if (!e.bankText.includes('@')) column.append(makeBox(i, true));
    });
    area.append(column);
  }
  w.client.append(area);

  let picked: Box | null = null;
  const textOf = (b: Box): string => (b.bank ? entries[b.entry].bankText : entries[b.entry].answerText);
  const show = (): void => {
    for (const b of boxes) {
      const t = textOf(b);
      b.element.textContent = t;
      b.element.classList.toggle('empty', t === '');
      b.element.classList.toggle('picked', b === picked);
      b.element.setAttribute('aria-label', boxName(b.bank, b.entry + 1, t) + (b === picked ? Texts.pickedUp : ''));
      b.element.setAttribute('aria-pressed', String(b === picked));
    }
  };
  const drop = (from: Box, to: Box): void => {
    const target = { entry: to.entry, toBank: to.bank };
    if (from !== to && takesDrop(entries, target, type)) {
      applyDrop(entries, from.entry, from.bank, target, type);
    }
  };
  const boxOf = (target: EventTarget | null): Box | undefined =>
    boxes.find((b) => b.element === (target as Element | null)?.closest?.('button.box'));

  // Tap or keyboard: the first activation picks a word up, the second puts it down.
  let suppressClick = false;
  area.addEventListener('click', (e) => {
    const b = boxOf(e.target);
    if (!b || suppressClick) {
      suppressClick = false;
      return;
    }
    if (picked) {
      drop(picked, b);
      picked = null;
    } else if (textOf(b) !== '') {
      picked = b;
    }
    show();
  });
  area.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && picked) {
      e.preventDefault();
      const back = picked;
      picked = null;
      show();
      back.element.focus();
      return;
    }
    const at = boxes.findIndex((b) => b.element === document.activeElement);
    const step = e.key === 'ArrowDown' || e.key === 'ArrowRight' ? 1 : e.key === 'ArrowUp' || e.key === 'ArrowLeft' ? -1 : 0;
    if (at >= 0 && step !== 0) {
      e.preventDefault();
      const order = boxes.filter((b) => b.element.isConnected);
      order.sort((a, b) => (a.element.compareDocumentPosition(b.element) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
      const i = order.indexOf(boxes[at]);
      order[Math.min(order.length - 1, Math.max(0, i + step))].element.focus();
    }
  });

  // Dragging with a mouse, a pen or a finger. The window's listeners go when the exercise ends.
  const listening = new AbortController();
  const signal = listening.signal;
  let drag: { from: Box; x: number; y: number; ghost: HTMLElement | null; pointer: number } | null = null;
  area.addEventListener('pointerdown', (e) => {
    const b = boxOf(e.target);
    if (!b || textOf(b) === '' || e.button !== 0) return;
    drag = { from: b, x: e.clientX, y: e.clientY, ghost: null, pointer: e.pointerId };
  });
  window.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.pointer) return;
    if (!drag.ghost && Math.hypot(e.clientX - drag.x, e.clientY - drag.y) < 6) return;
    if (!drag.ghost) {
      drag.ghost = el('div', { class: 'ghost', 'aria-hidden': 'true', text: textOf(drag.from) });
      document.body.append(drag.ghost);
      picked = null;
      show();
    }
    e.preventDefault();
    // Near the top or bottom of the screen the page scrolls, so that a row or a word out of view can be
    // reached on a small screen.
    const edge = 48;
    if (e.clientY < edge) window.scrollBy(0, -Math.ceil((edge - e.clientY) / 2));
    else if (e.clientY > window.innerHeight - edge) window.scrollBy(0, Math.ceil((e.clientY - window.innerHeight + edge) / 2));
    drag.ghost.style.left = `${e.clientX}px`;
    drag.ghost.style.top = `${e.clientY}px`;
    for (const b of boxes) b.element.classList.remove('over');
    const over = boxOf(document.elementFromPoint(e.clientX, e.clientY));
    if (over && over !== drag.from && takesDrop(entries, { entry: over.entry, toBank: over.bank }, type)) over.element.classList.add('over');
  }, { signal });
  const endDrag = (e: PointerEvent, cancelled: boolean): void => {
    if (!drag || e.pointerId !== drag.pointer) return;
    const d = drag;
    drag = null;
    if (!d.ghost) return; // no movement: a tap, handled as a click
    d.ghost.remove();
    for (const b of boxes) b.element.classList.remove('over');
    suppressClick = true;
    setTimeout(() => (suppressClick = false), 0);
    if (!cancelled) {
      const to = boxOf(document.elementFromPoint(e.clientX, e.clientY));
      if (to) drop(d.from, to);
    }
    show();
  };
  window.addEventListener('pointerup', (e) => endDrag(e, false), { signal });
  window.addEventListener('pointercancel', (e) => endDrag(e, true), { signal });

  show();
  return new Promise((resolve) => {
    w.footer.append(
      button(Texts.finishButton, 'finish', () => {
        drag?.ghost?.remove();
        drag = null;
        listening.abort();
        resolve(countMovable(entries, words, type));
      }),
    );
  });
}
