// What the logic tests lay out and shuffle with. The golden-vector writer (tools/golden-vectors) defines
// the same two, and the vectors hold only if both sides agree:
// - The fixed measure: per UTF-16 unit of the text, 3 pixels for a space, 4 for each of ! , - . : ; ?
//   and 7 for any other unit; bold adds 1 pixel and sizeDelta adds sizeDelta pixels to every unit.
//   A line is 16 + sizeDelta pixels high.
// - The generators. "lcg": x := (x * 1103515245 + 12345) mod 2^31 on every call, x starting at the seed
//   mod 2^31; random(n) = x mod n, or 0 when n < 1 (x moves all the same). "zero": always 0.
import type { RandomGenerator } from '../../src/logic/random';
import { isPunctuationMark } from '../../src/logic/textMeasure';
import type { TextMeasure, TextStyle } from '../../src/logic/textMeasure';

export class FixedMeasure implements TextMeasure {
  width(text: string, style: TextStyle): number {
    let w = 0;
    for (let k = 0; k < text.length; ++k) {
      const c = text[k];
      const unit = c === ' ' ? 3 : isPunctuationMark(c) ? 4 : 7;
      w += unit + (style.bold ? 1 : 0) + style.sizeDelta;
    }
    return w;
  }
  height(style: TextStyle): number {
    return 16 + style.sizeDelta;
  }
}

export function lcgRandom(seed: number): RandomGenerator {
  let x = seed & 0x7fffffff;
  return (n) => {
    // The product's low 31 bits are all the modulus keeps, and Math.imul gives its low 32 exactly.
    x = (Math.imul(x, 1103515245) + 12345) & 0x7fffffff;
    return n < 1 ? 0 : x % n;
  };
}

export const zeroRandom: RandomGenerator = () => 0;
