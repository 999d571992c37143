// Nothing of a game lost: no browser shortcut taken, an ended game kept above the next, the
// game in progress brought back after a reload (and only then), a kept session that cannot
// come back dropped with a note, and the transcript saved as a file.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, readdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {openPage, pagePath, planHash, reference, typeAll, typeLine, idle, paste, transcript, everything, gameState} from './browser.mjs';
import {sharedBrowser} from './shared_browser.mjs';
import {plans, plan} from './plans.mjs';

const browser = sharedBrowser();

const url = pathToFileURL(pagePath).href;

// A reload, with the question a game in progress asks before it answered.
async function reload(page) {
    const accept = async (d) => d.accept();
    page.on('dialog', accept);
    await page.reload({waitUntil: 'load'});
    page.off('dialog', accept);
    await idle(page);
}

const notes = (page) => page.$$eval('#transcript .note', (ps) => ps.map((p) => p.textContent));

test('Ctrl-D is the browser\'s: on an empty field it ends nothing, and the next command plays', async () => {
    const {page, problems} = await openPage(browser, {draws: plans.none});
    await typeLine(page, '1');
    const before = await transcript(page);
    for (const key of ['KeyD', 'KeyA', 'KeyE']) {
        await page.keyboard.down('Control');
        await page.keyboard.press(key);
        await page.keyboard.up('Control');
    }
    await new Promise((r) => setTimeout(r, 200));
    assert.equal((await gameState(page)).state, 'reading');
    assert.equal(await transcript(page), before);
    await typeLine(page, '1');
    assert.match(await transcript(page), /destiny > 1\nDungeon cell\n/);
    assert.deepEqual(problems, []);
    await page.close();
});

test('the end, then Enter, Enter, n, Enter: the ending stays on the page above a new game', async () => {
    const quit = reference(['3', '', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: plans.none});
    await typeLine(page, '3');
    await page.keyboard.press('Enter');  // "Press ENTER to exit."
    await idle(page, 1);
    assert.equal((await gameState(page)).state, 'over');
    for (const key of ['Enter', 'Enter', 'KeyN', 'Enter']) {
        await page.keyboard.press(key);
        await new Promise((r) => setTimeout(r, 100));
        await idle(page);
    }
    const all = await everything(page);
    assert.ok(all.startsWith(quit.transcript), 'the ended game, whole');
    assert.match(all, /Running away, eh\?\n\nPress ENTER to exit\.\n/);
    assert.ok((await gameState(page)).games >= 2);
    assert.deepEqual(problems, []);
    await page.close();
});

// Into the hallway and through a battle; each reload must bring back the same transcript,
// and `stats` must then say what it said before.
const battle = ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n', '2', 'aura', '1'];
const battleDraws = plan(plans.monster('acolyte'), plans.openingBlast(2), plans.attack(12, 4), plans.search(8));

test('a reload after a battle brings the game back: the same transcript, the same stats, the field focused', async () => {
    const {page, problems} = await openPage(browser, {draws: battleDraws});
    for (const line of battle) await typeLine(page, line);
    assert.match(await transcript(page), /cries out and dies/);
    const before = await transcript(page);
    await reload(page);
    assert.equal(await transcript(page), before);
    assert.deepEqual(await notes(page), []);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
    const restored = await page.evaluate(() => window.thoughtsmith.restored);
    assert.ok(restored !== null && restored >= 0, `brought back in ${restored} ms`);
    await typeLine(page, 'stats');
    const stats = (await transcript(page)).slice(before.length);
    // Once more: what stats said after the battle, it says again after another reload.
    await reload(page);
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.$eval('#command', (f) => f.value), 'stats', 'the history comes back too');
    await page.$eval('#command', (f) => { f.value = ''; });
    assert.equal(await transcript(page), before + stats);
    assert.match(stats, /Life Points : \d+/);
    assert.deepEqual(problems, []);
    await page.close();
});

test('Back, then Forward, brings the game back; a new visit in the same tab starts at the title menu', async () => {
    const page = await browser.newPage();
    const accept = async (d) => d.accept();
    page.on('dialog', accept);
    await page.goto('about:blank');
    await page.goto(url + planHash(plans.none), {waitUntil: 'load'});
    await idle(page);
    for (const line of ['1', '1', 'look']) await typeLine(page, line);
    const before = await transcript(page);
    const title = before.slice(0, before.indexOf('> ') + 2);
    await page.goBack();
    await page.goForward({waitUntil: 'load'});
    await idle(page);
    assert.equal(await page.evaluate(() => performance.getEntriesByType('navigation')[0].type), 'back_forward');
    assert.equal(await transcript(page), before, 'Back, then Forward');
    await page.goto(url, {waitUntil: 'load'});
    await idle(page);
    assert.equal(await transcript(page), title, 'a new visit');
    page.off('dialog', accept);
    await page.close();
});

test('a tab the browser discarded brings its game back, though its navigation is a new one', async () => {
    const {page, problems} = await openPage(browser, {draws: plans.none});
    for (const line of ['1', '2', 'look']) await typeLine(page, line);
    const before = await transcript(page);
    // Headless Chromium discards no tab: the returning tab's flag is set as it would be.
    await page.evaluateOnNewDocument(() => Object.defineProperty(document, 'wasDiscarded', {value: true}));
    page.on('dialog', (d) => d.accept());
    await page.goto(url, {waitUntil: 'load'});
    await idle(page);
    assert.equal(await page.evaluate(() => performance.getEntriesByType('navigation')[0].type), 'navigate');
    assert.equal(await transcript(page), before);
    assert.deepEqual(problems, []);
    await page.close();
});

