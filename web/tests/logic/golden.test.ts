// The golden vectors: the desktop's own results for the exercise logic, written by tools/golden-vectors
// from the C++ (the reference), recomputed here with the browser's logic. Every vector of every section
// must agree; a failure names the first few vectors that differ, where, and their input.
// The file is named by the environment variable TILVORA_GOLDEN.
//
// Records that repeat are tuples, booleans as 0 and 1 (a failure's path such as .items[3][4] points into one):
//   theory placed token      [text, x, y, bold, sizeDelta]
//   underline item           [text, mustMark, paragraphEnd, keepWithNext, markable]
//   underline piece          [item, text, x, y]; item geometry [x, y, width, height]; hit [x, y, result]
//   movable piece            [text, marked, endOfSentence, gluedToNext]
//   movable frame            [x, y, width, height]; text [text, x, y, underlined]
//   movable box              [entry, bank, x, y, width, height]; drop target [entry, toBank]
//   movable entry            [bankText, answerText, bankLeft, answerLeft, bankTop, answerTop, boxHeight, boxWidth]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { AppError } from '../../src/logic/appError';
import { gradeForPercent, gradePercent, gradeWord } from '../../src/logic/grading';
import {
  acceptDrop,
  applyDrop,
  bankColumnTop,
  countMovable,
  expectedWord,
  findAnswerBox,
  findBankBox,
  isMovableType,
  MovablePages,
  movableLines,
  parseSentences,
  rowsPerPage,
  shuffleWords,
} from '../../src/logic/movable';
import type { MovableGeometry, WordEntry } from '../../src/logic/movable';
import { scoreSimple } from '../../src/logic/simpleScore';
import { layoutTheoryPage, TheoryBook, tokenizeTheory } from '../../src/logic/theory';
import type { PageLayout } from '../../src/logic/theory';
import {
  buildWordList,
  isMarkable,
  scoreUnderline,
  underlineHitTest,
  UnderlinePages,
} from '../../src/logic/underline';
import { FixedMeasure, lcgRandom, zeroRandom } from './fixtures';

const measure = new FixedMeasure();
const bit = (b: boolean): number => (b ? 1 : 0);

// ---- the vectors' input sides, as the writer stores them (tuples hold booleans as 0 and 1) ----

type GradingVector =
  | { fn: 'gradePercent'; right: number; total: number; expected: number }
  | { fn: 'gradeForPercent'; percent: number; expected: number }
  | { fn: 'gradeWord'; grade: number; expected: string };

interface SimpleVector {
  radio: [number, number][]; // [checked, correct]
  check: [number, number][];
}

interface TheoryVector {
  text: string;
  ops: string; // "n": next, recorded in full; "N", "P": next and previous, recorded without placed tokens
  pageRuns: { size: [number, number] }[];
}

interface UnderlineVector {
  text: string;
  area: [number, number];
  marks: number[];
  pages: { hits: [number, number, number][] }[]; // [x, y, result]
}

interface DropInput {
  dragged: number;
  fromBank: boolean;
  point: [number, number];
}

interface MovableVector {
  sentencesMemo: string;
  wordsMemo: string;
  type: number;
  geometry: [number, number, number, number]; // W, H, L, hL
  random: [string, number]; // "lcg" and its seed, or "zero"
  pages?: { drops: DropInput[] }[];
}

// ---- each vector recomputed into the shape the writer gave it ----

function gradingRecord(v: GradingVector): unknown {
  switch (v.fn) {
    case 'gradePercent':
      return { ...v, expected: gradePercent(v.right, v.total) };
    case 'gradeForPercent':
      return { ...v, expected: gradeForPercent(v.percent) };
    case 'gradeWord':
      return { ...v, expected: gradeWord(v.grade) };
  }
}

function simpleRecord(v: SimpleVector): unknown {
  const entries = (list: [number, number][]) => list.map(([checked, correct]) => ({ checked: checked === 1, correct: correct === 1 }));
  return { radio: v.radio, check: v.check, expected: scoreSimple(entries(v.radio), entries(v.check)) };
}

// A placed token: [text, x, y, bold, sizeDelta].
const placedTuples = (page: PageLayout): unknown[] =>
  page.placed.map((t) => [t.text, t.x, t.y, bit(t.style.bold), t.style.sizeDelta]);

function spreadRecord(book: TheoryBook, withPlaced: boolean): Record<string, unknown> {
  const s = book.spread();
  const side = (page: PageLayout) => (withPlaced ? { next: page.next, placed: placedTuples(page) } : { next: page.next });
  return {
    spread: s,
    leftStart: book.leftStart(s),
    rightStart: book.rightStart(s),
    left: side(book.left()),
    right: side(book.right()),
    previousVisible: book.previousVisible(),
    nextVisible: book.nextVisible(),
  };
}

