// Reading and playing on any screen: prose reflowed where the game's lines do not fit and
// line for line where they do, rules cut rather than wrapped, the reader's text size and
// the size control, the touch bar, the field's name and focus, keys typed elsewhere,
// the hints, print.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {pagePath, planHash, reference, typeLine, transcript, idle, reads, gameState, endInput, contrast} from './browser.mjs';
import {sharedBrowser} from './shared_browser.mjs';
import {plans, plan} from './plans.mjs';

const browser = sharedBrowser();

const url = pathToFileURL(pagePath).href;
const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 0)))));

async function open(viewport, draws = plans.none) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url + planHash(draws), {waitUntil: 'load'});
    await idle(page);
    return page;
}

// The rows a stretch of the transcript takes on screen (from the start of `first` to the
// end of `last`), the rows each of its lines takes, and the columns that fit in the screen.
async function rowsOf(page, first, last) {
    return page.evaluate((first, last) => {
        const log = document.getElementById('transcript');
        const nodes = [];
        for (const w = document.createTreeWalker(log, NodeFilter.SHOW_TEXT); w.nextNode();) nodes.push(w.currentNode);
        const text = nodes.map((n) => n.data).join('');
        const at = (offset) => {
            for (const n of nodes) {
                if (offset <= n.length) return [n, offset];
                offset -= n.length;
            }
            throw new Error('past the end');
        };
        const range = (from, to) => {
            const r = document.createRange();
            r.setStart(...at(from));
            r.setEnd(...at(to));
            return new Set([...r.getClientRects()].filter((c) => c.width > 0).map((c) => Math.round(c.top))).size;
        };
        const start = text.lastIndexOf(first);
        const end = text.indexOf(last, start) + last.length;
        const lines = [];
        for (let i = start; i < end;) {
            const j = Math.min(end, text.indexOf('\n', i) < 0 ? end : text.indexOf('\n', i));
            lines.push(range(i, j));
            i = j + 1;
        }
        const screen = document.getElementById('screen');
        const probe = document.createElement('span');
        probe.textContent = 'M'.repeat(100);
        probe.style.whiteSpace = 'pre';
        screen.appendChild(probe);
        const column = probe.getBoundingClientRect().width / 100;
        probe.remove();
        return {rows: range(start, end), lines, text: text.slice(start, end), columns: Math.floor(screen.getBoundingClientRect().width / column)};
    }, first, last);
}

// The rows `text` needs when its words fill rows of `columns` characters.
function wordRows(text, columns) {
    let rows = 1;
    let used = 0;
    for (const word of text.split(/\s+/).filter(Boolean)) {
        if (used > 0 && used + 1 + word.length > columns) {
            rows++;
            used = word.length;
        } else {
            used += (used > 0 ? 1 : 0) + word.length;
        }
    }
    return rows;
}

for (const width of [360, 390, 412, 768, 1280]) {
    test(`the tutorial's OVERVIEW at ${width} px takes no more rows than its words need, plus one`, async () => {
        const page = await open({width, height: 800});
        await typeLine(page, '2');
        await typeLine(page, '1');
        const p = await rowsOf(page, 'Thoughtsmith is a text-based', 'ahead of her.');
        const need = wordRows(p.text, p.columns);
        assert.ok(p.rows <= need + 1, `${p.rows} rows where its words need ${need} at ${p.columns} columns`);
        if (width >= 1280) assert.deepEqual(p.lines, [1, 1, 1, 1, 1, 1, 1], 'each line on a row of its own, as at a terminal');
        // Copying takes the terminal's text, whatever the reflow draws.
        const copied = await page.evaluate((first, last) => {
            const log = document.getElementById('transcript');
            const text = log.textContent;
            const range = document.createRange();
            range.selectNodeContents(log);
            window.getSelection().removeAllRanges();
            window.getSelection().addRange(range);
            const all = window.getSelection().toString();
            window.getSelection().removeAllRanges();
            const s = all.lastIndexOf(first);
            return [all.slice(s, all.indexOf(last, s) + last.length), text.slice(text.lastIndexOf(first), text.indexOf(last, text.lastIndexOf(first)) + last.length)];
        }, 'Thoughtsmith is a text-based', 'ahead of her.');
        assert.equal(copied[0], copied[1]);
        assert.equal(copied[0].split('\n').length, 7);
        await page.close();
    });
}

test('the battle table at 360 px: its rows one row each, its rules cut at the edge', async () => {
    const page = await open({width: 360, height: 740}, plan(plans.monster('acolyte')));
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n']) await typeLine(page, line);
    const table = await rowsOf(page, '-'.repeat(54) + '\n Thessaline', ' EP : ');
    assert.deepEqual(table.lines, [1, 1, 1, 1, 1], table.text);
    const outside = await page.evaluate(() => [...document.querySelectorAll('.rule')]
        .filter((r) => r.getBoundingClientRect().right > document.getElementById('screen').getBoundingClientRect().right + 0.5).length);
    assert.equal(outside, 0);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
    await page.close();
});

