// The simple exercise's score over its answer entries (radio buttons and check boxes).

export interface AnswerEntry {
  checked: boolean;
  correct: boolean;
}

export interface SimpleScore {
  right: number;
  total: number;
}

// Check boxes: a checked correct answer gains a point, a checked wrong one loses a point; every correct
// answer counts in total. Radio buttons: every correct answer counts in total and gains a point when it
// is checked; a checked wrong answer changes nothing.
export function scoreSimple(radioButtons: readonly AnswerEntry[], checkBoxes: readonly AnswerEntry[]): SimpleScore {
  const score: SimpleScore = { right: 0, total: 0 };
  for (const e of checkBoxes) {
    if (e.checked) score.right += e.correct ? 1 : -1;
    if (e.correct) ++score.total;
  }
  for (const e of radioButtons) {
    if (!e.correct) continue;
    ++score.total;
    if (e.checked) ++score.right;
  }
  return score;
}
