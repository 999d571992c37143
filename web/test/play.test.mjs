// Playing the page as a person does: editing a line, pasting several, the ENTER wait, a
// battle, a new game after an ending, and the test-only draw plan failing as natively.
// Each run is compared, screen against screen, with the native build's typed transcript.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {launch, openPage, reference, expectedScreen, typeAll, typeLine, paste, endInput, idle, reads, screen, gameState} from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

async function press(page, ...keys) {
    for (const key of keys) await page.keyboard.press(key);
}

async function enter(page) {
    const before = await reads(page);
    await page.keyboard.press('Enter');
    await idle(page, before);
}

async function cursor(page) {
    return page.evaluate(() => {
        const b = window.thoughtsmith.terminal.buffer.active;
        return {x: b.cursorX, y: b.baseY + b.cursorY, last: b.length};
    });
}

async function finish(page, problems, ref) {
    const state = await gameState(page);
    assert.equal(state.failure, '');
    assert.equal(state.status, ref.status);
    const notice = await page.evaluate(() => window.thoughtsmith.notice);
    assert.deepEqual(await screen(page), expectedScreen(ref, notice));
    assert.deepEqual(problems, []);
}

const longLine = 'look at the ' + 'very '.repeat(20) + 'old wall';

test('line editing: Left, Backspace, Delete, Home, End, Up and Down, a line wider than the terminal', async () => {
    const ref = reference(['1', '1', 'cast unlock', 'open door', 'open door', 'look', 'look', longLine, 'i', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: []});
    await typeLine(page, '1');
    await typeLine(page, '1');
    await page.keyboard.type('cast unlck');
    await press(page, 'ArrowLeft', 'ArrowLeft');
    await page.keyboard.type('o');
    await enter(page);
    await page.keyboard.type('open doorx');
    await press(page, 'Backspace');
    await enter(page);
    await press(page, 'ArrowUp');
    await enter(page);
    await page.keyboard.type('xlook');
    await press(page, 'Home', 'Delete', 'End');
    await enter(page);
    await press(page, 'ArrowUp', 'ArrowUp', 'ArrowDown');
    await enter(page);

    // Over two rows: the edits land where the cursor shows, on either row.
    await page.keyboard.type(longLine.slice('look'.length).replace('old ', ''));
    await press(page, 'Home');
    let at = await cursor(page);
    const start = at.y;
    assert.equal(at.x, 2, 'Home puts the cursor just after the prompt');
    await page.keyboard.type('look');
    await press(page, 'End', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft');
    await page.evaluate(() => window.thoughtsmith.idle());
    at = await cursor(page);
    assert.deepEqual([at.y - start, at.x], [1, (2 + longLine.length - 4 - 4) % 80]);
    await page.keyboard.type('old ');
    const shown = await screen(page);
    assert.equal(shown[shown.length - 1], '> ' + longLine);
    await enter(page);

    // Down after Up brings back the line being typed.
    await page.keyboard.type('abc');
    await press(page, 'ArrowUp', 'ArrowDown', 'Backspace', 'Backspace', 'Backspace');
    await page.keyboard.type('i');
    await enter(page);
    await endInput(page);
    await finish(page, problems, ref);
    await page.close();
});

test('several lines pasted at once are read in turn, each shown after its prompt', async () => {
    const ref = reference(['1', '3', 'cast illuminate', 'cast history', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: []});
    await paste(page, '1\r\n3\ncast illuminate\ncast his');
    await page.keyboard.type('tory');
    await enter(page);
    await endInput(page);
    await finish(page, problems, ref);
    await page.close();
});

test('the ENTER wait takes one character; the rest of its line goes to the next read', async () => {
    const ref = reference(['2', '1', 'abc', '5', '@status 1', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: []});
    await typeAll(page, ref);
    await finish(page, problems, ref);
    assert.match((await screen(page)).join('\n'), /Press ENTER to continue\.\.\.\nabc\n/);
    await page.close();
});

test('a battle in the hallway, fought to the end with planned draws', async () => {
    const ref = reference(['1', '1', 'cast unlock', 'open door', 'n', 'open door', '@draws 1 5', 'n',
                           '2', '@draws 2', 'aura', '@draws 12 4 8', '1', 'i', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: ref.draws});
    await typeAll(page, ref);
    await finish(page, problems, ref);
    const text = (await screen(page)).join('\n');
    assert.match(text, /An Oruvane Acolyte sees you and pulls out a dagger\./);
    assert.match(text, /The Oruvane Acolyte cries out and dies as you/);
    await page.close();
});

test('after an ending, N or the button starts a new game at the title menu with clock draws', async () => {
    const quit = reference(['3', '', ''].join('\n'));
    const title = quit.transcript.slice(0, quit.transcript.indexOf('> ') + 1).split('\n').map((l) => l.trimEnd());
    const {page, problems} = await openPage(browser, {draws: []});
    await typeAll(page, quit);
    assert.equal((await gameState(page)).state, 'over');

    await page.keyboard.press('KeyN');
    await idle(page, 0);
    assert.deepEqual(await gameState(page), {state: 'reading', status: null, failure: '', reads: 1, games: 2});
    assert.deepEqual(await screen(page), title);
    // The plan was for the first game only: entering a hallway draws from the clock.
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n']) await typeLine(page, line);
    assert.match((await screen(page)).join('\n'), /2nd floor - north hallway/);
    assert.equal((await gameState(page)).failure, '');
    // A monster may be there or not; the end of the input ends the game either way.
    await endInput(page);
    assert.equal((await gameState(page)).state, 'over');

    assert.equal(await page.$eval('#over', (e) => e.hidden), false);
    await page.click('#new-game');
    await idle(page, 0);
    assert.equal((await gameState(page)).games, 3);
    assert.deepEqual(await screen(page), title);
    assert.equal(await page.$eval('#over', (e) => e.hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.classList.contains('xterm-helper-textarea')), true,
                 'the terminal has the focus again');
    assert.deepEqual(problems, []);
    await page.close();
});

// A plan that does not fit the game fails the run, as it fails a native test.
const brokenPlans = [
    {draws: [7], input: ['3', ''], failure: /^1 planned random draw\(s\) were never made$/},
    {draws: [], input: ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n'], failure: /^unplanned random draw in \d+\.\.\d+$/},
    {draws: [99, 1], input: ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n'], failure: /^planned draw 99 outside \d+\.\.\d+$/},
];
for (const plan of brokenPlans) {
    test(`a broken draw plan is reported: ${plan.failure.source}`, async () => {
        const {page} = await openPage(browser, {draws: plan.draws});
        for (const line of plan.input) {
            if ((await gameState(page)).state === 'over') break;
            await typeLine(page, line);
        }
        const state = await gameState(page);
        assert.equal(state.state, 'over');
        assert.match(state.failure, plan.failure);
        assert.ok((await screen(page)).includes(`Test failure: ${state.failure}`));
        await page.close();
    });
}
