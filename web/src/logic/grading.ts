// The grade of one menu command: its counters turned into a percentage and a grade from 3 to 10, and the
// grade's word. Whole-number arithmetic throughout, as the desktop's 32-bit integers give it.

// right / total × 100 rounded, an exact half up; a negative `right` counts as 0; 0 when total <= 0.
// A `right` above `total` (which no window adds) gives more than 100, wrapped to 32 bits when huge.
export function gradePercent(right: number, total: number): number {
  if (total <= 0) return 0;
  const r = Math.max(right, 0);
  const numerator = 200 * r + total; // below 2^53: exact
  const denominator = 2 * total;
  return ((numerator - (numerator % denominator)) / denominator) | 0;
}

// 0 to 30 percent gives 3, 31 to 40 gives 4, … 91 to 100 gives 10.
export function gradeForPercent(percent: number): number {
  return Math.max(3, Math.trunc((percent + 9) / 10));
}

const GradeWords = [
  'BLOGAI.',
  'SILPNAI.',
  'VISAI PATENKINAMAI.',
  'PATENKINAMAI.',
  'VISAI GERAI.',
  'GERAI!',
  'LABAI GERAI!',
  'PUIKU!',
];

// The words of grades 3 to 10; an empty text for any other grade.
export function gradeWord(grade: number): string {
  if (grade < 3 || grade > 10) return '';
  return GradeWords[grade - 3];
}
