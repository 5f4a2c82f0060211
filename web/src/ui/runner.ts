// A menu element's exercises run one after another, each window adding to two counters; when answers
// were counted, the grade from 3 to 10 is announced. An exercise that is not in the package, or of
// another kind than its list line says, runs nothing; an exercise that cannot be shown ends the element
// without a grade, with its message.
import { gradeForPercent, gradePercent } from '../logic/grading';
import { Course, Kinds, ListLine, Media, whole } from './course';
import { button, el, exerciseWindow } from './dom';
import { showGrade } from './grade';
import { runMovable } from './movable';
import { pickFile, randomSteps } from './random';
import type { Platform } from './scorm';
import { runSimple } from './simple';
import { runTheory } from './theory';
import { runUnderline } from './underline';

export interface Score {
  right: number;
  total: number;
}

export interface ElementResult {
  right: number;
  total: number;
  percent?: number;
  grade?: number;
}

async function runLine(screen: HTMLElement, course: Course, media: Media, line: ListLine): Promise<Score> {
  const none = { right: 0, total: 0 };
  const exercise = line.exercise === undefined ? undefined : course.exercises[line.exercise];
  if (!exercise || exercise.kind !== line.kind) return none;
  switch (exercise.kind) {
    case Kinds.theory:
      await runTheory(screen, exercise, media);
      return none;
    case Kinds.simple:
      return runSimple(screen, exercise, media.papr);
    case Kinds.movable: {
      const type = whole(exercise.fields, 'Tipas');
      if (type !== 1 && type !== 2) return none;
      // The background: the k-th picture, k from 1 to 10 (k - 1 steps on from the first).
      return runMovable(screen, exercise, pickFile(media.nesioj, randomSteps() - 1));
    }
    case Kinds.underline:
      return runUnderline(screen, exercise, media);
    default:
      return none;
  }
}

function showError(screen: HTMLElement, message: string): Promise<void> {
  const w = exerciseWindow(screen, 'Klaida', message, 'error');
  w.client.append(el('p', { role: 'alert', text: message }));
  return new Promise((resolve) => w.footer.append(button('Gerai', 'finish', () => resolve())));
}

export async function runElement(
  screen: HTMLElement,
  course: Course,
  media: Media,
  lines: readonly ListLine[],
  platform: Platform | null,
): Promise<ElementResult> {
  let right = 0;
  let total = 0;
  for (const line of lines) {
    try {
      const s = await runLine(screen, course, media, line);
      right += s.right;
      total += s.total;
    } catch (e) {
      await showError(screen, e instanceof Error ? e.message : String(e));
      return { right, total };
    }
  }
  if (total === 0) return { right, total };
  const percent = gradePercent(right, total);
  const grade = gradeForPercent(percent);
  platform?.record(percent);
  await showGrade(screen, grade, media);
  return { right, total, percent, grade };
}
