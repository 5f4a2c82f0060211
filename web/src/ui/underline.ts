// The underline/strike-out exercise: the text's words flow across the screen; the pupil marks words by
// clicking or tapping them, or from the keyboard, and each mark plays a sound. Every item counts, shown
// or not, as on the desktop.
import { buildWordList, isMarkable, isUnderlineSeparator, scoreUnderline } from '../logic/underline';
import { Exercise, Media, text, whole } from './course';
import { button, el, exerciseWindow } from './dom';
import { playRandomSound } from './sound';
import { windowCaption } from './simple';
import { Texts, wordName } from './texts';
import type { Score } from './runner';

export function runUnderline(screen: HTMLElement, exercise: Exercise, media: Media): Promise<Score> {
  const f = exercise.fields;
  const w = exerciseWindow(screen, windowCaption(text(f, 'Caption')), Texts.underlineDescription, 'underline');
  const strike = text(f, 'PabrIsbr') !== Texts.underline;
  const task = el('p', { class: 'task', text: text(f, 'Antraste') });
  const area = el('div', { class: `underline-area${strike ? ' strike' : ''}`, role: 'group', 'aria-label': Texts.underlineArea });
  // The stored text area's width where the screen has room (the window's width less its margins).
  if (whole(f, 'Lango ilgis') > 42) area.style.maxWidth = `${whole(f, 'Lango ilgis') - 42}px`;
  const items = buildWordList(text(f, 'Tekstas'));
  const words: HTMLButtonElement[] = [];
  let paragraph = el('p');
  let lineStart = true;
  for (let i = 0; i < items.length; ++i) {
    const item = items[i];
    if (lineStart && item.text === ' ') {
      // A paragraph ending without a word: nothing is drawn at the start of a line.
      if (item.paragraphEnd) {
        area.append(paragraph);
        paragraph = el('p');
      }
      continue;
    }
    if (!lineStart && !isUnderlineSeparator(item.text.charAt(0))) paragraph.append(' ');
    if (isMarkable(item)) {
      const b = el('button', { type: 'button', class: 'word', 'aria-pressed': 'false', text: item.text });
      b.setAttribute('aria-label', wordName(item.text));
      b.dataset.item = String(i);
      b.addEventListener('click', () => {
        item.pupilMarked = !item.pupilMarked;
        b.setAttribute('aria-pressed', String(item.pupilMarked));
        b.setAttribute('aria-label', wordName(item.text) + (item.pupilMarked ? (strike ? Texts.struckOut : Texts.underlined) : ''));
        playRandomSound(item.pupilMarked ? media.brauk : media.trint);
      });
      words.push(b);
      paragraph.append(b);
    } else {
      paragraph.append(el('span', { class: 'plain', text: item.text }));
    }
    lineStart = false;
    if (item.paragraphEnd) {
      area.append(paragraph);
      paragraph = el('p');
      lineStart = true;
    }
  }
  if (paragraph.childNodes.length > 0) area.append(paragraph);
  // Arrows move between the words as Tab does.
  area.addEventListener('keydown', (e) => {
    const at = words.indexOf(document.activeElement as HTMLButtonElement);
    if (at < 0) return;
    const step = e.key === 'ArrowRight' || e.key === 'ArrowDown' ? 1 : e.key === 'ArrowLeft' || e.key === 'ArrowUp' ? -1 : 0;
    if (step === 0) return;
    e.preventDefault();
    words[Math.min(words.length - 1, Math.max(0, at + step))].focus();
  });
  w.client.append(task, area);
  return new Promise((resolve) => {
    w.footer.append(button(Texts.finishButton, 'finish', () => resolve(scoreUnderline(items))));
  });
}
