// The browser's own edge cases: where JavaScript's strings and numbers differ from the desktop's (QString
// is read and cut by UTF-16 unit, integers are 32-bit and divide toward zero), the logic must still give
// the desktop's results. These run without the golden vectors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gradePercent } from '../../src/logic/grading';
import { isMovableType, parseSentences, rowsPerPage, shuffleWords } from '../../src/logic/movable';
import { mathRandom } from '../../src/logic/random';
import { tokenizeTheory } from '../../src/logic/theory';
import { buildWordList } from '../../src/logic/underline';

const smile = '\u{1F600}'; // two UTF-16 units
const high = '\uD83D'; // its first unit, which a cut leaves behind

test('texts are read and cut by UTF-16 unit, also through a character of two units', () => {
  const cases: { name: string; got: () => unknown; want: unknown }[] = [
    {
      name: 'theory: the 6000th unit is the first half of a character',
      got: () => tokenizeTheory('H\r\n' + 'ab '.repeat(1998) + 'cd' + smile).slice(-2),
      want: [' cd' + high, '~'],
    },
    {
      name: 'theory: a character of two units is one word of two units',
      got: () => tokenizeTheory(`A\r\n${smile} b`).slice(2, 4),
      want: ['     ' + smile, ' b'],
    },
    {
      name: 'underline: a word is cut at 80 units',
      got: () => buildWordList('a'.repeat(79) + smile + ' b')[0].text,
      want: 'a'.repeat(79) + high,
    },
    {
      name: 'movable: a piece is cut at 40 units',
      got: () => parseSentences(['a'.repeat(39) + smile + ' b'], [], 1)[0].text,
      want: 'a'.repeat(39) + high,
    },
    {
      name: 'movable: a word box is cut at 40 units',
      got: () => shuffleWords(['z'.repeat(39) + smile], 1, () => 0)[0].bankText,
      want: 'z'.repeat(39) + high,
    },
  ];
  for (const c of cases) assert.deepEqual(c.got(), c.want, c.name);
});

test('whole numbers behave as the desktop 32-bit integers do', () => {
  const cases: { name: string; got: number; want: number }[] = [
    { name: 'an exact half rounds up', got: gradePercent(1, 8), want: 13 },
    { name: 'just under a half rounds down', got: gradePercent(1, 2147483647), want: 0 },
    { name: 'the most negative right counts as 0', got: gradePercent(-2147483648, 5), want: 0 },
    { name: 'a percentage past 32 bits wraps', got: gradePercent(2147483647, 1), want: -100 },
    { name: 'rows of a page lower than the first row: 0, not -1', got: rowsPerPage({ W: 400, H: 10, L: 60, hL: 20 }), want: 0 },
    { name: 'rows of a page of negative height', got: rowsPerPage({ W: 400, H: -100, L: 60, hL: 20 }), want: -3 },
  ];
  for (const c of cases) assert.equal(c.got, c.want, c.name);
});

test('the movable engine takes the stored window types 1 and 2 only', () => {
  const cases: [number, boolean][] = [
    [1, true],
    [2, true],
    [0, false],
    [3, false],
    [-1, false],
    [1.5, false],
    [Number.NaN, false],
  ];
  for (const [type, want] of cases) assert.equal(isMovableType(type), want, `type ${type}`);
});

test('the player draws whole numbers from 0 to n - 1, and 0 when n < 1', () => {
  for (const n of [-2, 0, 1]) for (let k = 0; k < 50; ++k) assert.equal(mathRandom(n), 0, `n = ${n}`);
  const seen = new Set<number>();
  for (let k = 0; k < 500; ++k) {
    const r = mathRandom(7);
    assert.ok(Number.isInteger(r) && r >= 0 && r < 7, `drew ${r}`);
    seen.add(r);
  }
  assert.equal(seen.size, 7, 'every value is drawn');
});
