// Every session script played through the page in headless Chromium, typed key by key with
// its planned draws, must leave in the transcript element exactly what the native build
// shows a typist at a terminal, line for line; pasted whole, it must too. This is what shows the two builds are one game.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readdirSync} from 'node:fs';
import {join} from 'node:path';
import {repo, openPage, reference, typeAll, paste, transcript, gameState} from './browser.mjs';
import {sharedBrowser} from './shared_browser.mjs';

const sessions = join(repo, 'tests', 'sessions');
const scripts = readdirSync(sessions).filter((f) => f.endsWith('.txt')).sort();

const browser = sharedBrowser();

async function check(page, problems, ref) {
    const state = await gameState(page);
    assert.equal(state.failure, '', 'the planned draws fit the game');
    assert.equal(state.state, 'over');
    assert.equal(state.status, ref.status, 'exit status');
    assert.deepEqual((await transcript(page)).split('\n'), ref.transcript.split('\n'));
    assert.deepEqual(problems, []);
}

test('there are session scripts to play', () => {
    assert.ok(scripts.length >= 7, `found ${scripts.join(', ')}`);
});

for (const name of scripts) {
    test(`${name}, typed key by key, shows what the native build shows`, async () => {
        const ref = reference(join(sessions, name));
        const {page, problems} = await openPage(browser, {draws: ref.draws});
        await typeAll(page, ref);
        await check(page, problems, ref);
        await page.close();
    });
}

for (const name of ['walkthrough-elementalism.txt', 'title-quit.txt']) {
    test(`${name}, pasted at once, shows each line after the prompt it answers`, async () => {
        const ref = reference(join(sessions, name));
        const {page, problems} = await openPage(browser, {draws: ref.draws});
        await paste(page, ref.input);
        await check(page, problems, ref);
        await page.close();
    });
}
