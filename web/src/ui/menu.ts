// The course's menu: catalogs with their elements, as the desktop's menu bar shows them. Hidden
// elements are left out, elements that are not available are shown but cannot be chosen, and an
// element's hint stands under it.
import { MenuNode } from './course';
import { el, newId } from './dom';
import { Texts } from './texts';

// A node the menu shows (hidden elements are not), and one the pupil can run: an available element
// without children.
export function shownInMenu(node: MenuNode): boolean {
  return !node.element || node.element.visible;
}

export function runnable(node: MenuNode): boolean {
  return !!node.element && node.element.available && (node.children ?? []).length === 0;
}

export function buildMenu(root: MenuNode, choose: (node: MenuNode) => void): HTMLElement {
  const nav = el('nav', { class: 'menu', 'aria-label': Texts.menuName });
  const top = root.children && root.children.length > 0 ? root.children : [root];
  const list = buildList(top, choose, 2); // under the course's own heading (h1)
  if (list.childElementCount === 0) nav.append(el('p', { text: Texts.emptyMenu }));
  else nav.append(list);
  return nav;
}

// `enabled`: false under a catalog that is not available, as its submenu cannot be opened on the desktop.
function buildList(nodes: readonly MenuNode[], choose: (node: MenuNode) => void, level: number, enabled = true): HTMLElement {
  const ul = el('ul');
  for (const node of nodes) {
    if (!shownInMenu(node)) continue;
    const li = el('li');
    if (node.children && node.children.length > 0) {
      li.className = 'catalog';
      const heading = (['h2', 'h3', 'h4', 'h5', 'h6'] as const)[Math.min(level, 6) - 2];
      li.append(el(heading, { text: node.caption }), buildList(node.children, choose, level + 1, enabled && (!node.element || node.element.available)));
    } else {
      li.className = 'element';
      const b = el('button', { type: 'button', text: node.caption });
      const hint = node.element?.hint ?? '';
      if (hint !== '') {
        const id = newId('uzuomina');
        b.setAttribute('aria-describedby', id);
        li.append(b, el('span', { class: 'hint', id, text: hint }));
      } else {
        li.append(b);
      }
      if (!enabled || (node.element && !runnable(node))) {
        b.disabled = true;
        b.title = Texts.notAvailable;
      }
      b.addEventListener('click', () => choose(node));
    }
    ul.append(li);
  }
  return ul;
}
