// What the pupil meets besides the answers: hidden and unavailable elements and hints in the menu, a word
// picked up from the keyboard and put back with Esc, the sounds of marking and of turning pages, and a
// package without its course.
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { exportedCourse, launch, newPage } from './harness';

const lastSound = (page: Page) => page.evaluate(() => (window as unknown as { tilvoraLastSound?: string }).tilvoraLastSound ?? '');

describe('menu, keyboard and sounds', () => {
  let browser: Browser;
  let gamta = '';
  let kalba = '';
  before(async () => {
    browser = await launch();
    gamta = exportedCourse('Gamta');
    kalba = exportedCourse('Lietuvių kalba');
  });
  after(async () => browser?.close());

  test('a hidden element is left out, an unavailable one cannot be chosen, hints stand under elements', async () => {
    // The course as a teacher might have set it: "Gyvūnai" hidden, "Metų laikai" not available.
    const script = join(gamta, 'grotuvas/kursas.js');
    const original = readFileSync(script, 'utf8');
    writeFileSync(
      script,
      original
        .replace(/("caption":"Metų laikai","element":\{[^}]*?"available":)true/, '$1false')
        .replace(/("caption":"Gyvūnai","element":\{[^}]*?"visible":)true/, '$1false'),
    );
    const { context, page } = await newPage(browser, 1280, 800, 'mouse');
    try {
      await page.goto(pathToFileURL(join(gamta, 'index.html')).href);
      const buttons = page.locator('nav.menu li.element button');
      assert.deepEqual(await buttons.allTextContents(), ['Metų laikai']);
      assert.equal(await buttons.first().isDisabled(), true);
      assert.equal(await page.locator('nav.menu .hint').first().textContent(), 'Pavasaris, vasara, ruduo ir žiema');
      const described = await buttons.first().getAttribute('aria-describedby');
      assert.equal(await page.locator(`[id="${described}"]`).textContent(), 'Pavasaris, vasara, ruduo ir žiema');
    } finally {
      writeFileSync(script, original);
      await context.close();
    }
  });

  test('under a catalog that is not available nothing can be chosen, nor opened by a link', async () => {
    const script = join(kalba, 'grotuvas/kursas.js');
    const original = readFileSync(script, 'utf8');
    writeFileSync(
      script,
      original.replace(
        '"caption":"Daiktavardis","children"',
        '"caption":"Daiktavardis","element":{"hint":"","visible":true,"available":false,"exercises":[]},"children"',
      ),
    );
    const { context, page } = await newPage(browser, 1280, 800, 'mouse');
    try {
      const index = pathToFileURL(join(kalba, 'index.html')).href;
      await page.goto(index);
      const under = page.locator('nav.menu li.catalog', { has: page.locator('h2', { hasText: 'Daiktavardis' }) }).locator('button');
      assert.deepEqual(await under.evaluateAll((bs) => bs.map((b) => (b as HTMLButtonElement).disabled)), [true, true]);
      assert.equal(await page.locator('nav.menu button', { hasText: 'Skyrybos ženklai' }).isDisabled(), false);
      await page.goto('about:blank');
      await page.goto(`${index}#meniu=${encodeURIComponent('Daiktavardis/Kas yra daiktavardis?')}`);
      await page.locator('nav.menu').waitFor();
      assert.equal(await page.locator('section.window').count(), 0);
    } finally {
      writeFileSync(script, original);
      await context.close();
    }
  });

  test('Space picks a word up, Esc puts it back where it was', async () => {
    const { context, page } = await newPage(browser, 1280, 800, 'keyboard');
    try {
      await page.goto(`${pathToFileURL(join(kalba, 'index.html')).href}#meniu=${encodeURIComponent('Daiktavardis/Daiktavardžio pratimai')}`);
      await page.locator('section.window.simple button.finish').click();
      const word = page.locator('button.box.bank').first();
      const text = await word.textContent();
      await word.focus();
      await page.keyboard.press('Space');
      assert.match((await word.getAttribute('aria-label')) ?? '', /žodis paimtas$/);
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Escape');
      assert.equal(await word.textContent(), text);
      assert.equal(await word.getAttribute('aria-pressed'), 'false');
      assert.equal(await page.evaluate(() => document.activeElement?.className), 'box bank');
      assert.equal(await page.locator('button.box.answer.empty').count(), 6);
    } finally {
      await context.close();
    }
  });

  test('marking plays a mark sound, unmarking an erase sound, a page turn a page sound', async () => {
    const { context, page } = await newPage(browser, 1280, 800, 'mouse');
    try {
      await page.goto(`${pathToFileURL(join(gamta, 'index.html')).href}#meniu=${encodeURIComponent('Gyvūnai')}`);
      const word = page.locator('button.word[aria-label^="žodis „voverė“"]');
      await word.click();
      assert.match(await lastSound(page), /^media\/brauk\//);
      assert.equal(await word.getAttribute('aria-pressed'), 'true');
      await word.click();
      assert.match(await lastSound(page), /^media\/trint\//);
      await page.goto('about:blank');
      await page.goto(`${pathToFileURL(join(gamta, 'index.html')).href}#meniu=${encodeURIComponent('Metų laikai')}`);
      await page.locator('section.window.theory button.turn.next').click();
      assert.match(await lastSound(page), /^media\/teorija\/puslapis\d\.wav$/);
      assert.equal(await page.locator('section.window.theory button.turn.previous').isVisible(), true);
    } finally {
      await context.close();
    }
  });

  test('questions keep their stored places where everything fits, else flow into one column', async () => {
    const { context, page } = await newPage(browser, 1280, 800, 'mouse');
    try {
      const layouts: string[] = [];
      for (const [element, first] of [['Gyvūnai', 'underline'], ['Metų laikai', 'theory']]) {
        await page.goto('about:blank');
        await page.goto(`${pathToFileURL(join(gamta, 'index.html')).href}#meniu=${encodeURIComponent(element)}`);
        await page.locator(`section.window.${first} button.finish`).click();
        await page.locator('section.window.simple').waitFor();
        layouts.push((await page.locator('.simple-area').getAttribute('class')) ?? '');
        // No question's text runs into an answer, whichever layout was taken.
        const clashes = await page.evaluate(() =>
          [...document.querySelectorAll('.question')].filter((q) => {
            const legend = q.querySelector('legend span')!.getBoundingClientRect();
            return [...q.querySelectorAll('.answer')].some((a) => {
              const r = a.getBoundingClientRect();
              return legend.left < r.right && r.left < legend.right && legend.top < r.bottom && r.top < legend.bottom;
            });
          }).length,
        );
        assert.equal(clashes, 0, element);
      }
      // "Gyvūnai" fits its stored window; in "Metų laikai" one question's text is wider in the browser's
      // font than its box.
      assert.deepEqual(layouts, ['simple-area positioned', 'simple-area flowing']);
    } finally {
      await context.close();
    }
  });

  test('a page without its course says so', async () => {
    const { context, page } = await newPage(browser, 360, 640, 'mouse');
    try {
      rmSync(join(kalba, 'grotuvas/kursas.js'));
      await page.goto(pathToFileURL(join(kalba, 'index.html')).href);
      assert.match((await page.locator('[role=alert]').textContent()) ?? '', /Kurso nerasta/);
    } finally {
      await context.close();
    }
  });
});