test('the reader\'s default font at 24 px: the transcript follows it, uncapped on a wide screen', async () => {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Page.enable');
    await cdp.send('Page.setFontSizes', {fontSizes: {standard: 24, fixed: 24}});
    for (const [width, expect] of [[1920, (fs) => fs === 24], [390, (fs) => fs >= 11 && fs < 12]]) {
        await page.setViewport({width, height: 900});
        await page.goto(url, {waitUntil: 'load'});
        await idle(page);
        const seen = await page.evaluate(() => ({
            fs: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
            column: document.getElementById('column').getBoundingClientRect().width,
        }));
        assert.ok(expect(seen.fs), `${width} px: ${seen.fs} px`);
        if (width === 1920) assert.ok(seen.column > 1100, `the column grows with the text: ${seen.column} px`);
    }
    await page.close();
});

test('the text-size control: smaller, larger and back to the default, remembered in localStorage', async () => {
    const page = await open({width: 1280, height: 800});
    const fs = () => page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize));
    const base = await fs();
    await page.click('#larger');
    await page.click('#larger');
    const larger = await fs();
    assert.ok(larger > base * 1.2, `${base} -> ${larger}`);
    assert.deepEqual(await page.evaluate(() => ({...localStorage})), {'thoughtsmith.text-size': '4'});
    const again = await open({width: 1280, height: 800});
    assert.equal(await again.evaluate(() => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize)), larger, 'remembered');
    await again.close();
    await page.click('#smaller');
    await page.click('#smaller');
    await page.click('#smaller');
    assert.ok(await fs() < base);
    await page.click('#default-size');
    assert.equal(await fs(), base);
    assert.deepEqual(await page.evaluate(() => localStorage.length), 0);
    // A remembered size that is no step is the default.
    await page.evaluate(() => localStorage.setItem('thoughtsmith.text-size', 'huge'));
    await page.reload({waitUntil: 'load'});
    await idle(page);
    assert.equal(await fs(), base);
    await page.evaluate(() => localStorage.clear());
    await page.close();
});

test('a phone, 390x844 with touch: command buttons of 44x44 px, a tap plays as typing does', async () => {
    const page = await open({width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2}, plan(plans.noMonster));
    for (const line of ['2', '1']) await typeLine(page, line);
    const buttons = await page.$$eval('#pad button', (bs) => bs.filter((b) => b.getClientRects().length > 0)
        .map((b) => ({text: b.textContent, w: b.getBoundingClientRect().width, h: b.getBoundingClientRect().height})));
    assert.deepEqual(buttons.map((b) => b.text), ['N', 'S', 'E', 'W', 'Up', 'Down', 'look', 'i', 'stats', 'help', 'Continue']);
    assert.ok(buttons.every((b) => b.w >= 44 && b.h >= 44), JSON.stringify(buttons));
    // At the tutorial's ENTER wait, Continue; at a menu, none.
    const tap = async (text) => {
        const before = await reads(page);
        const [button] = await page.$$(`xpath/.//div[@id="pad"]/button[text()="${text}"]`);
        await button.tap();
        await idle(page, before);
    };
    await tap('Continue');
    assert.equal(await page.$eval('#continue', (b) => b.hidden), true, 'no Continue at a menu');
    for (const line of ['4', '1']) await typeLine(page, line);
    const typed = await transcript(page);
    await tap('look');
    await tap('N');
    await tap('stats');
    // Tapped, as typed: echoed after its prompt, then the same reply.
    const ref = reference(['2', '1', '', '4', '1', 'look', 'n', 'stats', ''].join('\n'));
    const tapped = await transcript(page);
    assert.ok(tapped.length > typed.length + 100);
    assert.equal(tapped, ref.transcript.slice(0, tapped.length));
    assert.match(tapped.slice(typed.length), /^look\n/);
    // The bar hides neither the field nor the newest line.
    const g = await page.evaluate(() => ({
        field: document.getElementById('command').getBoundingClientRect().bottom,
        pad: document.getElementById('pad').getBoundingClientRect().top,
        height: window.visualViewport.height,
    }));
    assert.ok(g.field <= g.pad && g.pad < g.height, JSON.stringify(g));
    // The hints say nothing of keys a phone does not have.
    const hint = await page.evaluate(() => document.getElementById('hint').innerText);
    assert.doesNotMatch(hint, /Up and Down|N key|Press N/);
    await endInput(page);
    const end = await page.evaluate(() => document.getElementById('over').innerText);
    assert.match(end, /The game is over\. Tap the button for a new game/);
    assert.equal(await page.$eval('#pad', (p) => p.getClientRects().length), 0, 'no bar once the game is over');
    await page.close();

    const desktop = await open({width: 1280, height: 800});
    assert.equal(await desktop.$eval('#pad', (p) => p.getClientRects().length), 0, 'no bar with a fine pointer');
    assert.match(await desktop.evaluate(() => document.getElementById('hint').innerText), /Up and Down/);
    await desktop.close();
});

