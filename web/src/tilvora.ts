// The web player of a Tilvora course package: the page (index.html) loads the course (grotuvas/kursas.js)
// and this script, which shows the course's menu and runs the chosen element's exercises.
import { Course, Media, MenuNode } from './ui/course';
import { el } from './ui/dom';
import { buildMenu, runnable, shownInMenu } from './ui/menu';
import { runElement } from './ui/runner';
import { Platform } from './ui/scorm';
import { Texts } from './ui/texts';

declare global {
  interface Window {
    tilvoraKursas?: Course;
    tilvoraMedia?: Media;
    tilvoraLastResult?: unknown;
  }
}

function start(): void {
  const main = document.getElementById('tilvora') ?? document.body.appendChild(el('main', { id: 'tilvora' }));
  const course = window.tilvoraKursas;
  const media = window.tilvoraMedia ?? {};
  if (!course || !course.menu || !Array.isArray(course.exercises)) {
    main.replaceChildren(el('p', { role: 'alert', text: Texts.noCourse }));
    return;
  }
  document.title = `${course.menu.caption} – ${Texts.appTitle}`;
  const platform = new Platform();
  const header = el('header', { class: 'bar' }, el('h1', { text: course.menu.caption }));
  const screen = el('div', { class: 'screen' });
  main.replaceChildren(header, screen);
  let busy = false;
  const showMenu = (focus?: string): void => {
    screen.replaceChildren(buildMenu(course.menu, choose));
    const again = focus ? [...screen.querySelectorAll('button')].find((b) => b.textContent === focus) : undefined;
    (again ?? screen.querySelector('button'))?.focus({ preventScroll: true });
  };
  const choose = async (node: MenuNode): Promise<void> => {
    if (busy || !node.element) return;
    busy = true;
    try {
      window.tilvoraLastResult = await runElement(screen, course, media, node.element.exercises, platform);
    } finally {
      busy = false;
      showMenu(node.caption);
    }
  };
  // A link may name an element: index.html#meniu=Gamta/Metų laikai opens it at once (a teacher's page
  // can link each topic). A name that is not in the menu, hidden or not available, shows the menu.
  const linked = elementAt(course.menu, decodeURIComponent(location.hash.replace(/^#meniu=/, '')));
  if (linked && location.hash.startsWith('#meniu=')) void choose(linked);
  else showMenu();
}

function elementAt(root: MenuNode, path: string): MenuNode | undefined {
  let nodes: readonly MenuNode[] = root.children && root.children.length > 0 ? root.children : [root];
  let found: MenuNode | undefined;
  for (const caption of path.split('/')) {
    found = nodes.find((n) => n.caption === caption && shownInMenu(n));
    if (!found || (found.element && !found.element.available)) return undefined;
    nodes = found.children ?? [];
  }
  return found && runnable(found) ? found : undefined;
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
