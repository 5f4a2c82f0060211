// The simple exercise: questions in framed boxes at their stored places, answers as radio buttons or
// check boxes. Where the stored window does not fit the screen, the boxes flow into one column.
import { scoreSimple } from '../logic/simpleScore';
import { Exercise, flag, mediaUrl, text, whole } from './course';
import { availableWidth, button, el, exerciseWindow, newId } from './dom';
import { questionName, Texts } from './texts';
import type { Score } from './runner';

const RadioKind = 'Pasirenkamasis mygtukas';

export function windowCaption(stored: string): string {
  return stored === Texts.storedTestCaption ? Texts.exerciseCaption : stored;
}

function overlaps(a: DOMRect, b: DOMRect): boolean {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function inside(a: DOMRect, box: DOMRect): boolean {
  return a.left >= box.left - 1 && a.right <= box.right + 1 && a.top >= box.top - 1 && a.bottom <= box.bottom + 1;
}

// Every question's text and answers inside its box and clear of each other.
function everythingFits(area: HTMLElement): boolean {
  for (const box of area.querySelectorAll<HTMLElement>('.question')) {
    const frame = box.getBoundingClientRect();
    const parts = [box.querySelector('legend span'), ...box.querySelectorAll('.answer span, .answer input')]
      .filter((e): e is Element => e !== null && (e.tagName === 'INPUT' || (e.textContent ?? '') !== ''))
      .map((e) => e.getBoundingClientRect());
    for (const [i, a] of parts.entries()) {
      if (!inside(a, frame)) return false;
      for (const b of parts.slice(i + 1)) if (overlaps(a, b)) return false;
    }
  }
  return true;
}

export function runSimple(screen: HTMLElement, exercise: Exercise, background: string | undefined): Promise<Score> {
  const f = exercise.fields;
  const w = exerciseWindow(screen, windowCaption(text(f, 'LangCaption')), Texts.simpleDescription, 'simple');
  const width = whole(f, 'LangIlg');
  const height = whole(f, 'LangAukst');
  // Stored places are kept when the whole window fits at full size; else one column.
  const positioned = width > 0 && height > 0 && width <= availableWidth(screen);
  const area = el('div', { class: positioned ? 'simple-area positioned' : 'simple-area flowing' });
  if (positioned) {
    area.style.width = `${width}px`;
    area.style.height = `${height}px`;
  }
  if (background) {
    area.style.backgroundImage = `url("${mediaUrl(background)}")`;
  }
  const radios: { input: HTMLInputElement; correct: boolean }[] = [];
  const checks: { input: HTMLInputElement; correct: boolean }[] = [];
  const questions = [...(exercise.questions ?? [])].sort(
    (a, b) => whole(a.fields, 'KlausimoID') - whole(b.fields, 'KlausimoID'),
  );
  for (const q of questions) {
    const number = whole(q.fields, 'KlausimoID');
    const radio = text(q.fields, 'Tipas') === RadioKind;
    const legendText = text(q.fields, 'Klausimas');
    const box = el('fieldset', { class: 'question' });
    const legend = el('legend', {}, el('span', { text: legendText }));
    if (legendText === '') legend.setAttribute('aria-label', questionName(number));
    box.append(legend);
    if (positioned) {
      box.style.left = `${whole(q.fields, 'X')}px`;
      box.style.top = `${whole(q.fields, 'Y')}px`;
      box.style.width = `${whole(q.fields, 'Ilgis')}px`;
      box.style.height = `${whole(q.fields, 'Aukstis')}px`;
    }
    const group = newId('klausimas');
    const answers = [...q.answers].sort((a, b) => whole(a, 'AtsakymoID') - whole(b, 'AtsakymoID'));
    for (const a of answers) {
      const input = el('input', { type: radio ? 'radio' : 'checkbox', name: group });
      const label = el('label', { class: 'answer' }, input, el('span', { text: text(a, 'Atsakymas') }));
      if (positioned) {
        label.style.left = `${whole(a, 'X')}px`;
        label.style.top = `${whole(a, 'Y')}px`;
        label.style.width = `${Math.max(0, whole(q.fields, 'Ilgis') - whole(a, 'X') - 2)}px`;
      }
      box.append(label);
      (radio ? radios : checks).push({ input, correct: flag(a, 'Teisingas') });
    }
    area.append(box);
  }
  w.client.append(area);
  // A question or answer that the browser's font makes wider than on the desktop may run into the next
  // answer or out of its box: then the boxes flow into one column too.
  if (positioned && !everythingFits(area)) {
    area.className = 'simple-area flowing';
    area.style.width = area.style.height = '';
    for (const e of area.querySelectorAll<HTMLElement>('.question, .answer')) e.removeAttribute('style');
  }
  return new Promise((resolve) => {
    const finish = button(Texts.finishButton, 'finish', () => {
      resolve(
        scoreSimple(
          radios.map((r) => ({ checked: r.input.checked, correct: r.correct })),
          checks.map((c) => ({ checked: c.input.checked, correct: c.correct })),
        ),
      );
    });
    w.footer.append(finish);
  });
}