// The accessibility tree's nodes.
async function tree(page) {
    const nodes = [];
    const walk = (n) => {
        nodes.push(n);
        (n.children ?? []).forEach(walk);
    };
    walk(await page.accessibility.snapshot({interestingOnly: false}));
    return nodes;
}

test('the field is named by the question; no prompt mark and no entered line in the accessibility tree', async () => {
    const page = await open({width: 1280, height: 800}, plan(plans.monster('acolyte')));
    const name = async () => (await tree(page)).filter((n) => n.role === 'textbox').map((n) => n.name);
    assert.deepEqual(await name(), ['Command']);
    await typeLine(page, '1');
    assert.deepEqual(await name(), ['Now choose your destiny']);
    for (const line of ['1', 'cast unlock', 'open door', 'n', 'open door', 'n', '2']) await typeLine(page, line);
    assert.match(await transcript(page), /Cast which spell > $/);
    assert.deepEqual(await name(), ['Cast which spell']);
    const spoken = (await tree(page)).filter((n) => n.role === 'StaticText' || n.role === 'text').map((n) => n.name).join('\n');
    assert.ok(spoken.includes('Thessaline'), 'the log is in the tree');
    assert.doesNotMatch(spoken, /(^|\n)\s*>\s*($|\n)|destiny >|cast unlock/, 'no prompt mark, no entered line');
    await page.close();

    const wait = await open({width: 1280, height: 800});
    for (const line of ['2', '1']) await typeLine(wait, line);
    assert.deepEqual((await tree(wait)).filter((n) => n.role === 'textbox').map((n) => n.name), ['Press ENTER to continue...']);
    await wait.close();
});

test('the focused field shows an indicator at least 2 px thick and 3:1 against the background', async () => {
    for (const scheme of ['dark', 'light']) {
        const page = await browser.newPage();
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
        await page.goto(url, {waitUntil: 'load'});
        await idle(page);
        const seen = await page.evaluate(() => {
            const s = getComputedStyle(document.getElementById('command'));
            return {focused: document.activeElement.id, width: parseFloat(s.borderBottomWidth), style: s.borderBottomStyle,
                    color: s.borderBottomColor, background: getComputedStyle(document.body).backgroundColor};
        });
        const rgb = (c) => c.match(/[\d.]+/g).slice(0, 3).map(Number);
        assert.equal(seen.focused, 'command');
        assert.ok(seen.width >= 2 && seen.style === 'solid', JSON.stringify(seen));
        assert.ok(contrast(rgb(seen.color), rgb(seen.background)) >= 3, `${scheme}: ${JSON.stringify(seen)}`);
        await page.close();
    }
});

test('a key typed with the focus on a control goes to the field; not Space on a button, a modifier, a selection, nor N at the end', async () => {
    const page = await open({width: 1280, height: 800});
    const value = () => page.$eval('#command', (f) => f.value);
    await page.focus('#save');
    await page.keyboard.type('2');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
    assert.equal(await value(), '2');
    await page.focus('#larger');
    await page.keyboard.press('Space');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'larger', 'Space presses the button');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Control');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'larger');
    await page.evaluate(() => {
        const r = document.createRange();
        r.selectNodeContents(document.querySelector('h1'));
        window.getSelection().removeAllRanges();
        window.getSelection().addRange(r);
    });
    await page.keyboard.press('KeyX');
    assert.equal(await value(), '2', 'with text selected, a key is not taken');
    await page.click('#default-size');
    await page.evaluate(() => window.getSelection().removeAllRanges());
    await page.focus('#command');
    await page.$eval('#command', (f) => { f.value = ''; });
    await typeLine(page, '3');
    await typeLine(page, '');
    assert.equal((await gameState(page)).state, 'over');
    await page.keyboard.press('KeyN');
    await idle(page, 0);
    assert.equal((await gameState(page)).games, 2, 'N at the end is the new game, not a letter in the field');
    assert.equal(await value(), '');
    await page.close();
});

test('print shows the transcript alone', async () => {
    const page = await open({width: 1280, height: 800});
    await typeLine(page, '1');
    await page.emulateMediaType('print');
    const shown = await page.evaluate(() => ['header', '#entry', '#over', '#pad', '#transcript']
        .map((s) => [s, document.querySelector(s).getClientRects().length > 0]));
    assert.deepEqual(shown, [['header', false], ['#entry', false], ['#over', false], ['#pad', false], ['#transcript', true]]);
    await page.close();
});
