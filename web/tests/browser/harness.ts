// What the browser tests share: the demo's courses exported by tilvora-store and unpacked, Debian's
// chromium driven by playwright-core, a small static web server, and the pupil's ways of answering.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, mkdtempSync, readFileSync, statSync } from 'node:fs';
import { createServer, Server } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { chromium, Browser, BrowserContext, Page } from 'playwright-core';

export const store = process.env.TILVORA_STORE ?? '';
export const demo = process.env.TILVORA_DEMO ?? '';
export const shots = process.env.TILVORA_SHOTS ?? join(tmpdir(), 'tilvora-shots');
export const webRoot = process.env.TILVORA_WEB ?? '';
export const chromiumPath = process.env.TILVORA_CHROMIUM ?? '/usr/bin/chromium';

export interface Answers {
  path: string[];
  windows: { kind: string; mark?: (number[] | string)[]; place?: [string, number][] }[];
  right: number;
  total: number;
  grade: number;
}

export function demoAnswers(): Answers[] {
  return JSON.parse(readFileSync(join(webRoot, 'tests/fixtures/demo-answers.json'), 'utf8')).elements;
}

// The demo's course under `menuPath`, exported and unpacked; the folder it is in.
export function exportedCourse(menuPath: string): string {
  const dir = mkdtempSync(join(tmpdir(), 'tilvora-web-'));
  const zip = join(dir, 'kursas.zip');
  execFileSync(store, ['export', demo, menuPath, zip], { stdio: 'pipe' });
  execFileSync('unzip', ['-q', zip, '-d', join(dir, 'kursas')]);
  return join(dir, 'kursas');
}

export async function launch(): Promise<Browser> {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
}

export type Way = 'mouse' | 'keyboard' | 'touch';

export async function newPage(browser: Browser, width: number, height: number, way: Way): Promise<{ context: BrowserContext; page: Page }> {
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: way === 'touch', isMobile: false });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  (page as unknown as { errors: string[] }).errors = errors;
  return { context, page };
}

let shotNumber = 0;
export async function shot(page: Page, name: string): Promise<void> {
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, `${String(++shotNumber).padStart(3, '0')}-${name}.png`), fullPage: true });
}

// A drag with a finger: touch events through the browser's input, as a tablet sends them. A target
// outside the screen comes into view while the finger is held (the player scrolls near the edges; here the
// page is scrolled as the finger waits).
async function touchDrag(page: Page, from: ReturnType<Page['locator']>, to: ReturnType<Page['locator']>): Promise<void> {
  const cdp = await page.context().newCDPSession(page);
  const point = (p: { x: number; y: number }) => [{ x: p.x, y: p.y, id: 1 }];
  const a = await centre(from);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(a) });
  const b = await centre(to);
  for (let i = 1; i <= 8; ++i) {
    const p = { x: a.x + ((b.x - a.x) * i) / 8, y: a.y + ((b.y - a.y) * i) / 8 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await page.waitForTimeout(300); // a finger lifts before it touches again
}

async function centre(selector: ReturnType<Page['locator']>): Promise<{ x: number; y: number }> {
  await selector.scrollIntoViewIfNeeded();
  const box = await selector.boundingBox();
  if (!box) throw new Error('not shown');
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function press(page: Page, target: ReturnType<Page['locator']>, way: Way, key = 'Space'): Promise<void> {
  if (way === 'keyboard') {
    await target.focus();
    await page.keyboard.press(key);
  } else if (way === 'touch') {
    await target.scrollIntoViewIfNeeded();
    await target.tap();
  } else {
    await target.click();
  }
}

// Plays one window with the answers, the way given; ends with its finishing button (or Esc).
export async function playWindow(
  page: Page,
  w: Answers['windows'][number],
  way: Way,
  shotName: string,
  check?: (page: Page, name: string) => Promise<void>,
): Promise<void> {
  await page.locator(`section.window.${w.kind}`).waitFor();
  await shot(page, shotName);
  await check?.(page, shotName);
  // Nothing is cut off at the side: the window is never wider than the screen.
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  if (overflow > 0) throw new Error(`${shotName}: the window is ${overflow} pixels wider than the screen`);
  const finish = page.locator('section.window .footer button.finish');
  if (w.kind === 'theory') {
    if (way === 'keyboard') await page.keyboard.press('Escape');
    else await press(page, finish, way);
    return;
  }
  if (w.kind === 'simple') {
    for (const [q, a] of w.mark as number[][]) {
      const answer = page.locator('fieldset.question').nth(q - 1).locator('label.answer').nth(a - 1);
      await press(page, way === 'keyboard' ? answer.locator('input') : answer, way);
    }
  } else if (w.kind === 'movable') {
    for (const [word, row] of w.place ?? []) {
      const from = page.locator('button.box.bank', { hasText: new RegExp(`^${word}$`) }).first();
      const to = page.locator('li.row').nth(row - 1).locator('button.box.answer');
      if (way === 'keyboard') {
        await from.focus();
        await page.keyboard.press('Space');
        await to.focus();
        await page.keyboard.press('Enter');
      } else if (way === 'touch') {
        await touchDrag(page, from, to);
      } else {
        const a = await centre(from);
        await page.mouse.move(a.x, a.y);
        await page.mouse.down();
        const b = await centre(to);
        await page.mouse.move(b.x, b.y, { steps: 8 });
        await page.mouse.up();
      }
      // The word has arrived (touch input reaches the page a moment after it is sent).
      await to.filter({ hasText: new RegExp(`^${word}$`) }).waitFor({ timeout: 5000 });
    }
  } else if (w.kind === 'underline') {
    for (const word of w.mark as string[]) {
      await press(page, page.locator(`button.word[aria-label="žodis „${word}“"]`).first(), way, 'Enter');
    }
  }
  await shot(page, `${shotName}-answered`);
  if (way === 'touch' && (w.kind === 'movable')) {
    // A tap soon after long touch movements may be taken by the browser as stopping a fling, and then
    // no click follows: the pupil taps again, as on a real tablet.
    const shown = await page.locator('section.window').elementHandle();
    for (let attempt = 0; attempt < 3; ++attempt) {
      await finish.tap();
      if (await shown?.evaluate((e) => new Promise((done) => setTimeout(() => done(!e.isConnected), 1500)))) return;
    }
    throw new Error(`${shotName}: the finish button does not react to a tap`);
  }
  await press(page, finish, way, 'Enter');
}

// axe-core's report on the page as shown: the rules broken, each with the elements that break it.
export async function accessibilityViolations(page: Page): Promise<string[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const violations = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: (context: Document) => Promise<{ violations: { id: string; nodes: { target: string[] }[] }[] }> } }).axe;
    return (await axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return violations;
}

// A static server for a folder, on a free port of the loopback address.
export async function serve(root: string): Promise<{ server: Server; url: string }> {
  const types: Record<string, string> = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png', '.wav': 'audio/wav', '.json': 'application/json', '.xml': 'application/xml' };
  const server = createServer((req, res) => {
    const path = normalize(join(root, decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname)));
    if (!path.startsWith(root) || !existsSync(path) || !statSync(path).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
    createReadStream(path).pipe(res);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  return { server, url: `http://127.0.0.1:${port}` };
}
