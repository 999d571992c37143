// The page itself: opened from disk it asks for nothing, shows the title menu in a terminal
// of 80 columns with the focus and a screen reader's copy of the text, and stores nothing.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launch, openPage, pagePath, typeLine, screen} from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

test('opened from file:// it loads nothing else and shows the title menu at the prompt', async () => {
    const {page, problems, requests} = await openPage(browser);
    assert.deepEqual(problems, []);
    const own = pathToFileURL(pagePath).href;
    // The game's loader reads its inlined WebAssembly from a data: URL; nothing else is asked for.
    assert.deepEqual(requests.filter((url) => url !== own && !url.startsWith('data:application/octet-stream;base64,')), []);
    const shown = await screen(page);
    assert.ok(shown.includes('| Thoughtsmith Demo (Version 1.06) |'));
    assert.deepEqual(shown.slice(-5), [' 1. Play the game', ' 2. Read the tutorial', ' 3. Quit', '----------------------', '>']);
    const state = await page.evaluate(() => ({
        cols: window.thoughtsmith.terminal.cols,
        focused: document.activeElement.classList.contains('xterm-helper-textarea'),
        state: window.thoughtsmith.state,
    }));
    assert.ok(state.cols >= 80, `${state.cols} columns`);
    assert.equal(state.focused, true, 'the terminal has the focus');
    // The screen reader's copy follows the screen a moment later.
    await page.waitForFunction(() => /Play the game/.test(document.querySelector('.xterm-accessibility-tree')?.textContent ?? ''),
                               {timeout: 10000});
    assert.equal(state.state, 'reading');
    await page.close();
});

test('playing stores nothing: no cookies, no local or session storage, no databases', async () => {
    const {page, problems} = await openPage(browser);
    for (const line of ['1', '1', 'look', 'i']) await typeLine(page, line);
    const stored = await page.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: (await indexedDB.databases()).length,
        caches: (await caches.keys()).length,
    }));
    assert.deepEqual(stored, {cookie: '', local: 0, session: 0, databases: 0, caches: 0});
    assert.deepEqual(problems, []);
    await page.close();
});

test('a screenshot mid-game, kept outside the repository', async () => {
    const {page, problems} = await openPage(browser, {draws: [2, 1]});
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'search floor', 'open door', 'n', 'cast translate', 'read sign']) {
        await typeLine(page, line);
    }
    await page.keyboard.type('s');
    const path = process.env.THOUGHTSMITH_SCREENSHOT ?? join(tmpdir(), 'thoughtsmith-web.png');
    await page.screenshot({path});
    assert.ok(statSync(path).size > 10000, `${path} holds a picture`);
    assert.match((await screen(page)).join('\n'), /It says 'LIBRARY'\.[\s\S]*\n> s$/);
    assert.deepEqual(problems, []);
    console.log(`screenshot: ${path}`);
    await page.close();
});