test('after the end a reload starts at the title menu, and so does a new tab', async () => {
    const quit = reference(['3', '', ''].join('\n'));
    const title = quit.transcript.slice(0, quit.transcript.indexOf('> ') + 2);
    const {page} = await openPage(browser, {draws: plans.none});
    await typeAll(page, quit);
    assert.equal((await gameState(page)).state, 'over');
    await reload(page);
    assert.equal(await transcript(page), title);
    assert.deepEqual(await gameState(page), {state: 'reading', status: null, failure: '', reads: 1, games: 1});

    for (const line of ['1', '1']) await typeLine(page, line);
    const other = await browser.newPage();
    await other.goto(url, {waitUntil: 'load'});
    await idle(other);
    assert.equal(await transcript(other), title, 'a new tab keeps nothing of another');
    await other.close();
    await page.close();
});

// A session this page cannot replay is dropped with one note, and a new game starts.
const damaged = [
    ['another build', (kept) => ({...kept, build: '0000000000000000'}), /another build/],
    ['not JSON', () => '{"build": "', /damaged/],
    ['lines that are no strings', (kept) => ({...kept, lines: [1, 2]}), /damaged/],
    ['a draw that does not fit', (kept) => ({...kept, draws: [1, 50]}), /kept draw 50 outside 1\.\.20/],
    ['draws never made', (kept) => ({...kept, draws: [...kept.draws, 3]}), /never made/],
    ['lines past the end', (kept) => ({...kept, lines: ['3', '', 'look']}), /ended before/],
];
for (const [what, damage, why] of damaged) {
    test(`a kept session with ${what} is dropped with a note; a new game starts`, async () => {
        const {page, problems} = await openPage(browser, {draws: plans.noMonster});
        for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n']) await typeLine(page, line);
        const kept = JSON.parse(await page.evaluate(() => sessionStorage.getItem('thoughtsmith.game')));
        const value = damage(kept);
        await page.evaluate((v) => sessionStorage.setItem('thoughtsmith.game', v), typeof value === 'string' ? value : JSON.stringify(value));
        await reload(page);
        await page.waitForFunction(() => window.thoughtsmith.state === 'reading' && window.thoughtsmith.text().endsWith('> '));
        const said = await notes(page);
        assert.equal(said.length, 1, JSON.stringify(said));
        assert.match(said[0], why);
        assert.match(await transcript(page), /^-+\n\| Thoughtsmith Demo/);
        assert.doesNotMatch(await everything(page), /could not be brought back/, 'the note is no part of the transcript');
        // The new game plays, and is kept in its turn.
        await typeLine(page, '1');
        assert.match(await transcript(page), /Now choose your destiny > $/);
        assert.deepEqual(await page.evaluate(() => JSON.parse(sessionStorage.getItem('thoughtsmith.game')).lines), ['1']);
        assert.deepEqual(problems, []);
        await page.close();
    });
}

test('Save transcript downloads every game on the page as UTF-8 text, exactly as the terminal showed it; a reload keeps only the last', async () => {
    const quit = reference(['3', '', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: plans.noMonster});
    const dir = mkdtempSync(join(tmpdir(), 'thoughtsmith-download-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: dir});
    await typeAll(page, quit);
    await page.keyboard.press('KeyN');
    await idle(page, 0);
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n', 'look']) await typeLine(page, line);
    const second = await transcript(page);
    await page.click('#save');
    let files = [];
    for (let i = 0; i < 50 && files.length === 0; i++) {
        await new Promise((r) => setTimeout(r, 100));
        files = readdirSync(dir).filter((f) => !f.endsWith('.crdownload'));
    }
    assert.deepEqual(files, ['thoughtsmith-transcript.txt']);
    const saved = readFileSync(join(dir, files[0]), 'utf8');
    assert.equal(saved, `${quit.transcript}\n${second}`);
    assert.match(saved, /\| Thoughtsmith Demo \(Version 1\.06\) \|/);
    // Reloaded, only the game in progress comes back, not the ended one above it.
    await reload(page);
    assert.equal(await everything(page), second);
    assert.deepEqual(problems, []);
    await page.close();
});

test('the page hands a reload 1,000 commands back in one go, the transcript as before', async () => {
    const {page, problems} = await openPage(browser, {draws: plans.none});
    await typeLine(page, '1');
    await typeLine(page, '1');
    const cycle = ['look', 'i', 'stats', 'look floor', 'spells'];
    await paste(page, Array.from({length: 998}, (_, i) => cycle[i % cycle.length]).join('\n') + '\n');
    const text = await transcript(page);
    await reload(page);
    assert.equal(await transcript(page), text);
    const ms = await page.evaluate(() => window.thoughtsmith.restored);
    console.log(`1,000 commands brought back in ${ms.toFixed(1)} ms`);
    assert.ok(ms < 3000, `${ms} ms`);
    assert.deepEqual(problems, []);
    await page.close();
});
