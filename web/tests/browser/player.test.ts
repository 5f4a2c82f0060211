// The exported demo courses played in Debian's chromium: every element of the shared answer table, by
// mouse, by keyboard and by touch, on a phone held upright and on a desktop screen, to the grade the
// desktop gives for the same answers.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { demoAnswers, exportedCourse, launch, newPage, playWindow, Way } from './harness';

const screens = [
  { name: 'telefonas', width: 360, height: 640 },
  { name: 'darbalaukis', width: 1280, height: 800 },
];
const ways: Way[] = ['mouse', 'keyboard', 'touch'];

describe('the exported demo courses in a browser', () => {
  let browser: Browser;
  const courses = new Map<string, string>();
  before(async () => {
    browser = await launch();
    for (const top of new Set(demoAnswers().map((a) => a.path[0]))) courses.set(top, exportedCourse(top));
  });
  after(async () => browser?.close());

  test('a link to an element opens it; a link to nothing shows the menu', async () => {
    const { context, page } = await newPage(browser, 1280, 800, 'mouse');
    try {
      const index = pathToFileURL(join(courses.get('Gamta')!, 'index.html')).href;
      await page.goto(`${index}#meniu=${encodeURIComponent('Metų laikai')}`);
      await page.locator('section.window.theory').waitFor();
      await page.goto('about:blank');
      await page.goto(`${index}#meniu=${encodeURIComponent('Nėra tokio')}`);
      await page.locator('nav.menu').waitFor();
      assert.equal(await page.locator('section.window').count(), 0);
    } finally {
      await context.close();
    }
  });

  for (const answers of demoAnswers()) {
    for (const screen of screens) {
      for (const way of ways) {
        test(`${answers.path.join(' / ')}: ${way}, ${screen.width}×${screen.height}`, async () => {
          const { context, page } = await newPage(browser, screen.width, screen.height, way);
          try {
            const index = join(courses.get(answers.path[0])!, 'index.html');
            await page.goto(pathToFileURL(index).href);
            const element = page.locator('nav.menu li.element button', { hasText: answers.path[answers.path.length - 1] });
            if (way === 'keyboard') {
              await element.focus();
              await page.keyboard.press('Enter');
            } else if (way === 'touch') {
              await element.tap();
            } else {
              await element.click();
            }
            const label = `${answers.path[answers.path.length - 1]}-${screen.name}-${way}`;
            for (const [i, w] of answers.windows.entries()) await playWindow(page, w, way, `${label}-${i + 1}-${w.kind}`);
            const grade = page.locator('section.window.grade');
            await grade.waitFor();
            assert.equal(await grade.getAttribute('data-grade'), String(answers.grade));
            // As shown (innerText): the grade word, three spaces, the grade in points.
            assert.match(await grade.locator('h2').innerText(), new RegExp(`[.!] {3}Įvertinimas - ${answers.grade} bal`));
            const result = await page.evaluate(() => (window as unknown as { tilvoraLastResult: unknown }).tilvoraLastResult);
            // The grade screen shows while the element's result is not yet stored: read the counters
            // after going back to the menu.
            await page.locator('section.window.grade button.finish').click();
            const stored = (await page.evaluate(() => (window as unknown as { tilvoraLastResult: unknown }).tilvoraLastResult)) ?? result;
            assert.deepEqual(stored, { right: answers.right, total: answers.total, percent: Math.trunc((200 * answers.right + answers.total) / (2 * answers.total)), grade: answers.grade });
            // Nothing is cut off: no page wider than the screen.
            const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
            assert.ok(overflow <= 0, `the menu is ${overflow} pixels wider than the screen`);
            assert.deepEqual((page as unknown as { errors: string[] }).errors, []);
          } finally {
            await context.close();
          }
        });
      }
    }
  }
});
