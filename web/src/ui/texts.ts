// Texts the web player shows, the desktop's own where it has them.
export const Texts = {
  appTitle: 'Tilvora',
  menuName: 'Meniu',
  noCourse: 'Kurso nerasta: šalia šio puslapio turi būti aplankas „grotuvas“ su failu „kursas.js“.',
  emptyMenu: 'Šiame kurse nėra pratimų.',
  notAvailable: 'nepasiekiamas',
  theoryCaption: 'Teorija',
  previousPage: 'Versti ankstesnį puslapį',
  nextPage: 'Versti kitą puslapį',
  closeTheory: 'Uždaryti teorijos langą',
  exerciseCaption: 'Pratimas',
  storedTestCaption: 'Testas',
  underline: 'Pabraukiami',
  theoryDescription:
    'Teorijos tekstas atverstoje knygoje. Kitas puslapis: Page Down, rodyklė dešinėn arba tarpas; ankstesnis: Page Up arba rodyklė kairėn; uždaryti: Esc.',
  leftPage: 'Kairysis puslapis',
  rightPage: 'Dešinysis puslapis',
  bookPicture: 'Knyga',
  underlineDescription:
    'Raskite žodžius ir pažymėkite juos. Tab ir rodyklės pereina nuo žodžio prie žodžio, tarpas arba Enter pažymi žodį arba atšaukia žymę.',
  underlineArea: 'Pratimo tekstas',
  underlined: ', pabrauktas',
  struckOut: ', išbrauktas',
  movableDescription:
    'Sudėkite žodžius į sakinių atsakymo langelius. Tab ir rodyklės pereina per langelius, tarpas arba Enter paima žodį ir jį padeda, Esc grąžina paimtą žodį atgal.',
  movableArea: 'Sakiniai ir žodžių langeliai',
  wordColumn: 'Žodžiai',
  pickedUp: ', žodis paimtas',
  simpleDescription:
    'Klausimai su atsakymų variantais. Tab pereina per atsakymus ir mygtuką, rodyklės – per to paties klausimo atsakymus, tarpas pažymi atsakymą.',
  nextPageButton: 'Kitas puslapis',
  finishButton: 'Baigti',
  evaluationCaption: 'Įvertinimas',
  evaluationPicture: 'Įvertinimo piešinys',
  backToMenu: 'Grįžti į meniu',
  noGrade: 'Pratimai baigti.',
  background: 'Fono piešinys',
};

export function wordName(word: string): string {
  return `žodis „${word}“`;
}

export function boxName(wordBox: boolean, number: number, text: string): string {
  return `${wordBox ? 'žodžio langelis' : 'atsakymo langelis'} ${number}: ${text === '' ? 'tuščias' : `„${text}“`}`;
}

export function questionName(number: number): string {
  return `${number} klausimas`;
}

export function pageOf(page: number, pages: number): string {
  return `${page} puslapis iš ${pages}`;
}

// "GERAI!   Įvertinimas - 8 balai."
export function gradeCaption(word: string, grade: number): string {
  return `${word}   Įvertinimas - ${grade}${grade === 10 ? ' balų' : ' balai'}.`;
}
