// The web player of a Tilvora course package: the page (index.html) loads the course (grotuvas/kursas.js)
// and this script, which shows the course's menu and runs the chosen element's exercises.
import { Course, Media, MenuNode } from './ui/course';
import { el } from './ui/dom';
import { buildMenu } from './ui/menu';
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
  showMenu();
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
