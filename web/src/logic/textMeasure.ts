// What the page layouts measure text with, and the punctuation marks the exercise texts split off words.
// The player gives a measure built on the real font; tests give fixed widths, so page breaks can be
// checked exactly. Texts are measured and cut in UTF-16 units, as the desktop does.

export interface TextStyle {
  bold: boolean;
  sizeDelta: number; // points added to the base size
}

export const RegularStyle: Readonly<TextStyle> = Object.freeze({ bold: false, sizeDelta: 0 });

export interface TextMeasure {
  width(text: string, style: TextStyle): number;
  // The height of a line of text in the style.
  height(style: TextStyle): number;
}

// The seven punctuation marks the exercise texts split off words: ! , - . : ; ?
// `c` is one UTF-16 unit (a string of length 1); anything else is not a mark.
export function isPunctuationMark(c: string): boolean {
  switch (c) {
    case '!':
    case ',':
    case '-':
    case '.':
    case ':':
    case ';':
    case '?':
      return true;
    default:
      return false;
  }
}
