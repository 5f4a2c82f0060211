// The web player's start-up in headless Chromium: a package of 200 exercises exported by tilvora-store,
// from navigation to the first exercise shown (its text and picture), against a static HTML page with the
// same first exercise's text and picture, alternating, RUNS times each in the same run. Then the size of
// the player's script and style after gzip.
//   node bench/web-player.cjs BUILD   (NODE_PATH=web/node_modules)
const { execFileSync } = require('node:child_process');
const { cpSync, mkdtempSync, readFileSync, writeFileSync, rmSync } = require('node:fs');
const { tmpdir } = require('node:os');
const { join, resolve } = require('node:path');
const { pathToFileURL } = require('node:url');
const { gzipSync } = require('node:zlib');
const { chromium } = require('playwright-core');

const build = resolve(process.argv[2] || 'build');
const runs = Number(process.env.RUNS || 15);
const store = join(build, 'tools/tilvora-store/tilvora-store');
const work = mkdtempSync(join(tmpdir(), 'tilvora-web-bench-'));

function run(...args) {
  return execFileSync(store, args, { encoding: 'utf8' });
}

// 200 exercises: the demo's "Gamta" (5 exercises) imported 40 times under "Lietuvių kalba" of a copy of
// the demo installation, which then holds 205 exercise lines under that catalog.
const install = join(work, 'install') + '/';
cpSync(join(build, 'demo-install'), install, { recursive: true });
run('export', install, 'Gamta', join(work, 'gamta.zip'));
for (let i = 0; i < 40; ++i) run('import', install, join(work, 'gamta.zip'), 'Lietuvių kalba');
run('export', install, 'Lietuvių kalba', join(work, 'kursas.zip'));
execFileSync('unzip', ['-q', join(work, 'kursas.zip'), '-d', join(work, 'kursas')]);
const course = join(work, 'kursas');
const exercises = JSON.parse(readFileSync(join(course, 'kursas.json'), 'utf8')).exercises.length;

// The static page: the first exercise of "Kas yra daiktavardis?" (a theory text) and the book picture.
const data = JSON.parse(readFileSync(join(course, 'kursas.json'), 'utf8'));
const theory = data.exercises.find((e) => e.kind === 'Teorijos langas').fields.Teorija;
const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;');
writeFileSync(
  join(course, 'static.html'),
  `<!DOCTYPE html><html lang="lt"><head><meta charset="utf-8"><title>Teorija</title></head><body>` +
    `<section class="window"><h2>Teorija</h2><img src="grotuvas/media/teorija/knyga.png" alt="Knyga">` +
    theory.split(/\r?\n/).map((p) => `<p>${escape(p.replace(/[@#]/g, ''))}</p>`).join('') +
    `</section></body></html>`,
);

// The moment the exercise is on the screen: its window is in the page and its picture has loaded.
const shown = () =>
  new Promise((done) => {
    const check = () => {
      const img = document.querySelector('section.window img');
      if (img && img.complete && img.naturalWidth > 0) {
        requestAnimationFrame(() => done(performance.now()));
        return true;
      }
      return false;
    };
    if (!check()) new MutationObserver((_, o) => check() && o.disconnect()).observe(document, { childList: true, subtree: true, attributes: true });
    document.addEventListener('load', check, true);
  });

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.TILVORA_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const player = `${pathToFileURL(join(course, 'index.html')).href}#meniu=${encodeURIComponent('Daiktavardis/Kas yra daiktavardis?')}`;
  const plain = pathToFileURL(join(course, 'static.html')).href;
  const time = async (url) => {
    await page.goto('about:blank');
    await page.goto(url, { waitUntil: 'commit' });
    return page.evaluate(shown);
  };
  await time(player); // warm-up, both
  await time(plain);
  const a = [];
  const b = [];
  for (let i = 0; i < runs; ++i) {
    a.push(await time(player));
    b.push(await time(plain));
  }
  await browser.close();
  const median = (xs) => xs.slice().sort((x, y) => x - y)[Math.floor(xs.length / 2)];
  const ratio = median(a) / median(b);
  const script = readFileSync(join(build, 'demo-install/Grotuvas/tilvora.js'));
  const style = readFileSync(join(build, 'demo-install/Grotuvas/tilvora.css'));
  const gz = gzipSync(script, { level: 9 }).length + gzipSync(style, { level: 9 }).length;
  console.log(`web player, package of ${exercises} exercises: first exercise shown in ${median(a).toFixed(1)} ms, static page ${median(b).toFixed(1)} ms (medians of ${runs})`);
  console.log(`${'web player start / static page with the same exercise'.padEnd(60)} ${ratio.toFixed(2).padStart(6)}   target 1.50  ${ratio <= 1.5 ? 'met' : 'MISSED'}`);
  console.log(`${'script and style after gzip (KB)'.padEnd(60)} ${(gz / 1024).toFixed(1).padStart(6)}   target 60.0  ${gz <= 60 * 1024 ? 'met' : 'MISSED'}`);
  rmSync(work, { recursive: true, force: true });
})().catch((e) => {
  console.error(e);
  rmSync(work, { recursive: true, force: true });
  process.exit(1);
});
