// Small helpers for building the page.

export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attrs: Record<string, string> = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (k === 'class') e.className = v;
    else if (k === 'text') e.textContent = v;
    else e.setAttribute(k, v);
  }
  for (const c of children) e.append(c);
  return e;
}

let ids = 0;
export function newId(prefix: string): string {
  return `${prefix}-${++ids}`;
}

// An exercise window: a titled region filling the screen, with its client area. The caption is the
// window's heading and its accessible name; the description tells how it is used.
export interface ExerciseWindow {
  root: HTMLElement;
  client: HTMLElement;
  footer: HTMLElement;
}

export function exerciseWindow(screen: HTMLElement, caption: string, description: string, kind: string): ExerciseWindow {
  const titleId = newId('antraste');
  const descId = newId('aprasas');
  const root = el('section', { class: `window ${kind}`, 'aria-labelledby': titleId, 'aria-describedby': descId });
  const title = el('h2', { class: 'caption', id: titleId, tabindex: '-1', text: caption });
  const desc = el('p', { class: 'visually-hidden', id: descId, text: description });
  const client = el('div', { class: 'client' });
  const footer = el('div', { class: 'footer' });
  root.append(title, desc, client, footer);
  screen.replaceChildren(root);
  title.focus({ preventScroll: true });
  window.scrollTo(0, 0);
  return { root, client, footer };
}

export function button(label: string, cls: string, onClick: () => void, description?: string): HTMLButtonElement {
  const b = el('button', { type: 'button', class: cls, text: label });
  if (description) b.title = description;
  b.addEventListener('click', onClick);
  return b;
}

// The width available to a window's content, in CSS pixels.
export function availableWidth(screen: HTMLElement): number {
  return Math.max(200, screen.clientWidth || document.documentElement.clientWidth);
}
