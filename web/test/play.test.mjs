// Playing the page as a person does: editing a line, pasting several, the ENTER wait, a
// battle, a new game after an ending, and the test-only draw plan failing as natively.
// Each run's transcript is compared, line for line, with the native build's typed one.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {plans, plan} from './plans.mjs';
import {openPage, reference, typeAll, typeLine, paste, endInput, idle, reads, transcript, everything, gameState} from './browser.mjs';
import {sharedBrowser} from './shared_browser.mjs';

const browser = sharedBrowser();

async function press(page, ...keys) {
    for (const key of keys) await page.keyboard.press(key);
}

async function enter(page) {
    const before = await reads(page);
    await page.keyboard.press('Enter');
    await idle(page, before);
}

async function finish(page, problems, ref) {
    const state = await gameState(page);
    assert.equal(state.failure, '');
    assert.equal(state.status, ref.status);
    assert.deepEqual((await transcript(page)).split('\n'), ref.transcript.split('\n'));
    assert.deepEqual(problems, []);
}

const field = (page) => page.$eval('#command', (f) => ({value: f.value, focused: document.activeElement === f}));
const longLine = 'look at the ' + 'very '.repeat(20) + 'old wall';

test('the field: native editing keys, Up and Down through this session, a line wider than the window', async () => {
    const ref = reference(['1', '1', 'cast unlock', 'open door', 'open door', 'look', 'look', longLine, 'i', 'look', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: plans.none});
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
    assert.deepEqual(await field(page), {value: 'open door', focused: true});
    await enter(page);
    await page.keyboard.type('xlook');
    await press(page, 'Home', 'Delete', 'End');
    await enter(page);
    await press(page, 'ArrowUp', 'ArrowUp', 'ArrowDown');
    assert.equal((await field(page)).value, 'look');
    await enter(page);
    await page.keyboard.type(longLine);
    await enter(page);
    // Down after Up brings back the line being typed.
    await page.keyboard.type('abc');
    await press(page, 'ArrowUp');
    assert.equal((await field(page)).value, longLine);
    await press(page, 'ArrowDown');
    assert.equal((await field(page)).value, 'abc');
    await press(page, 'Backspace', 'Backspace', 'Backspace');
    await page.keyboard.type('i');
    await enter(page);
    // PageUp and PageDown scroll the transcript from the field.
    const bottom = await page.evaluate(() => window.scrollY);
    await press(page, 'PageUp');
    const up = await page.evaluate(() => window.scrollY);
    assert.ok(up < bottom - 100, `PageUp scrolled from ${bottom} to ${up}`);
    await press(page, 'PageDown');
    assert.equal(await page.evaluate(() => window.scrollY), bottom);
    // Enter with no key event behind it (a phone's keyboard) submits the field's form.
    const before = await reads(page);
    await page.$eval('#command', (f) => {
        f.value = 'look';
        f.form.requestSubmit();
    });
    await idle(page, before);
    await endInput(page);
    await finish(page, problems, ref);
    await page.close();
});

test('pasted lines are read in turn, each shown after its prompt; the first completes the typed text', async () => {
    const ref = reference(['1', '3', 'cast illuminate', '', 'cast history', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: plans.none});
    await paste(page, '1\r\n3\n');
    await page.keyboard.type('castate');
    await press(page, 'ArrowLeft', 'ArrowLeft', 'ArrowLeft');
    // Three lines: 'cast' + ' illumin' + the 'ate' after the caret, an empty one, and the
    // start of the next, which stays in the field.
    await paste(page, ' illumin\n\ncast his');
    assert.equal((await field(page)).value, 'cast his');
    await page.keyboard.type('tory');
    await enter(page);
    await endInput(page);
    await finish(page, problems, ref);
    await page.close();
});