function theoryRecord(v: TheoryVector): unknown {
  const tokens = tokenizeTheory(v.text);
  const pageRuns = v.pageRuns.map(({ size }) => {
    const pages: unknown[] = [];
    let start = 0;
    for (let k = 0; k < 60; ++k) {
      const p = layoutTheoryPage(tokens, start, { width: size[0], height: size[1] }, measure);
      pages.push({ start, next: p.next, placed: placedTuples(p) });
      if (p.next >= tokens.length || p.next === start) break;
      start = p.next;
    }
    return { size, pages };
  });
  const book = new TheoryBook();
  book.reset(tokens);
  book.layoutSpread(measure);
  const spreads = [spreadRecord(book, true)];
  for (const op of v.ops) {
    const moved = op.toLowerCase() === 'n' ? book.next() : book.previous();
    book.layoutSpread(measure);
    spreads.push({ ...spreadRecord(book, op === op.toLowerCase()), moved });
  }
  return { text: v.text, ops: v.ops, tokens, pageRuns, spreads };
}

function underlineRecord(v: UnderlineVector): unknown {
  const items = buildWordList(v.text);
  const area = { width: v.area[0], height: v.area[1] };
  const itemTuples = items.map((it) => [it.text, bit(it.mustMark), bit(it.paragraphEnd), bit(it.keepWithNext), bit(isMarkable(it))]);
  const pages = new UnderlinePages();
  pages.reset(items.length);
  const pageRecords: unknown[] = [];
  for (let k = 0; ; ++k) {
    const start = pages.start(pages.current());
    const page = pages.layoutCurrent(items, area, measure);
    // Every item the layout may have measured: from the page's start to the one that opens the next page.
    const last = page.next < 0 ? items.length - 1 : page.next;
    const geometry: unknown[] = [];
    for (let i = start; i >= 0 && i <= last; ++i) geometry.push([items[i].x, items[i].y, items[i].width, items[i].height]);
    const hits = (v.pages[k]?.hits ?? []).map(([x, y]) => [x, y, underlineHitTest(items, pages.start(pages.current()), pages.end(), { x, y })]);
    pageRecords.push({
      current: pages.current(),
      start,
      next: page.next,
      end: pages.end(),
      offersNextPage: pages.offersNextPage(),
      pieces: page.pieces.map((p) => [p.item, p.text, p.x, p.y]),
      geometry,
      hits,
    });
    if (!pages.offersNextPage() || !pages.nextPage()) break;
  }
  for (const i of v.marks) items[i].pupilMarked = true;
  return { text: v.text, area: v.area, marks: v.marks, items: itemTuples, pages: pageRecords, score: scoreUnderline(items) };
}

const entryTuple = (e: WordEntry): unknown[] => [
  e.bankText,
  e.answerText,
  e.bankLeft,
  e.answerLeft,
  e.bankTop,
  e.answerTop,
  e.boxHeight,
  e.boxWidth,
];

function movableRecord(v: MovableVector): unknown {
  assert.ok(isMovableType(v.type), `window type ${v.type}`);
  const type = v.type;
  const [W, H, L, hL] = v.geometry;
  const g: MovableGeometry = { W, H, L, hL };
  const sentences = movableLines(v.sentencesMemo);
  const words = movableLines(v.wordsMemo);
  const pieces = parseSentences(sentences, words, type);
  const rowsPerBlock = rowsPerPage(g);
  const record: Record<string, unknown> = {
    sentencesMemo: v.sentencesMemo,
    wordsMemo: v.wordsMemo,
    type: v.type,
    geometry: v.geometry,
    rowsPerBlock,
    random: v.random,
    sentences,
    words,
    pieces: pieces.map((p) => [p.text, bit(p.marked), bit(p.endOfSentence), bit(p.gluedToNext)]),
    expectedWords: words.map((w) => expectedWord(w, type)),
    columnTop: bankColumnTop(words, hL),
  };
  let entries: WordEntry[];
  try {
    entries = shuffleWords(words, rowsPerBlock, v.random[0] === 'zero' ? zeroRandom : lcgRandom(v.random[1]));
  } catch (e) {
    if (!(e instanceof AppError)) throw e;
    record.error = e.message;
    return record;
  }
  record.bank = entries.map((e) => e.bankText);
  const columnTop = bankColumnTop(words, hL);
  const pages = new MovablePages();
  pages.reset(pieces.length > 0, entries.length > 0);
  const pageRecords: unknown[] = [];
  for (let k = 0; ; ++k) {
    const page = pages.layoutCurrent(pieces, entries, g, measure, type, columnTop);
    const from = pages.firstEntry();
    const drops = (v.pages?.[k]?.drops ?? []).map(({ dragged, fromBank, point }) => {
      const p = { x: point[0], y: point[1] };
      const drop: Record<string, unknown> = {
        dragged,
        fromBank,
        point,
        found: [findBankBox(entries, from, p), findAnswerBox(entries, from, p)],
      };
      const target = acceptDrop(entries, from, p, type);
      if (target) {
        applyDrop(entries, dragged, fromBank, target, type);
        const s = entries[dragged];
        const t = entries[target.entry];
        drop.target = [target.entry, bit(target.toBank)];
        drop.after = [
          [s.bankText, s.answerText],
          [t.bankText, t.answerText],
        ];
      } else {
        drop.target = null;
      }
      return drop;
    });
    pageRecords.push({
      current: pages.current(),
      firstEntry: from,
      frames: page.frames.map((r) => [r.x, r.y, r.width, r.height]),
      texts: page.texts.map((t) => [t.text, t.x, t.y, bit(t.underlined)]),
      boxes: page.boxes.map((b) => [b.entry, bit(b.bank), b.rect.x, b.rect.y, b.rect.width, b.rect.height]),
      cutRows: page.cutRows,
      nextPiece: page.nextPiece,
      nextEntry: page.nextEntry,
      offersNextPage: page.offersNextPage,
      drops,
    });
    if (!page.offersNextPage || !pages.nextPage()) break;
  }
  record.pages = pageRecords;
  record.entries = entries.map(entryTuple);
  record.score = countMovable(entries, words, type);
  return record;
}

