// Plain geometry values of the exercise layouts, in whole pixels: a point, a size, and a rectangle that
// keeps the width and height it was given (also when one is zero or negative), as the desktop's do.

export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}