test('the ENTER wait takes one character; the rest of its line goes to the next read', async () => {
    const ref = reference(['2', '1', 'abc', '5', '@status 1', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: plans.none});
    await typeAll(page, ref);
    await finish(page, problems, ref);
    assert.match((await transcript(page)), /Press ENTER to continue\.\.\.\nabc\n/);
    await page.close();
});

test('a battle in the hallway, fought to the end with planned draws', async () => {
    const draws = (...events) => `@draws ${plan(...events).join(' ')}`;
    const ref = reference(['1', '1', 'cast unlock', 'open door', 'n', 'open door', draws(plans.monster('acolyte')), 'n',
                           '2', draws(plans.openingBlast(2)), 'aura', draws(plans.attack(12, 4), plans.search(8)), '1', 'i', ''].join('\n'));
    const {page, problems} = await openPage(browser, {draws: ref.draws});
    await typeAll(page, ref);
    await finish(page, problems, ref);
    const text = (await transcript(page));
    assert.match(text, /An Oruvane Acolyte sees you and pulls out a dagger\./);
    assert.match(text, /The Oruvane Acolyte cries out and dies as you/);
    await page.close();
});

test('after an ending, N or the button starts a new game below it, at the title menu with clock draws', async () => {
    const quit = reference(['3', '', ''].join('\n'));
    const title = quit.transcript.slice(0, quit.transcript.indexOf('> ') + 2);
    const {page, problems} = await openPage(browser, {draws: plans.none});
    await typeAll(page, quit);
    assert.equal((await gameState(page)).state, 'over');

    await page.keyboard.press('KeyN');
    await idle(page, 0);
    assert.deepEqual(await gameState(page), {state: 'reading', status: null, failure: '', reads: 1, games: 2});
    assert.equal(await transcript(page), title);
    // The ended game stays above the new one, after a separator.
    assert.equal(await everything(page), `${quit.transcript}\n${title}`);
    assert.equal(await page.$$eval('#transcript hr', (hrs) => hrs.length), 1);
    // The plan was for the first game only: entering a hallway draws from the clock.
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n']) await typeLine(page, line);
    assert.match((await transcript(page)), /2nd floor - north hallway/);
    assert.equal((await gameState(page)).failure, '');
    // A monster may be there or not; the end of the input ends the game either way.
    await endInput(page);
    assert.equal((await gameState(page)).state, 'over');

    assert.equal(await page.$eval('#over', (e) => e.hidden), false);
    const second = await transcript(page);
    await page.click('#new-game');
    await idle(page, 0);
    assert.equal((await gameState(page)).games, 3);
    assert.equal(await transcript(page), title);
    assert.equal(await everything(page), `${quit.transcript}\n${second}\n\n${title}`, 'one blank line between two games');
    assert.equal(await page.$eval('#over', (e) => e.hidden), true);
    assert.deepEqual(await field(page), {value: '', focused: true}, 'the field has the focus again');
    assert.deepEqual(problems, []);
    await page.close();
});

// A plan that does not fit the game fails the run, as it fails a native test.
const brokenPlans = [
    {draws: plans.neverDrawn, input: ['3', ''], failure: /^1 planned random draw\(s\) were never made$/},
    {draws: plans.none, input: ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n'], failure: /^unplanned random draw in \d+\.\.\d+$/},
    {draws: plans.outOfRange, input: ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n'], failure: /^planned draw 99 outside \d+\.\.\d+$/},
];
for (const broken of brokenPlans) {
    test(`a broken draw plan is reported: ${broken.failure.source}`, async () => {
        const {page} = await openPage(browser, {draws: broken.draws});
        for (const line of broken.input) {
            if ((await gameState(page)).state === 'over') break;
            await typeLine(page, line);
        }
        const state = await gameState(page);
        assert.equal(state.state, 'over');
        assert.match(state.failure, broken.failure);
        assert.ok((await page.$eval('#over', (e) => e.textContent)).includes(`Test failure: ${state.failure}`));
        assert.doesNotMatch(await transcript(page), /Test failure/);
        await page.close();
    });
}