// ---- comparing ----

interface Difference {
  path: string;
  actual: unknown;
  expected: unknown;
}

const isRecord = (x: unknown): x is Record<string, unknown> => typeof x === 'object' && x !== null && !Array.isArray(x);

function firstDifference(actual: unknown, expected: unknown, path: string): Difference | undefined {
  if (Array.isArray(actual) && Array.isArray(expected)) {
    for (let i = 0; i < Math.min(actual.length, expected.length); ++i) {
      const d = firstDifference(actual[i], expected[i], `${path}[${i}]`);
      if (d) return d;
    }
    return actual.length === expected.length ? undefined : { path: `${path}.length`, actual: actual.length, expected: expected.length };
  }
  if (isRecord(actual) && isRecord(expected)) {
    for (const key of new Set([...Object.keys(expected), ...Object.keys(actual)])) {
      const d = firstDifference(actual[key], expected[key], `${path}.${key}`);
      if (d) return d;
    }
    return undefined;
  }
  return Object.is(actual, expected) ? undefined : { path, actual, expected }; // JSON holds no -0: neither may we
}

function show(x: unknown): string {
  const s = JSON.stringify(x) ?? String(x);
  return s.length > 400 ? `${s.slice(0, 400)}…` : s;
}

let golden: Record<string, unknown> | undefined;

function section(name: string): unknown[] {
  if (!golden) {
    const path = process.env.TILVORA_GOLDEN;
    assert.ok(path, 'TILVORA_GOLDEN must name the vectors file that golden-vectors writes');
    golden = JSON.parse(readFileSync(path, 'utf8')) as Record<string, unknown>;
  }
  const vectors = golden[name];
  assert.ok(Array.isArray(vectors) && vectors.length > 0, `the vectors file has no section "${name}"`);
  return vectors;
}

function checkSection<V>(name: string, inputKeys: string[], recompute: (v: V) => unknown): void {
  const vectors = section(name) as V[];
  const reports: string[] = [];
  let differing = 0;
  vectors.forEach((v, index) => {
    let actual: unknown;
    try {
      actual = recompute(v);
    } catch (e) {
      actual = { thrown: e instanceof Error ? `${e.name}: ${e.message}` : String(e) };
    }
    const d = firstDifference(actual, v, '');
    if (!d) return;
    ++differing;
    if (reports.length < 5) {
      const input = Object.fromEntries(inputKeys.map((k) => [k, (v as Record<string, unknown>)[k]]));
      reports.push(`#${index} at ${d.path}: expected ${show(d.expected)}, got ${show(d.actual)}\n    input ${show(input)}`);
    }
  });
  assert.equal(differing, 0, `${name}: ${differing} of ${vectors.length} vectors differ from the desktop's\n  ${reports.join('\n  ')}`);
}

test('grading: percentages, grades and grade words', () => {
  checkSection<GradingVector>('grading', ['fn', 'right', 'total', 'percent', 'grade'], gradingRecord);
});

test('simple exercise: scores of radio buttons and check boxes', () => {
  checkSection<SimpleVector>('simple', ['radio', 'check'], simpleRecord);
});

test('theory book: tokens, pages and spreads', () => {
  checkSection<TheoryVector>('theory', ['text', 'ops'], theoryRecord);
});

test('underline exercise: items, pages, hit tests and score', () => {
  checkSection<UnderlineVector>('underline', ['text', 'area', 'marks'], underlineRecord);
});

test('movable words: lines, pieces, shuffle, pages, drops and count', () => {
  checkSection<MovableVector>('movable', ['sentencesMemo', 'wordsMemo', 'type', 'geometry', 'random'], movableRecord);
});
