// The course's menu: catalogs with their elements, as the desktop's menu bar shows them. Hidden
// elements are left out, elements that are not available are shown but cannot be chosen, and an
// element's hint stands under it.
import { MenuNode } from './course';
import { el, newId } from './dom';
import { Texts } from './texts';

export function buildMenu(root: MenuNode, choose: (node: MenuNode) => void): HTMLElement {
  const nav = el('nav', { class: 'menu', 'aria-label': Texts.menuName });
  const top = root.children && root.children.length > 0 ? root.children : [root];
  const list = buildList(top, choose, 2); // under the course's own heading (h1)
  if (list.childElementCount === 0) nav.append(el('p', { text: Texts.emptyMenu }));
  else nav.append(list);
  return nav;
}

function buildList(nodes: readonly MenuNode[], choose: (node: MenuNode) => void, level: number): HTMLElement {
  const ul = el('ul');
  for (const node of nodes) {
    if (node.element && !node.element.visible) continue;
    const li = el('li');
    if (node.children && node.children.length > 0) {
      li.className = 'catalog';
      const heading = (['h2', 'h3', 'h4', 'h5', 'h6'] as const)[Math.min(level, 6) - 2];
      li.append(el(heading, { text: node.caption }), buildList(node.children, choose, level + 1));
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
      if (node.element && !node.element.available) {
        b.disabled = true;
        b.title = Texts.notAvailable;
      }
      b.addEventListener('click', () => choose(node));
    }
    ul.append(li);
  }
  return ul;
}
