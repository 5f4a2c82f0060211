// The course as the exporter wrote it (kursas.json, given to the page by grotuvas/kursas.js), and the
// list of pictures and sounds beside it.

export type FieldValue = string | number | boolean;
export type Fields = Record<string, FieldValue>;

export interface ListLine {
  kind: string;
  exercise?: number;
  missing?: boolean;
}

export interface MenuNode {
  caption: string;
  element?: { hint: string; visible: boolean; available: boolean; exercises: ListLine[] };
  children?: MenuNode[];
}

export interface Question {
  fields: Fields;
  answers: Fields[];
}

export interface Exercise {
  kind: string;
  fields: Fields;
  questions?: Question[];
}

export interface Course {
  format: string;
  version: number;
  menu: MenuNode;
  exercises: Exercise[];
}

export interface Media {
  ivert?: Record<string, { pictures: string[]; sounds: string[] }>;
  knyga?: string;
  puslapis?: string[];
  papr?: string;
  nesioj?: string[];
  brauk?: string[];
  trint?: string[];
  fonas?: string[];
}

export const Kinds = {
  theory: 'Teorijos langas',
  simple: 'Paprastas pratimas',
  movable: 'Kilnojamų žodžių pratimas',
  underline: 'Pratimas su pabraukiamais/išbraukiamais žodžiais',
} as const;

export function text(fields: Fields, name: string): string {
  const v = fields[name];
  return typeof v === 'string' ? v : '';
}

// Numbers are whole in a store; an empty field reads as 0.
export function whole(fields: Fields, name: string): number {
  const v = fields[name];
  return typeof v === 'number' && Number.isFinite(v) ? Math.trunc(v) : 0;
}

export function flag(fields: Fields, name: string): boolean {
  return fields[name] === true;
}

// A file of the package, relative to index.html.
export function mediaUrl(name: string): string {
  return `grotuvas/${name}`;
}
