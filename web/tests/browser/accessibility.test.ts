// axe-core finds no violation on the menu, on any of the five exercise windows or on the grade screen,
// on a phone and on a desktop screen.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { accessibilityViolations, demoAnswers, exportedCourse, launch, newPage, playWindow } from './harness';

describe('accessibility', () => {
  let browser: Browser;
  const courses = new Map<string, string>();
  before(async () => {
    browser = await launch();
    for (const top of ['Lietuvių kalba', 'Gamta']) courses.set(top, exportedCourse(top));
  });
  after(async () => browser?.close());

  for (const screen of [
    { width: 360, height: 640 },
    { width: 1280, height: 800 },
  ]) {
    test(`every screen of the player at ${screen.width}×${screen.height}`, async () => {
      const { context, page } = await newPage(browser, screen.width, screen.height, 'mouse');
      const found: string[] = [];
      const check = async (p: Page, name: string): Promise<void> => {
        for (const v of await accessibilityViolations(p)) found.push(`${name}: ${v}`);
      };
      try {
        // Two elements cover the five windows: simple, movable type 1 and underline; theory and movable type 2.
        for (const answers of demoAnswers().filter((a) => a.path[a.path.length - 1] !== 'Gyvūnai')) {
          await page.goto(pathToFileURL(join(courses.get(answers.path[0])!, 'index.html')).href);
          await page.locator('nav.menu').waitFor();
          await check(page, `${answers.path[0]} menu`);
          await page.locator('nav.menu li.element button', { hasText: answers.path[answers.path.length - 1] }).click();
          for (const [i, w] of answers.windows.entries()) await playWindow(page, w, 'mouse', `axe-${screen.width}-${i + 1}-${w.kind}`, check);
          await page.locator('section.window.grade').waitFor();
          await check(page, 'grade');
        }
      } finally {
        await context.close();
      }
      assert.deepEqual(found, []);
    });
  }
});
