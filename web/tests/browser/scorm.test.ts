// The same zip in a learning platform: a page plays the platform with scorm-again's SCORM 1.2 API and
// loads the unpacked package in a frame. After the pupil finishes an element the API holds the score and
// the status; a platform that fails does not stop the pupil. The manifest has the structure SCORM 1.2
// asks for and names exactly the package's files.
import assert from 'node:assert/strict';
import { copyFileSync, readdirSync, readFileSync, statSync } from 'node:fs';
import type { Server } from 'node:http';
import { dirname, join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import type { Browser, FrameLocator } from 'playwright-core';
import { exportedCourse, launch, serve, webRoot } from './harness';

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

// "Gyvūnai" answered as in the shared table: 6 of 18, 33 percent.
async function playGyvunai(frame: FrameLocator): Promise<void> {
  await frame.locator('nav.menu button', { hasText: 'Gyvūnai' }).click();
  for (const word of ['voverė', 'kiškis', 'pelėda', 'Miške', 'bebras'])
    await frame.locator(`button.word[aria-label="žodis „${word}“"]`).first().click();
  await frame.locator('section.window.underline button.finish').click();
  for (const [q, a] of [[1, 2], [2, 1], [2, 5], [2, 2], [3, 1], [4, 2]])
    await frame.locator('fieldset.question').nth(q - 1).locator('label.answer').nth(a - 1).click();
  await frame.locator('section.window.simple button.finish').click();
  await frame.locator('section.window.grade').waitFor();
}

describe('the package in a learning platform', () => {
  let browser: Browser;
  let server: Server;
  let url = '';
  let course = '';
  before(async () => {
    browser = await launch();
    course = exportedCourse('Gamta');
    const root = dirname(course);
    copyFileSync(join(webRoot, 'tests/browser/lms.html'), join(root, 'lms.html'));
    copyFileSync(require.resolve('scorm-again/scorm12/min'), join(root, 'scorm12.min.js'));
    ({ server, url } = await serve(root));
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  for (const { mastery, status } of [
    { mastery: '', status: 'completed' },
    { mastery: '30', status: 'passed' },
    { mastery: '50', status: 'failed' },
  ]) {
    test(`the score and the status reach the platform (mastery score ${mastery || 'none'})`, async () => {
      const page = await browser.newPage({ viewport: { width: 1100, height: 800 } });
      try {
        await page.goto(`${url}/lms.html${mastery ? `?mastery=${mastery}` : ''}`);
        await playGyvunai(page.frameLocator('#sco'));
        const cmi = await page.evaluate(() => {
          const api = (window as unknown as { API: { cmi: { core: { score: { raw: string; min: string; max: string }; lesson_status: string } }; isInitialized(): boolean } }).API;
          return { raw: api.cmi.core.score.raw, min: api.cmi.core.score.min, max: api.cmi.core.score.max, status: api.cmi.core.lesson_status, started: api.isInitialized() };
        });
        assert.deepEqual(cmi, { raw: '33', min: '0', max: '100', status, started: true });
        // Leaving the package ends the session with the platform.
        await page.evaluate(() => document.getElementById('sco')!.remove());
        assert.equal(await page.evaluate(() => (window as unknown as { API: { isTerminated(): boolean } }).API.isTerminated()), true);
      } finally {
        await page.close();
      }
    });
  }

  test('a platform that refuses everything does not stop the pupil', async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 800 } });
    const errors: string[] = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    try {
      await page.goto(`${url}/lms.html?broken=1`);
      await playGyvunai(page.frameLocator('#sco'));
      assert.equal(await page.frameLocator('#sco').locator('section.window.grade').getAttribute('data-grade'), '4');
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });

  test('the manifest has the structure of a SCORM 1.2 package and names every file', async () => {
    const page = await browser.newPage();
    try {
      const manifest = readFileSync(join(course, 'imsmanifest.xml'), 'utf8');
      const found = await page.evaluate((xml) => {
        const doc = new DOMParser().parseFromString(xml, 'application/xml');
        const cp = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
        const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
        const all = (name: string) => [...doc.getElementsByTagNameNS(cp, name)];
        const root = doc.documentElement;
        const organizations = all('organizations')[0];
        const organization = all('organization')[0];
        const item = all('item')[0];
        const resource = all('resource')[0];
        return {
          parsed: !doc.querySelector('parsererror'),
          root: `${root.namespaceURI} ${root.localName}`,
          identifier: root.getAttribute('identifier') !== '',
          schema: all('schema')[0]?.textContent,
          version: all('schemaversion')[0]?.textContent,
          defaultOrganization: organizations?.getAttribute('default') === organization?.getAttribute('identifier'),
          title: organization?.getElementsByTagNameNS(cp, 'title')[0]?.textContent,
          itemToResource: item?.getAttribute('identifierref') === resource?.getAttribute('identifier'),
          resource: [resource?.getAttribute('type'), resource?.getAttributeNS(adlcp, 'scormtype'), resource?.getAttribute('href')],
          files: all('file').map((f) => f.getAttribute('href')),
        };
      }, manifest);
      const { files, ...structure } = found;
      assert.deepEqual(structure, {
        parsed: true,
        root: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2 manifest',
        identifier: true,
        schema: 'ADL SCORM',
        version: '1.2',
        defaultOrganization: true,
        title: 'Gamta',
        itemToResource: true,
        resource: ['webcontent', 'sco', 'index.html'],
      });
      const inPackage = filesUnder(course).map((f) => relative(course, f)).filter((f) => f !== 'imsmanifest.xml');
      assert.deepEqual([...files].sort(), inPackage.sort());
    } finally {
      await page.close();
    }
  });
});
