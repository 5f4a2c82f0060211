// Builds the web player: one script and one style sheet for the installation, and the node tests.
//   node build.mjs OUTDIR            the player: OUTDIR/index.html, OUTDIR/tilvora.js, OUTDIR/tilvora.css
//   node build.mjs --tests OUTDIR    every tests/**/*.test.ts as OUTDIR/<folder>/<name>.test.cjs; they find
//                                    the npm packages through NODE_PATH=web/node_modules
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const args = process.argv.slice(2);
const tests = args[0] === '--tests';
const outdir = tests ? args[1] : args[0];
if (!outdir) {
  console.error('usage: node build.mjs [--tests] OUTDIR');
  process.exit(2);
}

function testFiles(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return testFiles(path);
    return name.endsWith('.test.ts') ? [path] : [];
  });
}

if (tests) {
  const entries = testFiles(join(here, 'tests'));
  await build({
    entryPoints: Object.fromEntries(
      entries.map((f) => [relative(join(here, 'tests'), f).replace(/\.ts$/, ''), f]),
    ),
    outdir,
    outExtension: { '.js': '.cjs' },
    bundle: true,
    platform: 'node',
    format: 'cjs',
    target: 'node20',
    packages: 'external',
    sourcemap: 'inline',
    logLevel: 'warning',
  });
} else {
  await build({
    entryPoints: [join(here, 'src/tilvora.ts'), join(here, 'src/tilvora.css')],
    outdir,
    bundle: true,
    minify: true,
    format: 'iife',
    target: 'es2020',
    legalComments: 'none',
    logLevel: 'warning',
  });
  mkdirSync(outdir, { recursive: true });
  copyFileSync(join(here, 'src/index.html'), join(outdir, 'index.html'));
}
